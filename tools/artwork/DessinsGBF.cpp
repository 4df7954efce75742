/*
 * Draws the generator display's pixel pictures: the ten seven-segment digits in green on black, a
 * strip of three small waveforms, a logo with a sine trace under it, and three waveform glyphs in
 * black on the key colour. Segments are set pixel by pixel through Remplir. Curves, lines and the
 * text pattern come from the helpers in Pixels.h. Each function builds and returns its own image,
 * so they share no state and can be called in any order.
 */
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

// Each pixel is checked against the image, so a segment or line running past an edge is only cut
// off.
void Remplir(QImage& im, int x, int y, int w, int h, QRgb c) {
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i)
            if (im.rect().contains(i, j)) im.setPixel(i, j, c);
}

// Horizontal segment with pointed ends, 3 pixels thick, from x to x + w - 1.
void SegmentH(QImage& im, int x, int y, int w) {
    // The outer rows lose one pixel at each end, which gives the pointed tips. For example, with x
    // = 6 and w = 13, rows y and y + 2 cover x 7..17, and the middle row covers 6..18.
    Remplir(im, x + 1, y, w - 2, 1, Vert);
    Remplir(im, x, y + 1, w, 1, Vert);
    Remplir(im, x + 1, y + 2, w - 2, 1, Vert);
}

// Same shape as SegmentH turned upright, spanning columns x..x+2.
void SegmentV(QImage& im, int x, int y, int h) {
    Remplir(im, x, y + 1, 1, h - 2, Vert);
    Remplir(im, x + 1, y, 1, h, Vert);
    Remplir(im, x + 2, y + 1, 1, h - 2, Vert);
}

// Each digit stays inside a 25-pixel cell: segments span x0 + 4 to x0 + 21 and rows 2 to 32. For
// example, n = 1 reads 0x06, which sets bits 1 and 2, so only b and c are drawn, in the right
// column at x0 + 19.
void Chiffre(QImage& im, int x0, int n) {
    // n must be 0..9; anything else indexes past the table.
    const int s = Segments[static_cast<std::size_t>(n)];
    if (s & 0x01) SegmentH(im, x0 + 6, 2, 13);   // a
    if (s & 0x02) SegmentV(im, x0 + 19, 4, 13);  // b
    if (s & 0x04) SegmentV(im, x0 + 19, 18, 13); // c
    if (s & 0x08) SegmentH(im, x0 + 6, 30, 13);  // d
    if (s & 0x10) SegmentV(im, x0 + 4, 18, 13);  // e
    if (s & 0x20) SegmentV(im, x0 + 4, 4, 13);   // f
    if (s & 0x40) SegmentH(im, x0 + 6, 16, 13);  // g
}

// Any name other than "sinus" or "carre" falls through to the triangle.
QImage Glyphe(const char* forme) {
    QImage im(16, 14, QImage::Format_RGB32);
    im.fill(CouleurCle);
    const QString f = QString::fromLatin1(forme);
    if (f == QLatin1String("sinus")) {
        Sinus(im, 1, 14, 7, 4.5, 13.0, 0.0, Noir);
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
    // 250 = ten digit cells of 25 pixels each.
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
    Sinus(im, 1, 11, 3, 2.4, 10.0, 0.0, Vert);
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
    // Antialiasing is off, so the text leaves only pure green and black pixels.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    QFont police(QStringLiteral("Liberation Sans"));
    police.setPixelSize(20);
    police.setBold(true);
    police.setStyleStrategy(QFont::NoAntialias);
    p.setFont(police);
    p.setPen(QColor(Vert));
    p.drawText(QRect(0, 1, 100, 24), Qt::AlignHCenter | Qt::AlignVCenter, QStringLiteral("ULKA"));
    // The painter is ended before Sinus writes into the image directly.
    p.end();
    // A small sine under the name, like a trace on a screen.
    Sinus(im, 20, 80, 29, 3.0, 20.0, 0.0, Vert);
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
