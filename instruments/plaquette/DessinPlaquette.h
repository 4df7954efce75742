#pragma once
// The circuit of the rectifier board drawn into its 385 x 192 image: transformer, diode or bridge,
// resistor, capacitor, and a socket or a plugged probe on each terminal.

#include "ImagesPlaquette.h"

#include "instruments/models/ModelePlaquette.h"

#include <QColor>
#include <QImage>
#include <QPoint>

#include <array>

namespace ulka {

inline constexpr int LargeurDessinPlaquette = 385, HauteurDessinPlaquette = 192;

// The diode symbol's points turned by `degres` (screen y pointing down) around the origin: the
// triangle's three corners, then the bar's two ends. At 180 degrees the triangle points right.
std::array<QPoint, 5> PointsDiode(double degres);

// Draws the whole board into `image` (resized to 385 x 192 if needed).
void DessinerPlaquette(QImage& image, const ModelePlaquette& m, bool simpleAlternance,
                       const ImagesPlaquette& images, QColor fondListe);

} // namespace ulka
