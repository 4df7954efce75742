#pragma once

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace ulka {

// Puts a window in the middle of the screen it is on.
inline void CentrerSurEcran(QWidget* fenetre) {
    const QScreen* ecran = fenetre->screen() ? fenetre->screen() : QGuiApplication::primaryScreen();
    if (ecran) fenetre->move(ecran->geometry().center() - fenetre->rect().center());
}

} // namespace ulka
