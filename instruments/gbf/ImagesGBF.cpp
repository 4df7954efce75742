/*
 * Composes the generator's 137 x 54 readout image: a framed black screen with either the logo
 * alone or four digits, a decimal point, the unit text and the wave-shape symbol, all cut from
 * pictures loaded once.
 */
#include "ImagesGBF.h"

#include <QPainter>

#include <algorithm>

namespace ulka {

namespace {

// Loaded once: the pictures are compiled into the program and never change.
struct ImagesLecture {
    QImage chiffres{QStringLiteral(":/images/BIT1.png")}; // ten 25 x 35 digits
    QImage formes{QStringLiteral(":/images/BIT2.png")};   // three 13 x 6 wave symbols
    QImage logo{QStringLiteral(":/images/ULKALCD.png")};  // 100 x 35
};

const ImagesLecture& Images() {
    static const ImagesLecture images;
    return images;
}

} // namespace

QImage ComposerLecture(const LectureGBF& lecture, int typeWave, bool allume) {
    QImage im(137, 54, QImage::Format_RGB32);
    QPainter p(&im);
    p.fillRect(im.rect(), Qt::black);
    p.setPen(QColor(128, 128, 128));
    p.drawRect(0, 0, 136, 53);
    p.setPen(Qt::white);
    p.drawLine(136, 1, 136, 53);
    p.drawLine(136, 53, 1, 53);
    if (!allume) {
        // When switched off, the panel shows only the logo and nothing of the reading.
        p.drawImage(18, 10, Images().logo);
        return im;
    }
    const QImage& chiffres = Images().chiffres;
    for (int i = 0; i < 4; ++i)
        p.drawImage(5 + 25 * i, 13, chiffres, 25 * lecture.chiffres[static_cast<std::size_t>(i)], 0, 25, 35);
    const QColor vert(0, 255, 0);
    // The dot sits at the right edge of a digit: point 2 gives x 54, the end of the second digit,
    // which spans 30 to 54.
    p.fillRect(25 * lecture.point + 4, 45, 3, 3, vert);
    QFont police(QStringLiteral("Arial"));
    police.setPointSize(9);
    p.setFont(police);
    p.setPen(vert);
    const QFontMetrics fm(police);
    // Places the text so its bottom edge is at y 50: the top is 50 minus the font height, and the
    // baseline is one ascent lower.
    p.drawText(108, 50 - fm.height() + fm.ascent(), lecture.unite);
    const int forme = std::clamp(typeWave, 0, 2);
    p.drawImage(10 + 13 * forme, 4, Images().formes, 13 * forme, 0, 13, 6);
    return im;
}

} // namespace ulka
