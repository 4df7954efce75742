/*
 * Loads the board's pictures from resources as RGB32. It builds the return-terminal copies by
 * swapping colours and draws masked pictures with two raster operations. Everything works on RGB32
 * so that each scan line can be read as QRgb words.
 */
#include "ImagesPlaquette.h"

#include "controls/Images.h"

#include <QPainter>

namespace ulka {

namespace {

QImage Charger(const char* nom) {
    QImage image(QStringLiteral(":/images/%1.png").arg(QLatin1String(nom)));
    // A missing resource gives a null image, which stays null after conversion; DessinerMasquee
    // then draws nothing for it.
    return image.convertToFormat(QImage::Format_RGB32);
}

ImageMasquee ChargerMasquee(const char* nom, const char* masque) {
    return {Charger(nom), Charger(masque)};
}

void Remplacer(QImage& image, QRgb de, QRgb vers) {
    for (int y = 0; y < image.height(); ++y) {
        auto* ligne = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if ((ligne[x] & 0xFFFFFF) == (de & 0xFFFFFF)) ligne[x] = vers;
    }
}

} // namespace

QImage Recolorer(QImage image) {
    image = image.convertToFormat(QImage::Format_RGB32);
    // The order matters. If red became black first, that new black would then turn grey.
    Remplacer(image, qRgb(0, 0, 0), qRgb(128, 128, 128));
    Remplacer(image, qRgb(255, 0, 0), qRgb(0, 0, 0));
    return image;
}

ImagesPlaquette ImagesPlaquette::Charger(QColor fond) {
    ImagesPlaquette i;
    // A plain picture gets the board's background in place of its key colour and is converted to
    // RGB32 afterwards.
    i.Transfo = RemplacerCouleurCoin(ulka::Charger("Transfo"), fond).convertToFormat(QImage::Format_RGB32);
    i.Douille = ChargerMasquee("BIT20", "BIT21");
    // Only colours change, so the return copy keeps the same mask.
    i.DouilleRetour = {Recolorer(i.Douille.image), i.Douille.masque};
    i.Fiche = ChargerMasquee("BIT22", "BIT23");
    i.FicheRetour = {Recolorer(i.Fiche.image), i.Fiche.masque};
    i.Resistance = ChargerMasquee("BIT24", "BIT25");
    i.DiodeHorizontale =
        RemplacerCouleurCoin(ulka::Charger("BIT26"), fond).convertToFormat(QImage::Format_RGB32);
    i.Diode1 = ChargerMasquee("Diode1", "Diode1M");
    i.Diode2 = ChargerMasquee("Diode2", "Diode2M");
    i.Condensateur = ChargerMasquee("BIT27", "BIT28");
    return i;
}

void DessinerMasquee(QPainter& p, QPoint coin, const ImageMasquee& m) {
    if (m.isNull()) return;
    const QPainter::CompositionMode avant = p.compositionMode();
    // ORing the mask turns the target white wherever the picture is opaque. ANDing the picture on
    // its white ground then leaves the outside unchanged and writes the picture's pixels inside.
    p.setCompositionMode(QPainter::RasterOp_SourceOrDestination);
    p.drawImage(coin, m.masque);
    p.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
    p.drawImage(coin, m.image);
    // The previous mode is restored so that later drawing with the same painter is unaffected.
    p.setCompositionMode(avant);
}

} // namespace ulka
