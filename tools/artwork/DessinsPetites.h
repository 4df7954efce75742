#pragma once
// Pictures of the small windows (publisher's logo for the splash, the thanks picture, the tip window's
// bulbs) and the program's icon at the icon theme's sizes.

#include "Dessins.h"

#include <QImage>
#include <vector>

namespace artwork {

QImage Tamrick(); // TAMRICK: 150 x 56, the publisher's logo
QImage Frimou();  // FRIMOU: 105 x 95, a cat's portrait
QImage Astuce();  // astuce: two 19 x 17 bulbs side by side, lit then unlit
// The icon, a little oscilloscope screen with a green trace, on a transparent background.
QImage Icone(int taille);

// The pictures above, icons as "ulka_<size>" for 16, 22, 24, 32, 48, 64, 128 and 256 pixels.
const std::vector<Dessin>& DessinsPetites();

} // namespace artwork
