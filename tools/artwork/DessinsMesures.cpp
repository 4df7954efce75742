/*
 * Draws the voltmeter and stopwatch pictures in black and pure green. Digits are built from runs
 * of filled pixels, and the label strip is written from a five-row letter table. The logo is
 * unsmoothed text over a pixel sine, and the button glyphs come from text rows. Each picture
 * function builds its image from scratch; DessinsMesures pairs them with the file names they are
 * written under.
 */
#include "DessinsMesures.h"

#include "Pixels.h"

#include <QPainter>

#include <array>
#include <map>

namespace artwork {

namespace {

constexpr QRgb Vert = 0xFF00FF00;
constexpr QRgb Noir = 0xFF000000;

// Segments a..g of each digit, as bits 0..6.
constexpr std::array<int, 10> Segments{0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};

// Fills a w × h rectangle pixel by pixel, skipping pixels outside the image, so a segment near an
// edge is clipped rather than written out of range; w or h of zero or less fills nothing.
void Remplir(QImage& im, int x, int y, int w, int h) {
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i)
            if (im.valid(i, j)) im.setPixel(i, j, Vert);
}

// Segments 2 pixels thick with clipped ends, leaving the lower right corner of the cell free for
// the decimal point.
void SegmentH(QImage& im, int x, int y, int w) {
    // Three rows: the middle one spans the full width and the outer ones lose a pixel at each end,
    // giving bevelled tips. For w = 9 at x = 4 the rows cover columns 5..11, 4..12 and 5..11.
    Remplir(im, x + 1, y, w - 2, 1);
    Remplir(im, x, y + 1, w, 1);
    Remplir(im, x + 1, y + 2, w - 2, 1);
}

// The vertical counterpart: the middle column is h pixels tall, the outer two are shortened by one
// pixel at each end.
void SegmentV(QImage& im, int x, int y, int h) {
    Remplir(im, x, y + 1, 1, h - 2);
    Remplir(im, x + 1, y, 1, h);
    Remplir(im, x + 2, y + 1, 1, h - 2);
}

// Draws digit n, which indexes Segments, in the 18-pixel cell at x0, lighting only the segments
// whose bit is set: for n = 7, 0x07 gives a, b and c. Verticals sit at columns x0+2..4 and
// x0+12..14, rows 3..12 and 14..23; horizontals span rows 1..3, 12..14 and 23..25.
void Chiffre(QImage& im, int x0, int n) {
    const int s = Segments[static_cast<std::size_t>(n)];
    if (s & 0x01) SegmentH(im, x0 + 4, 1, 9);    // a
    if (s & 0x02) SegmentV(im, x0 + 12, 3, 10);  // b
    if (s & 0x04) SegmentV(im, x0 + 12, 14, 10); // c
    if (s & 0x08) SegmentH(im, x0 + 4, 23, 9);   // d
    if (s & 0x10) SegmentV(im, x0 + 2, 14, 10);  // e
    if (s & 0x20) SegmentV(im, x0 + 2, 3, 10);   // f
    if (s & 0x40) SegmentH(im, x0 + 4, 12, 9);   // g
}

// Capitals of the indicator labels, 5 rows high.
const std::map<QChar, std::array<const char*, 5>>& Lettres() {
    // Built on first call and shared afterwards; in each row '#' lights a pixel, and any other
    // character leaves it as it is.
    static const std::map<QChar, std::array<const char*, 5>> lettres{
        {u'A', {".#.", "#.#", "###", "#.#", "#.#"}}, {u'C', {".##", "#..", "#..", "#..", ".##"}},
        {u'E', {"###", "#..", "##.", "#..", "###"}}, {u'H', {"#.#", "#.#", "###", "#.#", "#.#"}},
        {u'L', {"#..", "#..", "#..", "#..", "###"}}, {u'M', {"#...#", "##.##", "#.#.#", "#...#", "#...#"}},
        {u'O', {".#.", "#.#", "#.#", "#.#", ".#."}}, {u'P', {"##.", "#.#", "##.", "#..", "#.."}},
        {u'R', {"##.", "#.#", "##.", "#.#", "#.#"}}, {u'S', {".##", "#..", ".#.", "..#", "##."}},
        {u'T', {"###", ".#.", ".#.", ".#.", ".#."}},
    };
    return lettres;
}

void Ecrire(QImage& im, int x, const QString& texte) {
    for (QChar c : texte) {
        // at() throws std::out_of_range for a character outside the table, such as a space. A
        // letter's width is its longest row, so M advances the pen by 6 and the three-column
        // letters by 4.
        const auto& l = Lettres().at(c);
        int largeur = 0;
        for (int j = 0; j < 5; ++j)
            for (int i = 0; l[static_cast<std::size_t>(j)][i] != '\0'; ++i) {
                largeur = std::max(largeur, i + 1);
                if (l[static_cast<std::size_t>(j)][i] == '#') im.setPixel(x + i, j, Vert);
            }
        x += largeur + 1;
    }
}

} // namespace

QImage MiniChiffres() {
    QImage im(180, 27, QImage::Format_RGB32);
    im.fill(Noir);
    for (int n = 0; n < 10; ++n)
        Chiffre(im, 18 * n, n);
    return im;
}

QImage LogoMiniLCD() {
    QImage im(72, 27, QImage::Format_RGB32);
    im.fill(Noir);
    QPainter p(&im);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    QFont police(QStringLiteral("Liberation Sans"));
    police.setPixelSize(15);
    police.setBold(true);
    police.setStyleStrategy(QFont::NoAntialias);
    p.setFont(police);
    p.setPen(QColor(Vert));
    p.drawText(QRect(0, 0, 72, 18), Qt::AlignHCenter | Qt::AlignVCenter, QStringLiteral("ULKA"));
    // The painter is ended before Sinus sets pixels directly on the same image. The sine runs from
    // x = 14 to 58 around row 22, peak 2, period 15: 45 pixels, three full periods.
    p.end();
    Sinus(im, 14, 58, 22, 2.0, 15.0, 0.0, Vert);
    return im;
}

// With 4 pixels per three-column letter and 6 for M, "MARCHE" covers x = 1..25, "STOP" 53..67 and
// "ALARME" 72..96.
QImage Voyants() {
    QImage im(100, 5, QImage::Format_RGB32);
    im.fill(Noir);
    Ecrire(im, 1, QStringLiteral("MARCHE"));
    Ecrire(im, 53, QStringLiteral("STOP"));
    Ecrire(im, 72, QStringLiteral("ALARME"));
    return im;
}

QImage GlypheVDC() {
    return DepuisTexte({
        "................",
        "................",
        "..##.....##.....",
        "..##.....##.....",
        "...##...##......",
        "...##...##......",
        "....##.##.......",
        "....##.##.......",
        ".....###........",
        ".....###..######",
        "................",
        "..........##.##.",
        "................",
        "................",
    });
}

QImage GlypheVAC() {
    return DepuisTexte({
        "................",
        "................",
        "..##.....##.....",
        "..##.....##.....",
        "...##...##......",
        "...##...##......",
        "....##.##.......",
        "....##.##.......",
        ".....###...##..#",
        ".....###..#..#.#",
        "..............#.",
        "................",
        "................",
        "................",
    });
}

QImage GlypheMarche() {
    return DepuisTexte({
        "................",
        "................",
        ".....#..........",
        ".....##.........",
        ".....###........",
        ".....####.......",
        ".....#####......",
        ".....######.....",
        ".....#####......",
        ".....####.......",
        ".....###........",
        ".....##.........",
        ".....#..........",
        "................",
    });
}

QImage GlypheArret() {
    return DepuisTexte({
        "................",
        "................",
        "................",
        "....########....",
        "....########....",
        "....########....",
        "....########....",
        "....########....",
        "....########....",
        "....########....",
        "....########....",
        "................",
        "................",
        "................",
    });
}

QImage GlypheAlarme() {
    return DepuisTexte({
        "................",
        ".......##.......",
        "......####......",
        ".....#+..+#.....",
        ".....#....#.....",
        "....#+....+#....",
        "....#......#....",
        "....#......#....",
        "...#+......+#...",
        "..#..........#..",
        "..############..",
        "................",
        "......####......",
        ".......##.......",
    });
}

// Built on first call; each entry pairs a file's base name with the function that draws it, and
// that function runs only when the caller invokes it.
const std::vector<Dessin>& DessinsMesures() {
    static const std::vector<Dessin> dessins = {
        {"MINILCD", MiniChiffres},
        {"ULKAMLCD", LogoMiniLCD},
        {"CHRONO", Voyants},
        {"vdc", GlypheVDC},
        {"vac", GlypheVAC},
        {"chrono_marche", GlypheMarche},
        {"chrono_arret", GlypheArret},
        {"alarme", GlypheAlarme},
    };
    return dessins;
}

} // namespace artwork
