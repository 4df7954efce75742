/*
 * Draws the stopwatch readout in two steps. FondChrono paints the frame, the separators and the
 * lit indicator labels for one running and alarm state. ComposerChrono copies such a background
 * and stamps the count's five digits on it, so a caller can keep the background and redraw only
 * the digits on each tick.
 */
#include "AfficheurChrono.h"

#include <QPainter>

#include <array>

namespace ulka {

namespace {

struct ImagesChrono {
    QImage chiffres{QStringLiteral(":/images/MINILCD.png")}; // ten 18 x 27 digits
    QImage voyants{QStringLiteral(":/images/CHRONO.png")};   // MARCHE, STOP, ALARME in 100 x 5
};

// Loaded on the first call and shared by every later one.
const ImagesChrono& Images() {
    static const ImagesChrono images;
    return images;
}

constexpr int Largeur = 133, Hauteur = 53;

} // namespace

QImage FondChrono(bool marche, bool alarme) {
    QImage im(Largeur, Hauteur, QImage::Format_RGB32);
    QPainter p(&im);
    p.fillRect(im.rect(), Qt::black);
    p.setPen(QColor(128, 128, 128));
    p.drawRect(0, 0, Largeur - 1, Hauteur - 1);
    p.setPen(Qt::white);
    p.drawLine(Largeur - 1, 1, Largeur - 1, Hauteur - 1);
    p.drawLine(Largeur - 1, Hauteur - 1, 1, Hauteur - 1);
    const QColor vert(0, 255, 0);
    p.setPen(vert);
    p.drawLine(50, 6, 48, 10);  // minute mark
    p.drawLine(100, 6, 98, 10); // second mark
    p.drawLine(103, 6, 101, 10);
    p.fillRect(48, 17, 4, 4, vert); // colon
    p.fillRect(48, 29, 4, 4, vert);
    p.fillRect(98, 34, 4, 4, vert); // decimal point
    const QImage& voyants = Images().voyants;
    if (marche)
        p.drawImage(7, 43, voyants, 0, 0, 29, 5);
    else
        p.drawImage(59, 43, voyants, 52, 0, 19, 5);
    if (alarme) p.drawImage(78, 43, voyants, 71, 0, 29, 5);
    return im;
}

QImage ComposerChrono(const QImage& fond, const ModeleChrono& chrono) {
    QImage im = fond;
    QPainter p(&im);
    const int m = chrono.Minutes(), s = chrono.Secondes();
    // For 7 min 42 s the digits are 0, 7, 4, 2 and then the tenth; digit d is cut from x = 18 × d
    // of the strip.
    const std::array<int, 5> chiffres{m / 10, m % 10, s / 10, s % 10, chrono.DixiemeSeul()};
    const std::array<int, 5> gauches{7, 25, 58, 76, 106};
    for (std::size_t i = 0; i < chiffres.size(); ++i)
        p.drawImage(gauches[i], 11, Images().chiffres, 18 * chiffres[i], 0, 18, 27);
    return im;
}

} // namespace ulka
