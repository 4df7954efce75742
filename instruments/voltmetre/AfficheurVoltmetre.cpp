/*
 * Composes the voltmeter's display picture in memory: a black 114 x 38 image with a grey and white
 * border, then either the logo when the bench is off or four digit cells cut from one strip
 * picture, the decimal point, the minus bar and the unit text in green. Both pictures are loaded
 * once through a function-local static and shared by every call.
 */
#include "AfficheurVoltmetre.h"

#include <QPainter>

namespace ulka {

namespace {

// Loaded once: the pictures are compiled into the program and never change.
struct ImagesVoltmetre {
    QImage chiffres{QStringLiteral(":/images/MINILCD.png")}; // ten 18 x 27 digits
    QImage logo{QStringLiteral(":/images/ULKAMLCD.png")};    // 72 x 27
};

const ImagesVoltmetre& Images() {
    static const ImagesVoltmetre images;
    return images;
}

// A digit cell's width is also its stride in the strip: digit 7 is cut from x = 18 * 7 = 126.
constexpr int Largeur = 114, Hauteur = 38, Cellule = 18, HauteurCellule = 27;

} // namespace

QImage ComposerVoltmetre(const AffichageVoltmetre& lecture, bool allume) {
    QImage im(Largeur, Hauteur, QImage::Format_RGB32);
    QPainter p(&im);
    p.fillRect(im.rect(), Qt::black);
    p.setPen(QColor(128, 128, 128));
    p.drawRect(0, 0, Largeur - 1, Hauteur - 1);
    p.setPen(Qt::white);
    p.drawLine(Largeur - 1, 1, Largeur - 1, Hauteur - 1);
    p.drawLine(Largeur - 1, Hauteur - 1, 1, Hauteur - 1);
    if (!allume) {
        p.drawImage(16, 5, Images().logo);
        return im;
    }
    const QColor vert(0, 255, 0);
    for (int i = 0; i < 4; ++i)
        p.drawImage(16 + Cellule * i, 5, Images().chiffres,
                    Cellule * lecture.chiffres[static_cast<std::size_t>(i)], 0, Cellule, HauteurCellule);
    // The point sits just left of digit cell `point`: point 1 gives x = 33, next to the second
    // cell, which starts at x = 34.
    p.fillRect(Cellule * lecture.point + 15, 30, 2, 2, vert);
    if (lecture.negatif) p.fillRect(6, 17, 8, 3, vert);
    QFont police(QStringLiteral("Arial"));
    police.setPointSize(9);
    p.setFont(police);
    p.setPen(vert);
    const QFontMetrics fm(police);
    p.drawText(89, 34 - fm.height() + fm.ascent(), lecture.unite);
    return im;
}

} // namespace ulka
