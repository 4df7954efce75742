/*
 * Draws each piece of the program's bitmap artwork into a QImage. The images are either painted
 * pixel by pixel, read from '#' and '.' grids via DepuisTexte, or drawn with QPainter. Every image
 * is filled with CouleurCle first, and drawing with edges next to it keeps antialiasing off, so no
 * pixel is a blend with the key colour. TousLesDessins pairs a name with each drawing function,
 * including ones from DessinsGBF.h and DessinsOutils.h, so a caller can produce every image by
 * walking one list.
 */
#include "Dessins.h"

#include "DessinsGBF.h"
#include "DessinsOutils.h"
#include "Pixels.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace artwork {

namespace {

// Linear blend per channel, from a at t = 0 to b at t = 1, with t clamped and the result rounded.
// For example, red 255 to 200 at t = 0.5 gives 227.5, which lround takes to 228. The result is
// fully opaque whatever the inputs' alpha.
QRgb Melange(QRgb a, QRgb b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    auto m = [t](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * t)); };
    return qRgb(m(qRed(a), qRed(b)), m(qGreen(a), qGreen(b)), m(qBlue(a), qBlue(b)));
}

// One LED in its 14 x 14 cell: dark bezel ring, domed lens lit from the upper left, and for the lit
// LED a faint glow round the bezel.
void DessinerLed(QImage& image, int x0, bool allumee) {
    // 6.5 is the midpoint of pixels 0 to 13.
    const double cx = 6.5, cy = 6.5;
    for (int y = 0; y < 14; ++y) {
        for (int x = 0; x < 14; ++x) {
            const double d = std::hypot(x - cx, y - cy);
            // Pixels within 1.4 of the point (4.6, 4.6) take the highlight colour. Farther out,
            // the lens darkens as the distance grows.
            const double reflet = std::hypot(x - 4.6, y - 4.6) / 7.0; // 0 at the highlight
            QRgb c = CouleurCle;
            // Lens to radius 4.3, bezel to 5.6, glow to 6.6 only when lit; anything farther stays
            // the key colour.
            if (d <= 4.3) {
                c = allumee ? (reflet < 0.2 ? qRgb(255, 236, 224)
                                            : Melange(qRgb(255, 70, 50), qRgb(200, 0, 0), reflet))
                            : (reflet < 0.2 ? qRgb(160, 96, 96)
                                            : Melange(qRgb(120, 20, 20), qRgb(70, 0, 0), reflet));
            } else if (d <= 5.6) {
                // Bezel: lighter on the lower right where the panel light catches its edge.
                c = (x + y > 13) ? qRgb(96, 96, 96) : qRgb(32, 32, 32);
            } else if (allumee && d <= 6.6) {
                c = qRgb(255, 150, 140);
            }
            // x0 shifts the cell sideways; rows 0 to 13 are always used, so the image must be at
            // least 14 high and x0 + 14 wide.
            image.setPixel(x0 + x, y, c);
        }
    }
}

// The lit LED is in columns 0 to 13 and the unlit one in columns 14 to 27.
QImage Bit11() {
    QImage image(28, 14, QImage::Format_RGB32);
    image.fill(CouleurCle);
    DessinerLed(image, 0, true);
    DessinerLed(image, 14, false);
    return image;
}

// Coupling legend: rows of 10 pixels for AC, DC, GND; symbols on the left 13 columns, letters on the
// right 13.
QImage Couplage() {
    QImage image(26, 30, QImage::Format_RGB32);
    image.fill(CouleurCle);
    const QRgb noir = 0xFF000000;
    // AC row: a sine trace across columns 1 to 11 around row 4. DC row: a flat line at row 14.
    Sinus(image, 1, 11, 4, 2.4, 10.0, 0.0, noir);
    LignePixels(image, 1, 14, 11, 14, noir);
    LignePixels(image, 6, 20, 6, 24, noir); // ground: stem and three shrinking bars
    LignePixels(image, 1, 25, 11, 25, noir);
    LignePixels(image, 3, 27, 9, 27, noir);
    LignePixels(image, 5, 29, 7, 29, noir);
    const char* textes[] = {"AC", "DC", "GND"};
    for (int i = 0; i < 3; ++i) {
        const QString t = QString::fromLatin1(textes[i]);
        // The text is centred in the right 13 columns, with the odd pixel put on the right. A
        // width of 9 gives (13 - 9 + 1) / 2 = 2, so it starts at column 15. Rows start at 2, 12
        // and 22.
        EcrireMini(image, 13 + (13 - LargeurMini(t) + 1) / 2, 10 * i + 2, t, noir);
    }
    return image;
}

QImage Logo() {
    QImage image(166, 81, QImage::Format_RGB32);
    image.fill(CouleurCle);
    QPainter p(&image);
    // Raised name plate with rounded corners; hard edges so no pixel mixes with the key colour.
    p.setRenderHint(QPainter::Antialiasing, false);
    // With a one-pixel pen the outline covers one pixel past the rectangle's size, 0 to 165 by 0
    // to 80, which is why the image is 166 by 81.
    const QRect plaque(0, 0, 165, 80);
    p.setPen(QColor(64, 64, 64));
    p.setBrush(QColor(214, 214, 210));
    p.drawRoundedRect(plaque, 7, 7);
    p.setPen(Qt::white);
    // Light top and left edges and darker bottom and right edges raise the plate. Each line stops
    // 8 pixels short of the corners so that it stays inside the rounding.
    p.drawLine(8, 1, 157, 1);
    p.drawLine(1, 8, 1, 72);
    p.setPen(QColor(150, 150, 146));
    p.drawLine(8, 79, 157, 79);
    p.drawLine(164, 8, 164, 72);

    // Small screen with its graticule and a trace.
    const QRect ecran(10, 16, 56, 48);
    p.setPen(QColor(40, 40, 40));
    p.setBrush(QColor(18, 36, 24));
    p.drawRect(ecran);
    p.setPen(QColor(40, 80, 52));
    // The vertical lines fall at x = 22, 33, 44 and 55; the horizontal lines below fall at y = 29,
    // 41 and 53.
    for (int i = 1; i < 5; ++i)
        p.drawLine(ecran.left() + 1 + i * 11, ecran.top() + 1, ecran.left() + 1 + i * 11, ecran.bottom() - 1);
    for (int j = 1; j < 4; ++j)
        p.drawLine(ecran.left() + 1, ecran.top() + 1 + j * 12, ecran.right() - 1, ecran.top() + 1 + j * 12);
    // Sinus writes pixels straight into the image, so the painter is closed around it and reopened
    // for the text.
    p.end();
    Sinus(image, ecran.left() + 2, ecran.right() - 2, ecran.center().y(), 13.0, 27.0, 0.0,
          qRgb(96, 255, 128));

    p.begin(&image);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    QFont titre(QStringLiteral("Arial"));
    titre.setPixelSize(38);
    titre.setBold(true);
    titre.setItalic(true);
    p.setFont(titre);
    // A white copy one pixel right and down, drawn before the dark copy, leaves the light edge
    // showing below right.
    p.setPen(Qt::white); // engraving: light edge below right, dark letters
    p.drawText(QRect(73, 9, 90, 44), Qt::AlignCenter, QStringLiteral("Ulka"));
    p.setPen(QColor(16, 16, 16));
    p.drawText(QRect(72, 8, 90, 44), Qt::AlignCenter, QStringLiteral("Ulka"));
    QFont sous(QStringLiteral("Arial"));
    sous.setPixelSize(9);
    sous.setBold(true);
    sous.setLetterSpacing(QFont::AbsoluteSpacing, 1.0);
    p.setFont(sous);
    p.drawText(QRect(70, 52, 94, 12), Qt::AlignCenter, QStringLiteral("OSCILLOSCOPE"));
    p.setPen(QColor(64, 64, 64));
    // A rule line just above the subtitle.
    p.drawLine(80, 51, 154, 51);
    return image;
}

QImage Marche() {
    return DepuisTexte({
        "................",
        ".......##.......",
        "....#..##..#....",
        "...##..##..##...",
        "..##...##...##..",
        "..#....##....#..",
        ".##....##....##.",
        ".##..........##.",
        ".##..........##.",
        "..#..........#..",
        "..##........##..",
        "...###....###...",
        ".....######.....",
        "................",
    });
}

// Reset: a circular arrow turning clockwise, small enough for the 19 x 22 buttons.
QImage Raz() {
    // The arrow's ring lies between radii 3.6 and 5.5 around pixel (6, 6). The gap is where the
    // angle, measured counter-clockwise from the right with up positive, lies between -10 and 95
    // degrees, which leaves the upper right open.
    QImage image(13, 13, QImage::Format_RGB32);
    image.fill(CouleurCle);
    const double c = 6.0;
    for (int y = 0; y < 13; ++y) {
        for (int x = 0; x < 13; ++x) {
            const double d = std::hypot(x - c, y - c);
            const double angle = std::atan2(c - y, x - c) * 180.0 / std::numbers::pi; // up is positive
            if (d >= 3.6 && d <= 5.5 && !(angle > -10.0 && angle < 95.0)) image.setPixel(x, y, 0xFF000000);
        }
    }
    // Head at the gap's upper end, pointing the way the arrow turns.
    Plaquer(image, 6, 0,
            {
                "##...",
                "###..",
                "####.",
                "###..",
                "##...",
            });
    return image;
}

QImage Aide() {
    return DepuisTexte({
        "................",
        "......####......",
        ".....##..##.....",
        "....##....##....",
        "..........##....",
        ".........##.....",
        "........##......",
        ".......##.......",
        ".......##.......",
        "................",
        ".......##.......",
        ".......##.......",
        "................",
        "................",
    });
}

QImage FrontMontant() {
    return DepuisTexte({
        "................",
        "................",
        ".......#######..",
        ".......#........",
        "......###.......",
        ".....#####......",
        "....###.###.....",
        ".......#........",
        ".......#........",
        ".......#........",
        ".......#........",
        "..######........",
        "................",
        "................",
    });
}

QImage FrontDescendant() {
    return DepuisTexte({
        "................",
        "................",
        "..######........",
        ".......#........",
        ".......#........",
        ".......#........",
        ".......#........",
        "....###.###.....",
        ".....#####......",
        "......###.......",
        ".......#........",
        ".......#######..",
        "................",
        "................",
    });
}

// Sweep modes: the marking above, the trace below (free running, or waiting for its trigger).
QImage Balayage(const char* marque, bool declenche) {
    QImage image(16, 14, QImage::Format_RGB32);
    image.fill(CouleurCle);
    const QString t = QString::fromLatin1(marque);
    // The marking is centred over the 16 columns, one row from the top.
    EcrireMini(image, (16 - LargeurMini(t) + 1) / 2, 1, t, 0xFF000000);
    // Triggered: a flat lead-in from column 1 to 4, then the sine from column 4. Free running: the
    // sine over the whole width.
    if (declenche) {
        LignePixels(image, 1, 10, 4, 10, 0xFF000000);
        Sinus(image, 4, 14, 10, 2.4, 9.0, 0.0, 0xFF000000);
    } else {
        Sinus(image, 1, 14, 10, 2.4, 9.0, 0.0, 0xFF000000);
    }
    return image;
}

QImage Auto() {
    return Balayage("AUTO", false);
}
QImage Declenche() {
    return Balayage("DECL", true);
}

// Centre the bar: a scale with its middle pointed at.
QImage Centre() {
    return DepuisTexte({
        "................",
        "................",
        "................",
        ".#............#.",
        ".##############.",
        ".#............#.",
        "................",
        ".......##.......",
        "......####......",
        ".....##..##.....",
        "....##....##....",
        "................",
        "................",
        "................",
    });
}

QImage Fermer() {
    return DepuisTexte({
        "................",
        "................",
        "................",
        "....##....##....",
        ".....##..##.....",
        "......####......",
        ".......##.......",
        "......####......",
        ".....##..##.....",
        "....##....##....",
        "................",
        "................",
        "................",
        "................",
    });
}

} // namespace

const std::vector<Dessin>& TousLesDessins() {
    // A function-local static, so the table is built once on the first call and the returned
    // reference stays valid for the rest of the program. Callers get the entries in the order
    // listed.
    static const std::vector<Dessin> dessins = {
        {"BIT11", Bit11},
        {"Couplage", Couplage},
        {"LOGO", Logo},
        {"marche", Marche},
        {"raz", Raz},
        {"aide", Aide},
        {"front_montant", FrontMontant},
        {"front_descendant", FrontDescendant},
        {"auto", Auto},
        {"declenche", Declenche},
        {"centre", Centre},
        {"fermer", Fermer},
        {"BIT1", ChiffresLCD},
        {"BIT2", FormesLCD},
        {"ULKALCD", LogoLCD},
        {"sinus", GlypheSinus},
        {"carre", GlypheCarre},
        {"triangle", GlypheTriangle},
        {"raz_petit", RazPetit},
        {"quitter", Quitter},
        {"copie", Copie},
        {"plein_ecran", PleinEcran},
        {"voltmetre", Voltmetre},
        {"chrono", Chrono},
        {"calculatrice", Calculatrice},
        {"editeur_exo", EditeurExo},
        {"editeur_seance", EditeurSeance},
        {"compacter", Compacter},
    };
    return dessins;
}

} // namespace artwork
