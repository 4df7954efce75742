/*
 * Paints the colour page's swatches and shade strip: Colorer stores a colour and schedules a
 * repaint, while the strip reads both traces' shades straight from the bench state.
 */
#include "Pastilles.h"

#include "engine/Couleurs.h"

#include <QPainter>

namespace ulka {

void PastilleCouleur::Colorer(Couleur c) {
    couleur_ = c;
    update();
}

void PastilleCouleur::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(Qt::black);
    p.setBrush(QColor(VersQRgb(couleur_)));
    p.drawRoundedRect(rect().adjusted(0, 0, -1, -1), 4, 4);
}

void DegradeTraces::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Button));
    // Integer division: any leftover pixels at the right stay button-coloured.
    const int w = width() / NbIntensites;
    for (int k = 0; k < NbIntensites; ++k) {
        const auto i = static_cast<std::size_t>(k);
        p.fillRect(k * w, 0, w, 18, QColor(VersQRgb(e_.CouleursA[i])));
        p.fillRect(k * w, 22, w, 18, QColor(VersQRgb(e_.CouleursB[i])));
    }
}

} // namespace ulka
