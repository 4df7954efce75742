#pragma once
// Pictures of the function generator: the readout's seven-segment digits, wave symbols and logo
// (black and pure green only), and the glyphs of its buttons.

#include <QImage>

namespace artwork {

QImage ChiffresLCD(); // BIT1: ten 25 x 35 digits 0..9 side by side
QImage FormesLCD();   // BIT2: sine, square, triangle, 13 x 6 each
QImage LogoLCD();     // ULKALCD: 100 x 35, shown while the readout is dark
QImage GlypheSinus(); // wave buttons, 16 x 14
QImage GlypheCarre();
QImage GlypheTriangle();
QImage RazPetit(); // 11 x 8, for the 15 x 12 reset button

} // namespace artwork
