// Preview of the starter course: for every exercise, the 800 x 600 desktop with its windows' frames,
// the statement and the oscilloscope screen as the engine draws it, and the screen at each answer's
// settings, and prints each answer with what the program shows. Writes PNGs into the folder given
// (default: apercu-cours).

#include "MesuresCours.h"
#include "course/depart/Dispositions.h"
#include "course/depart/SourceCours.h"
#include "course/files/Chemins.h"
#include "course/files/FichierExercice.h"
#include "engine/EcranOscillo.h"
#include "engine/Rafraichissement.h"

#include <QDir>
#include <QGuiApplication>
#include <QPainter>

#include <cstdio>

using namespace ulka;
using namespace ulka::test;

namespace {

// Screen at an answer's settings; unlike Mesurer, a refused setting does not stop it, and the
// settings after it are still applied.
QImage Ecran(Banc b, const QStringList& avec) {
    QString erreur;
    for (const QString& a : avec) {
        const qsizetype egal = a.indexOf(QLatin1Char('='));
        AppliquerReglage(b, a.left(egal).trimmed(), a.mid(egal + 1).trimmed(), erreur, true);
    }
    MettreEnService(b);
    EtatBanc& e = b.Etat;
    EcranOscillo ecran;
    ecran.CreerBitmaps();
    ecran.DessinerGraticule(e);
    // Starts at the same instant as the measurements, one 41 ms tick early, and draws 30 refreshes
    // of 41 ms.
    e.TempsCourant = 36000.0 - 0.041;
    for (int k = 0; k < 30; ++k) // slow sweeps and XY figures build up over several refreshes
        CalculerEtDessiner(e, ecran, 36000.0 + 0.041 * k);
    return ecran.BitmapEcran();
}

// Paints the desktop: the title band at the top, then each shown window with its caption bar and
// border, the statement inside the exercise window, and finally the scope screen.
QImage Bureau(const ExerciceCours& x, const Banc& b, const QImage& ecran) {
    QImage im(BureauL, BureauH, QImage::Format_RGB32);
    im.fill(QColor(58, 110, 165));
    QPainter p(&im);
    p.fillRect(0, 0, BureauL, HautBureauLibre - 1, QColor(212, 208, 200));
    p.drawText(8, 20, QStringLiteral("Ulka - Mode piloté - ") + x.contenu.titre);
    for (const FenetreMontree& f : FenetresMontrees(b)) {
        p.fillRect(f.cadre, QColor(212, 208, 200));
        p.fillRect(f.cadre.x(), f.cadre.y(), f.cadre.width(), CadreHaut - 2, QColor(10, 36, 106));
        p.setPen(Qt::white);
        p.drawText(f.cadre.x() + 4, f.cadre.y() + 16, f.nom);
        p.setPen(Qt::black);
        p.drawRect(f.cadre.adjusted(0, 0, -1, -1));
        if (f.enonce) {
            // The text area comes from the exercise window's saved position, 4 px narrower and 38
            // px shorter.
            const QRect texte(b.Positions.ExoX, b.Positions.ExoY, b.Positions.ExoW - 4,
                              b.Positions.ExoH - 38);
            p.fillRect(texte, QColor(255, 255, 235));
            QFont police = p.font();
            police.setPixelSize(11);
            p.setFont(police);
            p.drawText(texte.adjusted(2, 2, -2, -2), Qt::TextWordWrap, x.contenu.enonce);
        }
    }
    // Pasted last, inside the scope window's frame below its caption, so no frame covers it.
    p.drawImage(b.Positions.ScopeX + CadreL / 2 + 4, b.Positions.ScopeY + CadreHaut + 4, ecran);
    return im;
}

} // namespace

int main(int argc, char* argv[]) {
    // QPainter needs a GUI application for fonts and text, even on an offscreen image.
    QGuiApplication app(argc, argv);
    const QString sortie = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("apercu-cours");
    QDir().mkpath(sortie);
    std::vector<SeanceCours> cours;
    QString erreur;
    // Reads the course sources; an error is printed and the program exits with 1.
    if (!LireCours(QStringLiteral(ULKA_COURS_SOURCES), cours, erreur)) {
        std::fprintf(stderr, "%s\n", qPrintable(erreur));
        return 1;
    }
    for (const SeanceCours& s : cours)
        for (const ExerciceCours& x : s.exercices) {
            Banc b;
            QString enonce;
            // The bench comes from the generated exercise file, as the program would load it.
            ChargerExercice(CheminComplet(QStringLiteral(ULKA_COURS_GENERE), x.relatif), b, enonce);
            const QString base = sortie + "/" + s.dossier + "-" + QFileInfo(x.relatif).baseName();
            // The desktop shows the screen at the first answer's settings, or the plain bench when
            // there is no answer.
            const QStringList premier =
                x.contenu.reponses.empty() ? QStringList() : x.contenu.reponses[0].avec;
            Bureau(x, b, Ecran(b, premier)).save(base + ".png");
            int n = 0;
            std::printf("%s\n", qPrintable(base));
            for (const ReponseAttendue& r : x.contenu.reponses) {
                // One image per answer, numbered r1, r2 and so on after the desktop's base name.
                Ecran(b, r.avec).save(QStringLiteral("%1-r%2.png").arg(base).arg(++n));
                QString pourquoiPas;
                const auto m = Mesurer(b, r, pourquoiPas);
                // Expected text and value beside the measurement with its tolerance, or the reason
                // a setting was refused.
                std::printf(
                    "  r%d %s : attendu %s (%g), mesuré %s\n", n, qPrintable(r.question),
                    qPrintable(r.valeurTexte), r.valeur,
                    m ? qPrintable(
                            QStringLiteral("%1 ± %2").arg(m->valeur, 0, 'g', 5).arg(m->tolerance, 0, 'g', 3))
                      : qPrintable(pourquoiPas));
            }
        }
    return 0;
}
