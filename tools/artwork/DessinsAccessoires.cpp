#include "DessinsAccessoires.h"

#include "Pixels.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <numbers>

namespace artwork {

namespace {

constexpr QRgb Rouge = 0xFFFF0000; // pure red and black: the return terminal's copies swap them
constexpr QRgb Noir = 0xFF000000;

// A pixel counts as opaque from half coverage on, so antialiased edges never mix with the ground.
bool Opaque(QRgb c) {
    return qAlpha(c) >= 128;
}

QRgb SansAlpha(QRgb c) {
    const QRgb u = qUnpremultiply(c);
    return qRgb(qRed(u), qGreen(u), qBlue(u));
}

QImage Transparente(int w, int h) {
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// Opaque pixels as drawn, the rest in the key colour.
QImage SurCle(const QImage& dessin) {
    QImage image(dessin.size(), QImage::Format_RGB32);
    for (int y = 0; y < dessin.height(); ++y)
        for (int x = 0; x < dessin.width(); ++x) {
            const QRgb c = dessin.pixel(x, y);
            image.setPixel(x, y, Opaque(c) ? SansAlpha(c) : CouleurCle);
        }
    return image;
}

QFont Police(int pixels, bool gras = true) {
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(pixels);
    f.setBold(gras);
    return f;
}

QLinearGradient Cylindre(QPointF a, QPointF b, QColor sombre, QColor clair) {
    // Lit from the upper left: light a third of the way across, dark at both edges.
    QLinearGradient g(a, b);
    g.setColorAt(0.0, sombre);
    g.setColorAt(0.3, clair);
    g.setColorAt(1.0, sombre.darker(130));
    return g;
}

// ---- Dynamo ------------------------------------------------------------------------------------------

void Roue(QPainter& p, QPointF c) {
    // Tyre, rim, spokes, hub.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 30, 30));
    p.drawEllipse(c, 51, 51);
    p.setBrush(QColor(70, 70, 70));
    p.drawEllipse(c, 47, 47);
    p.setBrush(QColor(190, 192, 196));
    p.drawEllipse(c, 44, 44);
    p.setBrush(QColor(230, 232, 235, 0));
    p.setPen(QPen(QColor(120, 122, 126), 1));
    p.drawEllipse(c, 40, 40);
    // The inside of the wheel shows the panel: cleared back to transparent.
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(c, 39, 39);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.setPen(QPen(QColor(150, 152, 156), 1));
    for (int i = 0; i < 18; ++i) {
        const double a = i * 2 * std::numbers::pi / 18;
        const double b = a + 0.35; // spokes cross: each leaves the hub a little turned
        p.drawLine(QPointF(c.x() + 5 * std::cos(a), c.y() + 5 * std::sin(a)),
                   QPointF(c.x() + 40 * std::cos(b), c.y() + 40 * std::sin(b)));
    }
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(QColor(200, 200, 204));
    p.drawEllipse(c, 7, 7);
    p.setBrush(QColor(90, 90, 94));
    p.drawEllipse(c, 3, 3);
    // Tread marks on the tyre.
    p.setPen(QPen(QColor(90, 90, 90), 1));
    for (int i = 0; i < 48; ++i) {
        const double a = i * 2 * std::numbers::pi / 48;
        p.drawLine(QPointF(c.x() + 48.5 * std::cos(a), c.y() + 48.5 * std::sin(a)),
                   QPointF(c.x() + 50.5 * std::cos(a), c.y() + 50.5 * std::sin(a)));
    }
}

} // namespace

QImage RoueDynamo() {
    QImage d = Transparente(160, 107);
    QPainter p(&d);
    p.setRenderHint(QPainter::Antialiasing, true);
    const QPointF c(56, 54);

    // Fork blade, from above the picture down to the hub.
    p.setPen(QPen(QColor(40, 70, 150), 6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(84, -4), c);
    Roue(p, c);
    p.setPen(QPen(QColor(40, 70, 150), 6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(84, -4), QPointF(70, 26));

    // The bottle dynamo leans on the tyre, its roller touching the tread at 20 degrees above the axle.
    const double a = -20.0;
    p.save();
    p.translate(c);
    p.rotate(a);
    p.translate(51, 0); // tread
    // Roller: a short ridged cylinder.
    p.setPen(QPen(QColor(40, 40, 40), 1));
    p.setBrush(Cylindre({0, -6}, {0, 6}, QColor(120, 120, 120), QColor(235, 235, 235)));
    p.drawRect(QRectF(0, -6, 8, 12));
    p.setPen(QPen(QColor(70, 70, 70), 1));
    for (double x = 1.5; x < 8; x += 2)
        p.drawLine(QPointF(x, -6), QPointF(x, 6));
    // Body: a bottle, narrow at the roller, wide at the back.
    QPainterPath corps;
    corps.moveTo(8, -6);
    corps.lineTo(16, -11);
    corps.lineTo(44, -11);
    corps.quadTo(50, -11, 50, -5);
    corps.lineTo(50, 5);
    corps.quadTo(50, 11, 44, 11);
    corps.lineTo(16, 11);
    corps.lineTo(8, 6);
    corps.closeSubpath();
    p.setPen(QPen(QColor(30, 30, 30), 1));
    p.setBrush(Cylindre({0, -11}, {0, 11}, QColor(150, 150, 156), QColor(245, 245, 248)));
    p.drawPath(corps);
    p.setPen(QPen(QColor(90, 90, 96), 1));
    p.drawLine(QPointF(22, -11), QPointF(22, 11));
    // Terminal at the back.
    p.setBrush(QColor(200, 160, 40));
    p.setPen(QPen(QColor(60, 40, 0), 1));
    p.drawRect(QRectF(50, -3, 4, 6));
    p.restore();
    // Bracket from the fork blade to the dynamo's body.
    p.setPen(QPen(QColor(60, 60, 66), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(74, 16), QPointF(127, 16));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 60, 66));
    p.drawEllipse(QPointF(74, 16), 3, 3);

    // The output lead, down to the oscilloscope.
    const QPointF borne(c.x() + 105 * std::cos(a * std::numbers::pi / 180) + 2,
                        c.y() + 105 * std::sin(a * std::numbers::pi / 180) + 1);
    QPainterPath fil;
    fil.moveTo(borne);
    fil.cubicTo(borne + QPointF(8, 4), QPointF(150, 60), QPointF(140, 104));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(20, 20, 20), 3.5, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(fil);
    p.setPen(QPen(QColor(220, 30, 30), 1.8, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(fil);

    // Turning arrow round the wheel's upper left: the wheel is what one adjusts.
    p.setPen(QPen(QColor(0, 110, 0), 2.2, Qt::SolidLine, Qt::FlatCap));
    p.drawArc(QRectF(c.x() - 30, c.y() - 30, 60, 60), 100 * 16, 70 * 16);
    const double fin = 100 * std::numbers::pi / 180; // arrow head at the arc's start, turning clockwise
    const QPointF pointe(c.x() + 30 * std::cos(fin), c.y() - 30 * std::sin(fin));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 110, 0));
    p.drawPolygon(QPolygonF({pointe + QPointF(6, 0), pointe + QPointF(-2, -5), pointe + QPointF(-2, 5)}));
    p.end();
    return SurCle(d);
}

// ---- Batteries ---------------------------------------------------------------------------------------

namespace {

void PilePlate(QPainter& p) {
    // Flat 4.5 V battery in its rectangle (0, 0)-(74, 84): body from y 22, two brass strips on top.
    p.setPen(QPen(QColor(60, 50, 0), 1));
    p.setBrush(QColor(214, 170, 60));
    p.drawRect(QRectF(14, 6, 9, 17));  // short strip: +
    p.drawRect(QRectF(47, 1, 11, 22)); // long strip: -
    p.setPen(QPen(QColor(255, 240, 170), 1));
    p.drawLine(QPointF(16, 8), QPointF(16, 21));
    p.drawLine(QPointF(49, 3), QPointF(49, 21));
    p.setPen(QPen(QColor(30, 30, 30), 1));
    p.setBrush(Cylindre({1, 0}, {73, 0}, QColor(190, 60, 20), QColor(250, 140, 60)));
    p.drawRoundedRect(QRectF(1.5, 22.5, 71, 60.5), 3, 3);
    p.setBrush(QColor(250, 240, 210));
    p.drawRect(QRectF(8.5, 40.5, 57, 22));
    p.setFont(Police(15));
    p.setPen(QColor(20, 20, 20));
    p.drawText(QRectF(8, 40, 58, 22), Qt::AlignCenter, QStringLiteral("4,5 V"));
    p.setFont(Police(12));
    p.setPen(Qt::white);
    p.drawText(QRectF(10, 24, 18, 14), Qt::AlignCenter, QStringLiteral("+"));
    p.drawText(QRectF(44, 24, 18, 14), Qt::AlignCenter, QStringLiteral("–"));
}

void PileRonde(QPainter& p) {
    // Round 1.5 V cell in (77, 11)-(108, 84): the positive stud on top.
    p.setPen(QPen(QColor(40, 40, 40), 1));
    p.setBrush(Cylindre({85, 0}, {100, 0}, QColor(130, 130, 130), QColor(240, 240, 240)));
    p.drawRect(QRectF(87.5, 11.5, 10, 6));
    p.setBrush(Cylindre({77, 0}, {108, 0}, QColor(150, 90, 20), QColor(240, 170, 70)));
    p.drawRoundedRect(QRectF(77.5, 17.5, 30, 24), 2, 2);
    p.setBrush(Cylindre({77, 0}, {108, 0}, QColor(20, 20, 20), QColor(110, 110, 110)));
    p.drawRoundedRect(QRectF(77.5, 38.5, 30, 45), 2, 2);
    p.setPen(QColor(255, 255, 255));
    p.setFont(Police(10));
    p.drawText(QRectF(77, 52, 31, 14), Qt::AlignCenter, QStringLiteral("1,5V"));
    p.setPen(QColor(30, 20, 0));
    p.setFont(Police(12));
    p.drawText(QRectF(77, 19, 31, 16), Qt::AlignCenter, QStringLiteral("+"));
}

void Pile9V(QPainter& p) {
    // 9 V battery in (110, 20)-(150, 84): two snap terminals on top, round (+) and hexagonal (-).
    p.setPen(QPen(QColor(40, 40, 40), 1));
    p.setBrush(Cylindre({114, 0}, {124, 0}, QColor(120, 120, 120), QColor(235, 235, 235)));
    p.drawRect(QRectF(115.5, 21.5, 9, 9));
    p.drawPolygon(QPolygonF({QPointF(134, 20.5), QPointF(143, 20.5), QPointF(145.5, 25.5), QPointF(143, 30.5),
                             QPointF(134, 30.5), QPointF(131.5, 25.5)}));
    p.setBrush(Cylindre({110, 0}, {150, 0}, QColor(20, 60, 140), QColor(90, 150, 230)));
    p.drawRoundedRect(QRectF(110.5, 29.5, 39, 54), 3, 3);
    p.setBrush(QColor(250, 250, 250));
    p.drawRect(QRectF(114.5, 47.5, 31, 18));
    p.setPen(QColor(20, 20, 20));
    p.setFont(Police(14));
    p.drawText(QRectF(114, 47, 32, 19), Qt::AlignCenter, QStringLiteral("9 V"));
    p.setPen(Qt::white);
    p.setFont(Police(11));
    p.drawText(QRectF(111, 31, 18, 13), Qt::AlignCenter, QStringLiteral("+"));
    p.drawText(QRectF(131, 31, 18, 13), Qt::AlignCenter, QStringLiteral("–"));
}

} // namespace

QImage TroisPiles() {
    QImage d = Transparente(150, 84);
    QPainter p(&d);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    // Each picture is clipped to its rectangle: only that rectangle is ever copied.
    p.setClipRect(QRect(0, 0, 74, 84));
    PilePlate(p);
    p.setClipRect(QRect(77, 11, 31, 73));
    PileRonde(p);
    p.setClipRect(QRect(110, 20, 40, 64));
    Pile9V(p);
    p.end();
    return SurCle(d);
}

// ---- Rectifier board ---------------------------------------------------------------------------------

QImage Transfo() {
    QImage d = Transparente(80, 90);
    QPainter p(&d);
    p.setRenderHint(QPainter::Antialiasing, true);
    // Secondary leads, as thick as the board's wires, out to the right edge.
    p.fillRect(QRect(56, 14, 24, 3), Noir);
    p.fillRect(QRect(56, 74, 24, 3), Noir);
    // Housing.
    p.setPen(QPen(QColor(30, 30, 40), 1));
    p.setBrush(QColor(120, 140, 170));
    p.drawRoundedRect(QRectF(1.5, 1.5, 57, 86), 5, 5);
    p.setPen(QPen(QColor(200, 215, 235), 1));
    p.drawLine(QPointF(4, 3), QPointF(55, 3));
    p.drawLine(QPointF(3, 4), QPointF(3, 85));
    // Terminals of the secondary on the housing.
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(225, 190, 80));
    p.drawEllipse(QPointF(55, 15.5), 3.5, 3.5);
    p.drawEllipse(QPointF(55, 75.5), 3.5, 3.5);
    // The symbol on a light plate: two windings on an iron core.
    p.setBrush(QColor(245, 245, 240));
    p.setPen(QPen(QColor(60, 60, 70), 1));
    p.drawRect(QRectF(7.5, 14.5, 42, 50));
    p.setPen(QPen(QColor(160, 80, 20), 2));
    p.setBrush(Qt::NoBrush);
    for (int k = 0; k < 4; ++k) {
        p.drawArc(QRectF(13, 19 + 10 * k, 10, 10), -90 * 16, 180 * 16); // primary, bulging right
        p.drawArc(QRectF(34, 19 + 10 * k, 10, 10), 90 * 16, 180 * 16);  // secondary, bulging left
    }
    p.setPen(QPen(Qt::black, 1.5));
    p.drawLine(QPointF(27, 18), QPointF(27, 61));
    p.drawLine(QPointF(30, 18), QPointF(30, 61));
    // Secondary ends to the terminals.
    p.setPen(QPen(QColor(160, 80, 20), 1.5));
    p.drawPolyline(QPolygonF({QPointF(39, 19), QPointF(39, 15.5), QPointF(52, 15.5)}));
    p.drawPolyline(
        QPolygonF({QPointF(39, 59), QPointF(39, 66), QPointF(47, 66), QPointF(47, 75.5), QPointF(52, 75.5)}));
    // Primary: the mains lead.
    p.drawPolyline(QPolygonF({QPointF(18, 19), QPointF(18, 15.5), QPointF(11, 15.5)}));
    p.drawPolyline(QPolygonF({QPointF(18, 59), QPointF(18, 62.5), QPointF(11, 62.5)}));
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setPen(Qt::white);
    p.setFont(Police(11));
    p.drawText(QRectF(2, 66, 44, 12), Qt::AlignCenter, QStringLiteral("220 V"));
    p.setFont(Police(10));
    p.drawText(QRectF(2, 76, 44, 11), Qt::AlignCenter, QStringLiteral("~ 50 Hz"));
    p.setPen(QColor(20, 20, 30));
    p.setFont(Police(8));
    p.drawText(QRectF(2, 4, 56, 10), Qt::AlignCenter, QStringLiteral("TRANSFO"));
    p.end();
    return SurCle(d);
}

QImage Douille() {
    // Hard edges: the return terminal's copy swaps pure red for black and black for grey.
    QImage d = Transparente(34, 34);
    QPainter p(&d);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(Noir));
    p.drawEllipse(QRect(1, 1, 32, 32));
    p.setBrush(QColor(Rouge));
    p.drawEllipse(QRect(3, 3, 28, 28));
    p.setBrush(QColor(235, 235, 235)); // light catching the upper left of the insulating collar
    p.drawPie(QRect(6, 6, 22, 22), 100 * 16, 70 * 16);
    p.setBrush(QColor(Rouge));
    p.drawEllipse(QRect(8, 8, 18, 18));
    p.setBrush(QColor(200, 200, 200)); // metal sleeve
    p.drawEllipse(QRect(11, 11, 12, 12));
    p.setBrush(QColor(Noir)); // the hole
    p.drawEllipse(QRect(14, 14, 6, 6));
    p.end();
    return d;
}

QImage Fiche() {
    QImage d = Transparente(76, 62);
    QPainter p(&d);
    p.setRenderHint(QPainter::Antialiasing, false);
    // The lead leaves the plug towards the lower right and goes down, off the board.
    QPainterPath cordon;
    cordon.moveTo(22, 22);
    cordon.cubicTo(40, 30, 50, 40, 47, 62);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(Noir), 9, Qt::SolidLine, Qt::FlatCap));
    p.drawPath(cordon);
    p.setPen(QPen(QColor(Rouge), 5, Qt::SolidLine, Qt::FlatCap));
    p.drawPath(cordon);
    // The plug's body seen from above, on the socket.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(Noir));
    p.drawEllipse(QRect(3, 3, 29, 29));
    p.setBrush(QColor(Rouge));
    p.drawEllipse(QRect(5, 5, 25, 25));
    p.setBrush(QColor(235, 235, 235));
    p.drawPie(QRect(8, 8, 19, 19), 100 * 16, 70 * 16);
    p.setBrush(QColor(Rouge));
    p.drawEllipse(QRect(10, 10, 15, 15));
    p.setBrush(QColor(Noir)); // the stacking hole on top of the plug
    p.drawEllipse(QRect(14, 14, 7, 7));
    p.setBrush(QColor(200, 200, 200));
    p.drawEllipse(QRect(16, 16, 3, 3));
    p.end();
    return d;
}

QImage Resistance() {
    QImage d = Transparente(26, 74);
    QPainter p(&d);
    p.setRenderHint(QPainter::Antialiasing, true);
    // Leads, centred on the wire (x = 13).
    p.fillRect(QRect(12, 0, 3, 74), QColor(150, 150, 155));
    p.fillRect(QRect(12, 0, 1, 74), QColor(215, 215, 220));
    // Body.
    p.setPen(QPen(QColor(90, 60, 30), 1));
    p.setBrush(Cylindre({3, 0}, {23, 0}, QColor(170, 130, 80), QColor(240, 215, 160)));
    p.drawRoundedRect(QRectF(3.5, 12.5, 19, 49), 7, 5);
    // Colour bands: brown, black, red, gold (1 kΩ).
    const QColor bandes[] = {QColor(120, 60, 20), QColor(20, 20, 20), QColor(220, 20, 20),
                             QColor(200, 160, 40)};
    const int y[] = {20, 28, 36, 49};
    for (int i = 0; i < 4; ++i)
        p.fillRect(QRect(4, y[i], 18, 4), bandes[i]);
    p.end();
    return d;
}

namespace {

// A real diode along the x axis, centred on the origin, from -longueur to +longueur, cathode on +x.
void DiodeReelle(QPainter& p, double longueur) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 150, 155));
    p.drawRect(QRectF(-longueur, -1.5, 2 * longueur, 3));
    p.setBrush(QColor(215, 215, 220));
    p.drawRect(QRectF(-longueur, -1.5, 2 * longueur, 1));
    p.setPen(QPen(QColor(10, 10, 10), 1));
    p.setBrush(Cylindre({0, -5}, {0, 5}, QColor(15, 15, 15), QColor(110, 110, 110)));
    p.drawRoundedRect(QRectF(-11, -5, 22, 10), 2, 2);
    p.setPen(Qt::NoPen);
    p.setBrush(Cylindre({0, -5}, {0, 5}, QColor(150, 150, 150), QColor(245, 245, 245)));
    p.drawRect(QRectF(5, -5, 3.5, 10)); // the cathode ring
}

QImage DiodeDiagonale(double degres) {
    QImage d = Transparente(50, 50);
    QPainter p(&d);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.translate(25, 25);
    p.rotate(degres);
    DiodeReelle(p, 36);
    p.end();
    return d;
}

} // namespace

QImage DiodeCouchee() {
    QImage d = Transparente(52, 20);
    QPainter p(&d);
    // The board's wire on both sides (rows 9..11, as the wire at y = 20), then the component.
    p.fillRect(QRect(0, 9, 6, 3), Noir);
    p.fillRect(QRect(46, 9, 6, 3), Noir);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.translate(26, 10.5);
    p.save();
    p.setClipRect(QRectF(-20, -10, 40, 20));
    DiodeReelle(p, 20);
    p.restore();
    p.end();
    return SurCle(d);
}

QImage DiodeBaisse() {
    return DiodeDiagonale(45);
}

QImage DiodeMonte() {
    return DiodeDiagonale(-45);
}

QImage Condensateur() {
    QImage d = Transparente(34, 64);
    QPainter p(&d);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.fillRect(QRect(16, 0, 3, 64), QColor(150, 150, 155));
    p.fillRect(QRect(16, 0, 1, 64), QColor(215, 215, 220));
    // Aluminium can in a blue sleeve.
    p.setPen(QPen(QColor(10, 20, 60), 1));
    p.setBrush(Cylindre({4, 0}, {30, 0}, QColor(20, 50, 140), QColor(90, 140, 230)));
    p.drawRoundedRect(QRectF(4.5, 8.5, 25, 47), 4, 4);
    p.setBrush(Cylindre({4, 0}, {30, 0}, QColor(140, 140, 150), QColor(240, 240, 245)));
    p.drawRoundedRect(QRectF(5.5, 8.5, 23, 5), 2, 2);
    // Negative stripe on the lower part, pointing at the lower lead; + at the top.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 215, 240));
    p.drawRect(QRectF(21, 15, 5, 40));
    p.setPen(QPen(QColor(20, 40, 110), 1.5));
    for (int y : {22, 32, 42})
        p.drawLine(QPointF(22, y), QPointF(25, y));
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setPen(Qt::white);
    p.setFont(Police(12));
    p.drawText(QRectF(5, 14, 16, 14), Qt::AlignCenter, QStringLiteral("+"));
    p.setFont(Police(7, false));
    p.save();
    p.translate(15, 52);
    p.rotate(-90);
    p.drawText(QRectF(0, -6, 34, 11), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("470 µF"));
    p.restore();
    p.end();
    return d;
}

QImage SurBlanc(const QImage& dessin) {
    QImage image(dessin.size(), QImage::Format_RGB32);
    for (int y = 0; y < dessin.height(); ++y)
        for (int x = 0; x < dessin.width(); ++x) {
            const QRgb c = dessin.pixel(x, y);
            image.setPixel(x, y, Opaque(c) ? SansAlpha(c) : 0xFFFFFFFF);
        }
    return image;
}

QImage Masque(const QImage& dessin) {
    QImage image(dessin.size(), QImage::Format_RGB32);
    for (int y = 0; y < dessin.height(); ++y)
        for (int x = 0; x < dessin.width(); ++x)
            image.setPixel(x, y, Opaque(dessin.pixel(x, y)) ? 0xFFFFFFFF : 0xFF000000);
    return image;
}

const std::vector<Dessin>& DessinsAccessoires() {
    static const std::vector<Dessin> dessins = {
        {"dynamo", RoueDynamo},
        {"BIT12", TroisPiles},
        {"Transfo", Transfo},
        {"BIT20", [] { return SurBlanc(Douille()); }},
        {"BIT21", [] { return Masque(Douille()); }},
        {"BIT22", [] { return SurBlanc(Fiche()); }},
        {"BIT23", [] { return Masque(Fiche()); }},
        {"BIT24", [] { return SurBlanc(Resistance()); }},
        {"BIT25", [] { return Masque(Resistance()); }},
        {"BIT26", DiodeCouchee},
        {"Diode1", [] { return SurBlanc(DiodeBaisse()); }},
        {"Diode1M", [] { return Masque(DiodeBaisse()); }},
        {"Diode2", [] { return SurBlanc(DiodeMonte()); }},
        {"Diode2M", [] { return Masque(DiodeMonte()); }},
        {"BIT27", [] { return SurBlanc(Condensateur()); }},
        {"BIT28", [] { return Masque(Condensateur()); }},
    };
    return dessins;
}

} // namespace artwork
