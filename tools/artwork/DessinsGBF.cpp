#include "DessinsGBF.h"

#include "Pixels.h"

#include <QPainter>

#include <array>
#include <cmath>
#include <numbers>

namespace artwork {

namespace {

constexpr QRgb Vert = 0xFF00FF00;
constexpr QRgb Noir = 0xFF000000;

// Segments a..g of each digit, as bits 0..6.
constexpr std::array<int, 10> Segments{0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};

void Remplir(QImage& im, int x, int y, int w, int h, QRgb c) {
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i)
            if (im.rect().contains(i, j)) im.setPixel(i, j, c);
}

// Horizontal segment with pointed ends, 3 pixels thick, from x to x + w - 1.
void SegmentH(QImage& im, int x, int y, int w) {
    Remplir(im, x + 1, y, w - 2, 1, Vert);
    Remplir(im, x, y + 1, w, 1, Vert);
    Remplir(im, x + 1, y + 2, w - 2, 1, Vert);
}

void SegmentV(QImage& im, int x, int y, int h) {
    Remplir(im, x, y + 1, 1, h - 2, Vert);
    Remplir(im, x + 1, y, 1, h, Vert);
    Remplir(im, x + 2, y + 1, 1, h - 2, Vert);
}

void Chiffre(QImage& im, int x0, int n) {
    const int s = Segments[static_cast<std::size_t>(n)];
    if (s & 0x01) SegmentH(im, x0 + 6, 2, 13);   // a
    if (s & 0x02) SegmentV(im, x0 + 19, 4, 13);  // b
    if (s & 0x04) SegmentV(im, x0 + 19, 18, 13); // c
    if (s & 0x08) SegmentH(im, x0 + 6, 30, 13);  // d
    if (s & 0x10) SegmentV(im, x0 + 4, 18, 13);  // e
    if (s & 0x20) SegmentV(im, x0 + 4, 4, 13);   // f
    if (s & 0x40) SegmentH(im, x0 + 6, 16, 13);  // g
}

QImage Glyphe(const char* forme) {
    QImage im(16, 14, QImage::Format_RGB32);
    im.fill(CouleurCle);
    const QString f = QString::fromLatin1(forme);
    if (f == QLatin1String("sinus")) {
        int yp = 7;
        for (int x = 1; x <= 14; ++x) {
            const int y =
                7 - static_cast<int>(std::lround(4.5 * std::sin(2 * std::numbers::pi * (x - 1) / 13.0)));
            LignePixels(im, x - 1 < 1 ? 1 : x - 1, x == 1 ? y : yp, x, y, Noir);
            yp = y;
        }
    } else if (f == QLatin1String("carre")) {
        LignePixels(im, 1, 11, 3, 11, Noir);
        LignePixels(im, 3, 11, 3, 2, Noir);
        LignePixels(im, 3, 2, 8, 2, Noir);
        LignePixels(im, 8, 2, 8, 11, Noir);
        LignePixels(im, 8, 11, 13, 11, Noir);
        LignePixels(im, 13, 11, 13, 2, Noir);
        LignePixels(im, 13, 2, 14, 2, Noir);
    } else {
        LignePixels(im, 1, 7, 4, 2, Noir);
        LignePixels(im, 4, 2, 10, 12, Noir);
        LignePixels(im, 10, 12, 14, 5, Noir);
    }
    return im;
}

} // namespace

QImage ChiffresLCD() {
    QImage im(250, 35, QImage::Format_RGB32);
    im.fill(Noir);
    for (int n = 0; n < 10; ++n)
        Chiffre(im, 25 * n, n);
    return im;
}

QImage FormesLCD() {
    QImage im(39, 6, QImage::Format_RGB32);
    im.fill(Noir);
    // Sine.
    int yp = 3;
    for (int x = 1; x <= 11; ++x) {
        const int y =
            3 - static_cast<int>(std::lround(2.4 * std::sin(2 * std::numbers::pi * (x - 1) / 10.0)));
        LignePixels(im, x == 1 ? 1 : x - 1, x == 1 ? y : yp, x, y, Vert);
        yp = y;
    }
    // Square.
    LignePixels(im, 14, 5, 15, 5, Vert);
    LignePixels(im, 15, 5, 15, 0, Vert);
    LignePixels(im, 15, 0, 19, 0, Vert);
    LignePixels(im, 19, 0, 19, 5, Vert);
    LignePixels(im, 19, 5, 23, 5, Vert);
    LignePixels(im, 23, 5, 23, 0, Vert);
    // Triangle.
    LignePixels(im, 27, 5, 30, 0, Vert);
    LignePixels(im, 30, 0, 33, 5, Vert);
    LignePixels(im, 33, 5, 36, 0, Vert);
    LignePixels(im, 36, 0, 37, 2, Vert);
    return im;
}

QImage LogoLCD() {
    QImage im(100, 35, QImage::Format_RGB32);
    im.fill(Noir);
    QPainter p(&im);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    QFont police(QStringLiteral("Liberation Sans"));
    police.setPixelSize(20);
    police.setBold(true);
    police.setStyleStrategy(QFont::NoAntialias);
    p.setFont(police);
    p.setPen(QColor(Vert));
    p.drawText(QRect(0, 1, 100, 24), Qt::AlignHCenter | Qt::AlignVCenter, QStringLiteral("ULKA"));
    p.end();
    // A small sine under the name, like a trace on a screen.
    int yp = 29;
    for (int x = 20; x <= 80; ++x) {
        const int y =
            29 - static_cast<int>(std::lround(3.0 * std::sin(2 * std::numbers::pi * (x - 20) / 20.0)));
        LignePixels(im, x == 20 ? 20 : x - 1, x == 20 ? y : yp, x, y, Vert);
        yp = y;
    }
    return im;
}

QImage GlypheSinus() {
    return Glyphe("sinus");
}
QImage GlypheCarre() {
    return Glyphe("carre");
}
QImage GlypheTriangle() {
    return Glyphe("triangle");
}

QImage RazPetit() {
    return DepuisTexte({
        "...........",
        "....###....",
        "...#...#...",
        "...#...#...",
        "...#...#...",
        "...#...#...",
        "....###....",
        "...........",
    });
}

} // namespace artwork
