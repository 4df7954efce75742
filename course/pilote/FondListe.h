#pragma once
// The pale background of lists and statement boxes (CouleurFondListe) given to a widget.

#include "engine/Couleurs.h"

#include <QColor>
#include <QPalette>
#include <QWidget>

namespace ulka {

inline void DonnerFondListe(QWidget* w, Couleur fond) {
    QPalette p = w->palette();
    p.setColor(QPalette::Base, QColor::fromRgb(VersQRgb(fond)));
    w->setPalette(p);
}

} // namespace ulka
