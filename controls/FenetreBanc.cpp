#include "FenetreBanc.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace ulka {

void PreparerFenetreBanc(QWidget& fenetre) {
    fenetre.setAttribute(Qt::WA_AlwaysShowToolTips);
}

void PlacerSurEcran(QWidget& fenetre, QPoint coin) {
    const QScreen* ecran = QGuiApplication::screenAt(coin);
    if (!ecran) ecran = fenetre.screen();
    if (!ecran) ecran = QGuiApplication::primaryScreen();
    if (!ecran) {
        fenetre.move(coin);
        return;
    }
    const QRect zone = ecran->availableGeometry();
    // The frame counts once the window system has told it (the window was shown before).
    const QSize taille = fenetre.frameGeometry().size().expandedTo(fenetre.size());
    fenetre.move(std::max(zone.left(), std::min(coin.x(), zone.right() + 1 - taille.width())),
                 std::max(zone.top(), std::min(coin.y(), zone.bottom() + 1 - taille.height())));
}

} // namespace ulka
