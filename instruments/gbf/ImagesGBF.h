#pragma once
// The readout's pictures: the seven-segment digit strip, the waveform symbols and the dark-state logo.

#include "LectureGBF.h"

#include <QImage>

namespace ulka {

// Composes the 137 x 54 readout: lit with the frequency and the wave symbol, or dark with the logo.
QImage ComposerLecture(const LectureGBF& lecture, int typeWave, bool allume);

} // namespace ulka
