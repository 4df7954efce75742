// ulka-artwork: draws the pictures of the panels and writes them as PNG files into a folder.
//   ulka-artwork <folder> [--apercu <file.png>]
// With --apercu it also writes every picture side by side at four times their size, for review.

#include "Dessins.h"
#include "DessinsMesures.h"
#include "DessinsPetites.h"
#include "DessinsAccessoires.h"
#include "Pixels.h"

#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QStringList>
#include <cstdio>

namespace {

// Lays the pictures in one row at four times their size, 8 pixels apart, on a light grey sheet as
// tall as the tallest plus margins; two pictures 16 and 10 wide give 8 + 72 + 48 = 128. Each
// picture's top-left pixel is taken as its background, and every pixel equal to it becomes a fixed
// grey.
QImage Apercu(const std::vector<QImage>& images) {
    constexpr int echelle = 4, marge = 8;
    int largeur = marge, hauteur = 0;
    for (const QImage& i : images) {
        largeur += i.width() * echelle + marge;
        hauteur = std::max(hauteur, i.height() * echelle);
    }
    QImage feuille(largeur, hauteur + 2 * marge, QImage::Format_RGB32);
    feuille.fill(QColor(0xEF, 0xEF, 0xEF));
    QPainter p(&feuille);
    int x = marge;
    for (const QImage& i : images) {
        QImage vue = i.convertToFormat(QImage::Format_ARGB32);
        const QRgb cle = vue.pixel(0, 0);
        for (int y = 0; y < vue.height(); ++y)
            for (int xx = 0; xx < vue.width(); ++xx)
                if (vue.pixel(xx, y) == cle) vue.setPixel(xx, y, qRgb(0xC0, 0xC0, 0xC0));
        p.drawImage(QRect(x, marge, vue.width() * echelle, vue.height() * echelle), vue);
        x += vue.width() * echelle + marge;
    }
    return feuille;
}

} // namespace

int main(int argc, char** argv) {
    // The application must exist before any QPainter draws text.
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    // A first argument starting with '-' is refused, so an option can't be taken as the folder.
    if (args.size() < 2 || args[1].startsWith(QLatin1Char('-'))) {
        std::fprintf(stderr, "usage: ulka-artwork <dossier> [--apercu <fichier.png>]\n");
        return 2;
    }
    const QDir dossier(args[1]);
    if (!dossier.exists() && !QDir().mkpath(dossier.path())) {
        std::fprintf(stderr, "ulka-artwork: impossible de créer %s\n", qPrintable(dossier.path()));
        return 1;
    }
    std::vector<QImage> images;
    // Pictures from the four lists are drawn and written in this order, which is also their order
    // in the preview.
    std::vector<artwork::Dessin> dessins = artwork::TousLesDessins();
    dessins.insert(dessins.end(), artwork::DessinsMesures().begin(), artwork::DessinsMesures().end());
    dessins.insert(dessins.end(), artwork::DessinsPetites().begin(), artwork::DessinsPetites().end());
    const auto& accessoires = artwork::DessinsAccessoires();
    dessins.insert(dessins.end(), accessoires.begin(), accessoires.end());
    for (const auto& d : dessins) {
        const QImage image = d.dessiner();
        const QString chemin = dossier.filePath(QString::fromLatin1(d.nom) + QStringLiteral(".png"));
        // The first failed write ends the run with status 1; files already written stay.
        if (!image.save(chemin, "PNG")) {
            std::fprintf(stderr, "ulka-artwork: échec de l'écriture de %s\n", qPrintable(chemin));
            return 1;
        }
        std::printf("%s %dx%d\n", qPrintable(chemin), image.width(), image.height());
        images.push_back(image);
    }
    // indexOf gives -1 when the option is absent, and index 1 is always the folder, so a real
    // match is above 0; a following argument must name the file.
    const int i = static_cast<int>(args.indexOf(QStringLiteral("--apercu")));
    if (i > 0 && i + 1 < args.size() && !Apercu(images).save(args[i + 1], "PNG")) {
        std::fprintf(stderr, "ulka-artwork: échec de l'écriture de l'aperçu\n");
        return 1;
    }
    return 0;
}
