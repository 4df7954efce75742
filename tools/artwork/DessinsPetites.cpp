/*
 * Paints the splash logo, the cat portrait, the tip bulbs and the oscilloscope icon with QPainter.
 * The first three start from the key colour and either turn smoothing off or keep smoothed shapes
 * inside an opaque frame. This means no edge pixel mixes the key colour with a drawn one. The icon
 * uses a transparent ARGB image instead and is smoothed throughout, each size coming from one
 * drawing scaled by taille / 16. DessinsPetites lists each picture with its file name.
 */
#include "DessinsPetites.h"

#include "Pixels.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <numbers>

namespace artwork {

QImage Tamrick() {
    QImage image(150, 56, QImage::Format_RGB32);
    image.fill(CouleurCle);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    // A blue disc with a white "T": hard edges against the key colour.
    const QColor bleu(24, 64, 140), clair(90, 140, 210);
    p.setPen(QColor(12, 32, 80));
    p.setBrush(bleu);
    p.drawEllipse(QRect(2, 4, 47, 47));
    p.setPen(clair);
    p.setBrush(Qt::NoBrush);
    // Angles are in sixteenths of a degree: the light arc starts at 60° and sweeps 120°
    // anticlockwise to 180°, along the upper left of the disc.
    p.drawArc(QRect(6, 8, 39, 39), 60 * 16, 120 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRect(23, 19, 6, 24); // the "T": stem, then a bar that ends in two square-wave steps
    // The bar is full height, rows 13..21, over its first and last five columns, and only rows
    // 13..17 between x = 16 and 36.
    const QPoint barre[] = {{11, 13}, {41, 13}, {41, 21}, {36, 21}, {36, 17}, {16, 17}, {16, 21}, {11, 21}};
    p.drawPolygon(barre, std::size(barre));
    // Text without smoothing: a smoothed edge would mix with the key colour.
    p.setRenderHint(QPainter::TextAntialiasing, false);
    QFont nom(QStringLiteral("Arial"));
    nom.setStyleStrategy(QFont::NoAntialias);
    nom.setPixelSize(19);
    nom.setBold(true);
    p.setFont(nom);
    p.setPen(bleu);
    p.drawText(QRect(54, 8, 96, 26), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("TAMRICK"));
    QFont sous(QStringLiteral("Arial"));
    sous.setPixelSize(11);
    sous.setItalic(true);
    sous.setStyleStrategy(QFont::NoAntialias);
    p.setFont(sous);
    p.setPen(QColor(40, 40, 40));
    p.drawText(QRect(56, 34, 94, 14), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Entreprise"));
    p.setPen(bleu);
    p.drawLine(56, 33, 146, 33);
    return image;
}

QImage Frimou() {
    QImage image(105, 95, QImage::Format_RGB32);
    image.fill(CouleurCle);
    QPainter p(&image);
    // A framed portrait: everything inside the frame is opaque, so smoothing never meets the key colour.
    p.setPen(QColor(90, 60, 30));
    p.setBrush(QColor(236, 222, 196));
    p.drawRect(1, 1, 102, 92);
    // The frame is drawn before smoothing is turned on, so its outer edge stays hard; the clip
    // then holds every smoothed stroke inside the frame's border.
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setClipRect(2, 2, 101, 91);
    const QColor pelage(214, 150, 72), sombre(150, 92, 40), rose(236, 150, 160);
    // Body and head.
    p.setPen(QPen(sombre, 1.5));
    p.setBrush(pelage);
    // The body reaches y = 102, past the 95-pixel image; the clip cuts it off at the frame.
    p.drawEllipse(QRectF(22, 58, 62, 44));
    const QPointF oreilleG[] = {{28, 36}, {30, 10}, {48, 26}};
    const QPointF oreilleD[] = {{77, 36}, {75, 10}, {57, 26}};
    p.drawPolygon(oreilleG, 3);
    p.drawPolygon(oreilleD, 3);
    p.drawEllipse(QRectF(24, 20, 57, 48));
    p.setPen(Qt::NoPen);
    p.setBrush(rose);
    const QPointF interieurG[] = {{32, 31}, {33, 16}, {43, 26}};
    const QPointF interieurD[] = {{73, 31}, {72, 16}, {62, 26}};
    p.drawPolygon(interieurG, 3);
    p.drawPolygon(interieurD, 3);
    // Stripes on the forehead.
    p.setPen(QPen(sombre, 2.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(52.5, 22), QPointF(52.5, 30));
    p.drawLine(QPointF(46, 23), QPointF(47.5, 29));
    p.drawLine(QPointF(59, 23), QPointF(57.5, 29));
    // Eyes, green with a slit.
    p.setPen(QPen(Qt::black, 1.0));
    p.setBrush(QColor(120, 190, 60));
    p.drawEllipse(QRectF(36, 37, 12, 9));
    p.drawEllipse(QRectF(57, 37, 12, 9));
    p.setBrush(Qt::black);
    p.drawEllipse(QRectF(41, 37.5, 2.4, 8));
    p.drawEllipse(QRectF(62, 37.5, 2.4, 8));
    // Nose, mouth and whiskers.
    p.setBrush(rose);
    const QPointF nez[] = {{49.5, 50}, {55.5, 50}, {52.5, 54}};
    p.drawPolygon(nez, 3);
    p.setBrush(Qt::NoBrush);
    QPainterPath bouche;
    bouche.moveTo(52.5, 54);
    bouche.quadTo(50, 59, 46, 57);
    bouche.moveTo(52.5, 54);
    bouche.quadTo(55, 59, 59, 57);
    p.drawPath(bouche);
    p.setPen(QPen(QColor(70, 50, 30), 0.8));
    // i = -1, 0, 1 gives three whiskers per side fanning out: inner ends 2.5 pixels apart around y
    // = 53, outer ends 5 apart around y = 49.
    for (int i = -1; i <= 1; ++i) {
        p.drawLine(QPointF(42, 53 + i * 2.5), QPointF(14, 49 + i * 5));
        p.drawLine(QPointF(63, 53 + i * 2.5), QPointF(91, 49 + i * 5));
    }
    return image;
}

namespace {

// Draws one 19 × 17 bulb with its left edge at x0, through a painter on the image that lasts for
// this call only. Lit, the bulb gets rays, yellow glass and a pale highlight; unlit, it has grey
// glass and a white highlight.
void Ampoule(QImage& image, int x0, bool allumee) {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.translate(x0, 0);
    if (allumee) { // rays
        p.setPen(QColor(230, 170, 0));
        p.drawLine(1, 6, 3, 6);
        p.drawLine(15, 6, 17, 6);
        p.drawLine(3, 1, 4, 2);
        p.drawLine(15, 1, 14, 2);
    }
    p.setPen(QColor(60, 60, 60));
    p.setBrush(allumee ? QColor(255, 230, 60) : QColor(210, 210, 204));
    p.drawEllipse(QRect(5, 1, 8, 9));
    p.drawRect(7, 10, 4, 2);
    p.setBrush(QColor(150, 150, 150));
    p.drawRect(7, 12, 4, 3);
    p.setPen(QColor(90, 90, 90));
    p.drawLine(7, 13, 11, 13);
    p.drawLine(8, 16, 10, 16);
    p.setPen(allumee ? QColor(255, 255, 220) : Qt::white);
    p.drawPoint(7, 3);
    p.drawPoint(7, 4);
}

} // namespace

// The lit bulb at x = 0 and the unlit one at x = 19, hence the 38-pixel width.
QImage Astuce() {
    QImage image(38, 17, QImage::Format_RGB32);
    image.fill(CouleurCle);
    Ampoule(image, 0, true);
    Ampoule(image, 19, false);
    return image;
}

// s maps the 16-unit design onto taille pixels, and pen widths are held at one pixel or more so
// thin lines survive at 16. At taille = 32, s = 2: the bezel covers 1..31 × 3..29 and the screen
// 4..28 × 6..26.
QImage Icone(int taille) {
    QImage image(taille, taille, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    const double s = taille / 16.0;
    // Bezel, then the screen with its graticule where there is room for it, then the trace.
    const QRectF boitier(0.5 * s, 1.5 * s, 15.0 * s, 13.0 * s);
    p.setPen(QPen(QColor(40, 40, 40), std::max(1.0, 0.5 * s)));
    p.setBrush(QColor(196, 196, 190));
    p.drawRoundedRect(boitier, 2.0 * s, 2.0 * s);
    const QRectF ecran(2.0 * s, 3.0 * s, 12.0 * s, 10.0 * s);
    p.setPen(QPen(QColor(20, 20, 20), std::max(1.0, 0.25 * s)));
    p.setBrush(QColor(14, 40, 24));
    p.drawRect(ecran);
    // The graticule, 6 by 4 divisions, is drawn only from 32 pixels up.
    if (taille >= 32) {
        p.setPen(QPen(QColor(50, 100, 64), std::max(1.0, s / 12)));
        for (int i = 1; i < 6; ++i) {
            const double x = ecran.left() + ecran.width() * i / 6;
            p.drawLine(QPointF(x, ecran.top()), QPointF(x, ecran.bottom()));
        }
        for (int j = 1; j < 4; ++j) {
            const double y = ecran.top() + ecran.height() * j / 4;
            p.drawLine(QPointF(ecran.left(), y), QPointF(ecran.right(), y));
        }
    }
    // 65 points over 1.5 periods, inset 0.6 s from each side. The 3.4 s peak stays within the
    // screen's half height of 5 s: at taille = 32 the trace spans rows 9.2..22.8 around centre 16.
    QPainterPath trace;
    const int n = 64;
    for (int i = 0; i <= n; ++i) {
        const double t = static_cast<double>(i) / n;
        const QPointF pt(ecran.left() + 0.6 * s + t * (ecran.width() - 1.2 * s),
                         ecran.center().y() - 3.4 * s * std::sin(2 * std::numbers::pi * 1.5 * t));
        if (i == 0)
            trace.moveTo(pt);
        else
            trace.lineTo(pt);
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(90, 255, 120), std::max(1.2, 0.9 * s), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(trace);
    return image;
}

// Built on first call; each icon entry is a lambda that binds its size for Icone.
const std::vector<Dessin>& DessinsPetites() {
    static const std::vector<Dessin> dessins = {
        {"TAMRICK", Tamrick},
        {"FRIMOU", Frimou},
        {"astuce", Astuce},
        {"ulka_16", [] { return Icone(16); }},
        {"ulka_22", [] { return Icone(22); }},
        {"ulka_24", [] { return Icone(24); }},
        {"ulka_32", [] { return Icone(32); }},
        {"ulka_48", [] { return Icone(48); }},
        {"ulka_64", [] { return Icone(64); }},
        {"ulka_128", [] { return Icone(128); }},
        {"ulka_256", [] { return Icone(256); }},
    };
    return dessins;
}

} // namespace artwork
