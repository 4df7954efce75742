#pragma once
// Glyphs of the main window's tool bar, 16 x 15 pixel art.

#include <QImage>

namespace artwork {

QImage Quitter();
QImage Copie();
QImage PleinEcran();
QImage Voltmetre();
QImage Chrono();
QImage Calculatrice();
QImage EditeurExo();
QImage EditeurSeance();
QImage Compacter();

} // namespace artwork
