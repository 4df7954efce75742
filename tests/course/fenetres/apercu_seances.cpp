// ulka-apercu-seances: shows the session editor, the search window (after a search, its animation
// running) and the compaction window (half-way) on a small course folder, and writes each window to
// <dossier>/seances.png, recherche.png and compactage.png, for checking by eye.

#include "course/compact/CompactF.h"
#include "course/files/FichierExercice.h"
#include "course/recherche/AnimationRecherche.h"
#include "course/recherche/SearchF.h"
#include "course/seances/SeanceF.h"
#include "instruments/models/ModeCourant.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>

#include <cstdio>

using namespace ulka;

namespace {

// Writes one exercise file at chemin and creates its folder first. The file is encoded from a
// default bench whose SauveVoieA is set to voieA, with enonce as its statement. If the file cannot
// be opened, nothing is written and nothing is reported.
void Exo(const QString& chemin, const QString& enonce, int voieA) {
    QDir().mkpath(QFileInfo(chemin).path());
    Banc b;
    b.Connexion.SauveVoieA = voieA;
    QFile f(chemin);
    if (f.open(QIODevice::WriteOnly)) f.write(EncoderExercice(b, enonce));
}

// Runs five rounds of pending events so the window can lay itself out and repaint before grab()
// captures it. The capture is saved as an image at chemin, in the format given by its extension.
void Ecrire(QWidget* w, const QString& chemin) {
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    w->grab().save(chemin);
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: ulka-apercu-seances <dossier>\n");
        return 2;
    }
    const QString sortie = QString::fromLocal8Bit(argv[1]);
    // The course folder is temporary and is deleted when main returns, so only the images written
    // under sortie remain.
    QTemporaryDir dossier;
    const QString rep = dossier.path();
    Exo(rep + "/Redressement/Simple.exo", "Observer la tension redressée.", 0);
    Exo(rep + "/Redressement/Double.exo", "Comparer les deux montages.", 1);
    Exo(rep + "/Mesures/Periode.exo", "Mesurer la période du signal.", 1);
    Exo(rep + "/Mesures/Tension.exo", "Mesurer la tension continue.", 2);

    Seance seance;
    std::uint8_t mode = ModeLibre;
    bool veriFile = true;
    ServicesSeance s;
    // The scripted dialog always answers with all four exercises, so one click on the add button
    // puts the whole list into the session.
    s.dialogues.choisirExercices = [&](const QString&) {
        return QStringList{rep + "/Redressement/Simple.exo", rep + "/Redressement/Double.exo",
                           rep + "/Mesures/Periode.exo", rep + "/Mesures/Tension.exo"};
    };
    TSeanceF editeur(seance, rep, mode, veriFile, s);
    editeur.Ouvrir();
    editeur.AjouterBout->click();
    // Tension.exo is deleted after it was added. The check box is then clicked off and back on, so
    // the list is shown again, with the check on, after the file is gone.
    QFile::remove(rep + "/Mesures/Tension.exo");
    editeur.VerifierCheck->click();
    editeur.VerifierCheck->click();
    editeur.ExosListe->setCurrentRow(1);
    Ecrire(&editeur, sortie + "/seances.png");
    editeur.hide();

    ServicesRecherche r;
    TSearchF recherche(rep, mode, r);
    recherche.Preparer();
    recherche.show();
    recherche.GbfCheck->setChecked(true);
    recherche.TexteEd->setText("mesurer");
    recherche.RechercherBout->click();
    recherche.ResultatsListe->setCurrentRow(0);
    // Three animation steps run before the capture. The animation is then stopped and stepped
    // fourteen more times for a separate 400×240 capture.
    for (int i = 0; i < 3; ++i)
        recherche.Animation->Avancer();
    Ecrire(&recherche, sortie + "/recherche.png");
    recherche.Animation->Arreter();
    for (int i = 0; i < 14; ++i)
        recherche.Animation->Avancer();
    recherche.Animation->grab().scaled(400, 240).save(sortie + "/animation.png");
    recherche.hide();

    // The compaction itself is never run here. The title, labels and bars are set by hand to look
    // half-way: 1 of 3 sessions and 3 of 5 exercises.
    TCompactF compact(rep, {});
    compact.setWindowTitle(" Compactage des séances");
    compact.SeancesLab->setText("Séances compactées");
    compact.ExercicesLab->setText("Exercices compactés");
    compact.SeancesBarre->setRange(0, 3);
    compact.SeancesBarre->setValue(1);
    compact.ExercicesBarre->setRange(0, 5);
    compact.ExercicesBarre->setValue(3);
    compact.show();
    Ecrire(&compact, sortie + "/compactage.png");
    return 0;
}
