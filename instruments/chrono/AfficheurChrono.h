#pragma once
// The stopwatch's 133 x 53 display: a background with the colon, the marks, the decimal point and
// the lit indicators, and the five digits (minutes, seconds, tenths) drawn over it.

#include "instruments/models/ModeleChrono.h"

#include <QImage>

namespace ulka {

// Redrawn when an indicator changes.
QImage FondChrono(bool marche, bool alarme);

// The background with the digits of the count.
QImage ComposerChrono(const QImage& fond, const ModeleChrono& chrono);

} // namespace ulka
