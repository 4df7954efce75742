#pragma once
// Colours of the front panels, taken from the palette the way the 1990s system colours were.

#include <QColor>
#include <QPalette>

namespace ulka {

// Colour of disabled text. The palette's own value is used when it is a true mid grey; a palette whose
// disabled text is nearly white or black would make the knob's ring vanish, so mid grey replaces it.
QColor CouleurTexteGris(const QPalette& palette);

// Face of buttons and panels.
QColor CouleurFaceBouton(const QPalette& palette);

// The palette with its disabled texts (labels, buttons, lists) in that readable grey.
QPalette PaletteGrisLisible(QPalette palette);

} // namespace ulka
