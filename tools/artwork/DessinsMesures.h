#pragma once
// Pictures of the voltmeter and the stopwatch: the small seven-segment digits, the dark-state logo,
// the three indicator labels (black and pure green only) and the glyphs of their buttons.

#include "Dessins.h"

#include <QImage>
#include <vector>

namespace artwork {

QImage MiniChiffres(); // MINILCD: ten 18 x 27 digits 0..9 side by side
QImage LogoMiniLCD();  // ULKAMLCD: 72 x 27
QImage Voyants();      // CHRONO: 100 x 5, "MARCHE" at 0..28, "STOP" at 52..70, "ALARME" at 71..99
QImage GlypheVDC();    // 16 x 14 button glyphs
QImage GlypheVAC();
QImage GlypheMarche();
QImage GlypheArret();
QImage GlypheAlarme();

// The pictures above with their file names.
const std::vector<Dessin>& DessinsMesures();

} // namespace artwork
