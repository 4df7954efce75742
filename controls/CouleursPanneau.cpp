#include "CouleursPanneau.h"

namespace ulka {

QColor CouleurTexteGris(const QPalette& palette) {
    const QColor gris = palette.color(QPalette::Disabled, QPalette::WindowText);
    const int v = gris.value();
    if (gris.isValid() && gris.alpha() == 255 && v >= 64 && v <= 176) return gris;
    return QColor(128, 128, 128);
}

QColor CouleurFaceBouton(const QPalette& palette) {
    const QColor face = palette.color(QPalette::Button);
    return face.isValid() && face.alpha() == 255 ? face : palette.color(QPalette::Window);
}

} // namespace ulka
