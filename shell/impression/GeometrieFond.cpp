/*
 * Computes and draws the printed graticule. MesurerImprimante reads the device's printable size
 * and resolution. CalculerFond turns the millimetre layout of the screen into device-pixel lines
 * through VersPixels, and DessinerFond paints the result. One computed FondEcran can be drawn on
 * as many pages as needed.
 */
#include "GeometrieFond.h"

#include <QPaintDevice>
#include <QPainter>

namespace ulka {

MesuresImprimante MesurerImprimante(const QPaintDevice& peripherique) {
    return {peripherique.widthMM(), peripherique.heightMM(), peripherique.logicalDpiX(),
            peripherique.logicalDpiY()};
}

QPoint VersPixels(const MesuresImprimante& m, int xMM, int yMM) {
    // Device pixels start at the corner of the printable area, found by splitting the unprintable
    // margin evenly; a printable width of 287 mm gives ox = 5.
    const int ox = (FeuilleLargeurMM - m.largeurMM) / 2;
    const int oy = (FeuilleHauteurMM - m.hauteurMM) / 2;
    // The product is formed before the division; 64 bits keep it whole at any resolution.
    const auto px = static_cast<long long>(xMM - ox) * m.resolutionX * 1000 / 25400;
    const auto py = static_cast<long long>(yMM - oy) * m.resolutionY * 1000 / 25400;
    // Millimetres become pixels as mm × dpi / 25.4, truncated toward zero: 10 mm at 600 dpi gives
    // 6000000 / 25400 = 236 pixels.
    return {static_cast<int>(px), static_cast<int>(py)};
}

FondEcran CalculerFond(const MesuresImprimante& m, bool doubleTaille) {
    // Steps are whole millimetres: w/10 gives 10 or 20 per division and w/50 gives 2 or 4 per
    // tick. At normal size the screen's corner is x0 = (297-100)/2 = 98, y0 = 65.
    const int w = doubleTaille ? 200 : 100, h = doubleTaille ? 160 : 80;
    const int x0 = (FeuilleLargeurMM - w) / 2, y0 = (FeuilleHauteurMM - h) / 2;
    auto ligne = [&m](int xa, int ya, int xb, int yb) {
        return QLine(VersPixels(m, xa, ya), VersPixels(m, xb, yb));
    };
    FondEcran f;
    const QPoint haut = VersPixels(m, x0, y0), bas = VersPixels(m, x0 + w, y0 + h);
    f.cadre = QRect(haut.x(), haut.y(), bas.x() - haut.x(), bas.y() - haut.y());
    for (int k = 1; k <= 9; ++k)
        f.lignes.push_back(ligne(x0 + k * (w / 10), y0, x0 + k * (w / 10), y0 + h));
    for (int k = 1; k <= 7; ++k)
        f.lignes.push_back(ligne(x0, y0 + k * (h / 8), x0 + w, y0 + k * (h / 8)));
    // Ticks reach 1 mm on each side of the centre axes. k stops at 49 and 39, so no tick falls on
    // the outline.
    for (int k = 1; k <= 49; ++k)
        f.graduations.push_back(ligne(x0 + k * (w / 50), y0 + h / 2 - 1, x0 + k * (w / 50), y0 + h / 2 + 1));
    for (int k = 1; k <= 39; ++k)
        f.graduations.push_back(ligne(x0 + w / 2 - 1, y0 + k * (h / 40), x0 + w / 2 + 1, y0 + k * (h / 40)));
    return f;
}

void DessinerFond(QPainter& p, const FondEcran& fond) {
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(Qt::black, 2));
    // The white brush fills the outline first, so the lines drawn afterwards stay on top of it.
    p.setBrush(Qt::white);
    p.drawRect(fond.cadre);
    p.drawLines(fond.lignes.data(), static_cast<int>(fond.lignes.size()));
    p.drawLines(fond.graduations.data(), static_cast<int>(fond.graduations.size()));
}

} // namespace ulka
