/*
 * Derives panel colours from a palette, falling back to a fixed grey or to the window colour when
 * the palette's own would be unreadable or translucent.
 */
#include "CouleursPanneau.h"

namespace ulka {

QColor CouleurTexteGris(const QPalette& palette) {
    const QColor gris = palette.color(QPalette::Disabled, QPalette::WindowText);
    const int v = gris.value();
    // Accepts only an opaque grey whose HSV value lies in 64..176; e.g. a disabled text of value
    // 220 gives 128, 128, 128 instead.
    if (gris.isValid() && gris.alpha() == 255 && v >= 64 && v <= 176) return gris;
    return QColor(128, 128, 128);
}

QPalette PaletteGrisLisible(QPalette palette) {
    const QColor gris = CouleurTexteGris(palette);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        palette.setColor(QPalette::Disabled, role, gris);
    return palette;
}

QColor CouleurFaceBouton(const QPalette& palette) {
    const QColor face = palette.color(QPalette::Button);
    return face.isValid() && face.alpha() == 255 ? face : palette.color(QPalette::Window);
}

} // namespace ulka
