/*
 * Draws the rectifier board into a 385 x 192 RGB32 image. The frame, the fixed wires, the
 * transformer and the resistor come first. Then either one diode (half wave) or a four-diode
 * bridge, the capacitor if chosen, and last the terminals, so that sockets and plugs cover the
 * wire ends. Diodes are either rotated vector symbols from PointsDiode or pictures. The image
 * format is enforced because DessinerMasquee needs RGB32.
 */
#include "DessinPlaquette.h"

#include <QPainter>
#include <QPolygon>

#include <cmath>
#include <numbers>

namespace ulka {

std::array<QPoint, 5> PointsDiode(double degres) {
    // This is the usual rotation. With y pointing down, a positive angle turns clockwise on
    // screen. At 180 degrees, (-10, 0) goes to (10, 0) and the base at x = 10 goes to x = -10.
    // lround absorbs the tiny sine of pi.
    const double a = degres * std::numbers::pi / 180.0;
    const double c = std::cos(a), s = std::sin(a);
    auto tourner = [&](int x, int y) {
        return QPoint(static_cast<int>(std::lround(x * c - y * s)),
                      static_cast<int>(std::lround(x * s + y * c)));
    };
    return {tourner(-10, 0), tourner(10, -10), tourner(10, 10), tourner(-10, -10), tourner(-10, 10)};
}

namespace {

constexpr QRgb Noir = 0xFF000000;

void Fil(QPainter& p, std::initializer_list<QPoint> points) {
    // Wires are 3 pixels wide with round ends, so joined segments show no gaps.
    p.setPen(QPen(Qt::black, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(std::data(points), static_cast<int>(points.size()));
}

void Centree(QPainter& p, QPoint centre, const QImage& image) {
    // The top-left corner is the centre minus half the size, truncated: the 80 x 90 transformer
    // centred at (48, 80) starts at (8, 35).
    p.drawImage(centre - QPoint(image.width() / 2, image.height() / 2), image);
}

void CentreeMasquee(QPainter& p, QPoint centre, const ImageMasquee& m) {
    DessinerMasquee(p, centre - QPoint(m.image.width() / 2, m.image.height() / 2), m);
}

void Symbole(QPainter& p, QPoint centre, double degres, QColor fond) {
    const auto pts = PointsDiode(degres);
    const QPen trait(Qt::black, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(trait);
    p.setBrush(fond);
    // The triangle is filled with the background so that the wire under it is hidden; the bar is
    // drawn without a fill.
    p.drawPolygon(QPolygon({pts[0] + centre, pts[1] + centre, pts[2] + centre}));
    p.setBrush(Qt::NoBrush);
    p.drawLine(pts[3] + centre, pts[4] + centre);
}

// The frame: grey round the edge, the background with a black outline, lit from the upper left.
void Cadre(QImage& image, QColor fond) {
    // A QRect built from two points includes both corners. The grey therefore remains only on
    // column 0, column 384, row 0 and row 191. The white column 1 and row 1 give the light from
    // the upper left.
    image.fill(QColor(128, 128, 128));
    QPainter p(&image);
    p.fillRect(QRect(QPoint(1, 1), QPoint(383, 190)), Noir);
    p.fillRect(QRect(QPoint(2, 2), QPoint(382, 189)), fond);
    p.fillRect(QRect(QPoint(1, 2), QPoint(1, 190)), Qt::white);
    p.fillRect(QRect(QPoint(1, 1), QPoint(382, 1)), Qt::white);
}

void Borne(QPainter& p, int x, bool sonde, const ImagesPlaquette& i) {
    if (sonde) {
        // The plug pictures are placed by a fixed offset of 17 from the terminal, not centred.
        DessinerMasquee(p, {x - 17, 20 - 17}, i.Fiche);
        DessinerMasquee(p, {x - 17, 140 - 17}, i.FicheRetour);
    } else {
        CentreeMasquee(p, {x, 20}, i.Douille);
        CentreeMasquee(p, {x, 140}, i.DouilleRetour);
    }
}

} // namespace

void DessinerPlaquette(QImage& image, const ModelePlaquette& m, bool simpleAlternance,
                       const ImagesPlaquette& i, QColor fondListe) {
    // The image is reallocated only when its size or format differs; otherwise the new drawing
    // covers the old in place.
    if (image.size() != QSize(LargeurDessinPlaquette, HauteurDessinPlaquette) ||
        image.format() != QImage::Format_RGB32)
        image = QImage(LargeurDessinPlaquette, HauteurDessinPlaquette, QImage::Format_RGB32);
    Cadre(image, fondListe);
    QPainter p(&image);

    Fil(p, {{70, 50}, {120, 50}, {120, 20}});
    Fil(p, {{70, 110}, {120, 110}, {120, 140}});
    Fil(p, {{290, 20}, {290, 140}});
    Centree(p, {48, 80}, i.Transfo);
    CentreeMasquee(p, {290, 80}, i.Resistance);

    // Half wave: one diode on the top wire, turned 180 degrees so that it points from the
    // transformer to the resistor.
    if (simpleAlternance) {
        Fil(p, {{120, 20}, {290, 20}});
        Fil(p, {{120, 140}, {290, 140}});
        if (m.SymboleDiodeFlag)
            Symbole(p, {205, 20}, 180, fondListe);
        else
            Centree(p, {205, 20}, i.DiodeHorizontale);
    } else {
        // The bridge is a diamond with corners at the top (205, 20), left (145, 80), bottom (205,
        // 140) and right (265, 80).
        p.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        const QPoint pont[] = {{205, 20}, {145, 80}, {205, 140}, {265, 80}, {205, 20}};
        p.drawPolyline(pont, 5);
        Fil(p, {{120, 20}, {205, 20}});
        Fil(p, {{120, 140}, {205, 140}});
        // The right corner feeds the resistor's top. The left corner comes back along y = 160 to
        // the resistor's lower end.
        Fil(p, {{265, 80}, {265, 20}, {290, 20}});
        Fil(p, {{146, 80}, {146, 160}, {290, 160}, {290, 140}});
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        // Black dots mark the four junctions of the bridge.
        for (QPoint coin : {QPoint(205, 20), QPoint(145, 80), QPoint(205, 140), QPoint(265, 80)})
            p.drawEllipse(coin, 4, 4);
        p.setBrush(Qt::NoBrush);
        if (m.SymboleDiodeFlag) {
            // 225 and 135 degrees lay each diode along its side of the diamond; the pictures
            // Diode1 and Diode2 take the same four places.
            Symbole(p, {235, 50}, 225, fondListe);
            Symbole(p, {175, 110}, 225, fondListe);
            Symbole(p, {235, 110}, 135, fondListe);
            Symbole(p, {175, 50}, 135, fondListe);
        } else {
            CentreeMasquee(p, {235, 50}, i.Diode1);
            CentreeMasquee(p, {175, 110}, i.Diode1);
            CentreeMasquee(p, {235, 110}, i.Diode2);
            CentreeMasquee(p, {175, 50}, i.Diode2);
        }
    }

    // The capacitor is wired across the same two rails as the resistor, at x = 356.
    if (m.CondoFlag) {
        Fil(p, {{290, 20}, {356, 20}, {356, 140}, {290, 140}});
        CentreeMasquee(p, {356, 80}, i.Condensateur);
    }

    // The terminals are drawn last so that they lie on top of everything else.
    Borne(p, 120, m.SondeTransfo, i);
    Borne(p, 290, m.SondeResistance, i);
}

} // namespace ulka
