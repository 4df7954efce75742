#pragma once
// The voltmeter's 114 x 38 display: four seven-segment digits with point, minus bar and unit, or
// the logo while the oscilloscope (and so the bench) is switched off.

#include "instruments/models/LectureVoltmetre.h"

#include <QImage>

namespace ulka {

QImage ComposerVoltmetre(const AffichageVoltmetre& lecture, bool allume);

} // namespace ulka
