/*
 * Uses RectsPiles to compute where a battery model is cut from BIT12 and where it sits in the 80 x
 * 84 box, and draws it there.
 */
#include "ImagePiles.h"

#include <QPainter>

#include <algorithm>

namespace ulka {

namespace {

const RectPile& Rect(std::int32_t modele) {
    // Clamping makes any index valid: -1 gives model 0, 5 gives model 2.
    return RectsPiles[static_cast<std::size_t>(std::clamp(modele, 0, 2))];
}

} // namespace

QRect SourcePile(std::int32_t modele) {
    const RectPile& r = Rect(modele);
    return QRect(r.gauche, r.haut, r.largeur(), r.hauteur());
}

QPoint PlacePile(std::int32_t modele) {
    const RectPile& r = Rect(modele);
    // Model 1 is 31 x 73, which gives (24, 5), truncated from 5.5; model 0 is 74 x 84 and gives
    // (3, 0).
    return QPoint((LargeurBoitePiles - r.largeur()) / 2, (HauteurBoitePiles - r.hauteur()) / 2);
}

QImage DessinerPile(const QImage& bit12, std::int32_t modele, QColor fond) {
    QImage boite(LargeurBoitePiles, HauteurBoitePiles, QImage::Format_ARGB32_Premultiplied);
    boite.fill(fond);
    QPainter p(&boite);
    p.drawImage(PlacePile(modele), bit12, SourcePile(modele));
    return boite;
}

} // namespace ulka
