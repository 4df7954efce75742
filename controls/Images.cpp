/*
 * Makes panel pictures transparent: the loaded resource image is converted to ARGB32 and every
 * pixel equal to its top-left pixel is replaced by a given colour.
 */
#include "Images.h"

#include <QDebug>

namespace ulka {

QImage RemplacerCouleurCoin(QImage image, QColor fond) {
    if (image.isNull()) return image;
    // The conversion comes first so each scan line can be read as 32-bit QRgb values, and the
    // comparison with the corner includes alpha.
    image = image.convertToFormat(QImage::Format_ARGB32);
    const QRgb coin = image.pixel(0, 0);
    const QRgb remplacement = fond.rgba();
    for (int y = 0; y < image.height(); ++y) {
        auto* ligne = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (ligne[x] == coin) ligne[x] = remplacement;
    }
    return image;
}

QPixmap ImageTransparente(const QString& nom, QColor fond) {
    const QString chemin = QStringLiteral(":/images/%1.png").arg(nom);
    const QImage image(chemin);
    if (image.isNull()) {
        qWarning() << "Image introuvable :" << chemin;
        return {};
    }
    return QPixmap::fromImage(RemplacerCouleurCoin(image, fond));
}

} // namespace ulka
