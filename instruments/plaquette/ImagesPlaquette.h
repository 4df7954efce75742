#pragma once
// The pictures of the rectifier board, loaded when the board is shown. A masked picture stands on a
// white ground with a mask that is white where the picture is opaque; the plain ones carry the key
// colour, replaced by the board's background when loaded.

#include <QColor>
#include <QImage>
#include <QPoint>

class QPainter;

namespace ulka {

struct ImageMasquee {
    QImage image, masque;
    bool isNull() const { return image.isNull(); }
};

struct ImagesPlaquette {
    QImage Transfo;              // 80 x 90, the transformer with its labels (plain copy)
    ImageMasquee Douille;        // BIT20 / BIT21, 34 x 34, red banana socket
    ImageMasquee DouilleRetour;  // its copy for the return terminal
    ImageMasquee Fiche;          // BIT22 / BIT23, 76 x 62, red banana plug on its lead
    ImageMasquee FicheRetour;    // its copy for the return terminal
    ImageMasquee Resistance;     // BIT24 / BIT25, 26 x 74
    QImage DiodeHorizontale;     // BIT26, 52 x 20 (plain copy)
    ImageMasquee Diode1, Diode2; // 50 x 50, lying along "\" and along "/"
    ImageMasquee Condensateur;   // BIT27 / BIT28, 34 x 64

    // Loads every picture from the resources; `fond` is the board's background.
    static ImagesPlaquette Charger(QColor fond);
};

// The return terminal's colours: black becomes grey (128, 128, 128), then pure red becomes black.
QImage Recolorer(QImage image);

// Draws a masked picture with its top-left corner at `coin`: the mask is ORed into the target, then the
// picture ANDed, so that only the picture's own pixels change. The target must be an RGB32 image.
void DessinerMasquee(QPainter& p, QPoint coin, const ImageMasquee& m);

} // namespace ulka
