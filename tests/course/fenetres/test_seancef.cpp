// The session editor driven through its real controls, with scripted dialogs and message boxes.

#include "course/files/FichierExercice.h"
#include "course/files/Seance.h"
#include "course/seances/SeanceF.h"
#include "instruments/models/ModeCourant.h"
#include "shell/messages/MessagesScriptes.h"
#include "tests/course/Outils.h"

#include <QCheckBox>
#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace ulka;

namespace {

// Holds a session editor over a temporary folder. Every service appends to journal, and each file
// dialog takes its answer from its own queue. An empty queue gives an empty answer, which the
// tests use as a cancelled dialog.
struct Editeur {
    QTemporaryDir dossier;
    QString rep = dossier.path();
    Seance seance;
    std::uint8_t mode = ModeLibre;
    bool veriFile = true;
    MessagesScriptes messages;
    QStringList journal; // services called, in order
    QList<QStringList> choix;
    QStringList ouvertures, enregistrements;
    std::unique_ptr<TSeanceF> f;

    Editeur() {
        ServicesSeance s;
        s.messages = &messages;
        s.sonFichier = [this] { journal << "IOSon"; };
        s.sonQuestion = [this] { journal << "ConfirmeSon"; };
        s.ouvrirAide = [this](const QString& sujet) { journal << "aide " + sujet; };
        s.preparerApercu = [this] { journal << "apercu"; };
        s.appliquerExercice = [this](const QString& c) {
            // Paths are logged relative to the course folder so the expected journal does not
            // depend on the temporary path.
            journal << "appliquer " + QDir(rep).relativeFilePath(c);
        };
        s.leverRestrictions = [this] { journal << "lever"; };
        s.fermerEnonce = [this] { journal << "fermer enonce"; };
        s.uniformiser = [this](const QString& c) {
            journal << "uniformiser " + QDir(rep).relativeFilePath(c);
        };
        // The folder the dialog starts in is logged, so a test can check where the next dialog
        // opens.
        s.dialogues.choisirExercices = [this](const QString& dossier) {
            journal << "dialogue " + dossier;
            return choix.isEmpty() ? QStringList() : choix.takeFirst();
        };
        s.dialogues.ouvrirSeance = [this](const QString&) {
            return ouvertures.isEmpty() ? QString() : ouvertures.takeFirst();
        };
        s.dialogues.enregistrerSeance = [this](const QString&) {
            return enregistrements.isEmpty() ? QString() : enregistrements.takeFirst();
        };
        f = std::make_unique<TSeanceF>(seance, rep, mode, veriFile, s);
    }

    // Writes an exercise with a default bench at a path relative to the course folder, creating
    // its folders, and returns the absolute path.
    QString Exo(const QString& relatif, const QString& enonce = QStringLiteral("Énoncé")) {
        const QString chemin = rep + "/" + relatif;
        QDir().mkpath(QFileInfo(chemin).path());
        test::Ecrire(chemin, EncoderExercice(Banc{}, enonce));
        return chemin;
    }
    // Returns the rows as displayed, including any "( fichier introuvable )" mark.
    QStringList Lignes() const {
        QStringList l;
        for (int i = 0; i < f->ExosListe->count(); ++i)
            l << f->ExosListe->item(i)->text();
        return l;
    }
    // Clicks the centre of the row on the viewport, so the selection changes through the list
    // widget's own mouse handling.
    void Cliquer(int ligne) {
        QListWidget* liste = f->ExosListe;
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {},
                          liste->visualItemRect(liste->item(ligne)).center());
    }
    // Queues the files as the next dialog answer, then clicks the add button.
    void Ajouter(const QStringList& fichiers) {
        choix << fichiers;
        QTest::mouseClick(f->AjouterBout, Qt::LeftButton);
    }
};

} // namespace

class TestSeanceF : public QObject {
    Q_OBJECT
  private slots:
    void OpeningStartsAnEmptyUnnamedSession() {
        Editeur e;
        // NbExos is set beforehand so the test can show that Ouvrir resets it to zero.
        e.seance.NbExos = 2;
        e.f->Ouvrir();
        QCOMPARE(e.mode, std::uint8_t(ModeEditeurSeance));
        QCOMPARE(e.f->windowTitle(),
                 QStringLiteral(" Editeur de séances d'exercices - SansNom.sea - Aucun exercice"));
        QCOMPARE(e.seance.NbExos, 0);
        QCOMPARE(e.seance.FichierSeance, e.rep + "/SansNom.sea");
        QVERIFY(e.f->VerifierCheck->isChecked());
        QVERIFY(e.journal.contains("fermer enonce"));
        for (QPushButton* b :
             {e.f->SupprimerBout, e.f->HautBout, e.f->BasBout, e.f->ApercuBout, e.f->UniformiserBout})
            QVERIFY(!b->isEnabled());
        QVERIFY(e.f->AjouterBout->isEnabled());
    }

    void AddMoveAndRemoveKeepTheSelectionOnTheEntry() {
        Editeur e;
        e.f->Ouvrir();
        // Direct.exo sits at the root of the course folder and appears without a folder prefix.
        const QString a = e.Exo("MaSeance/A.exo"), b = e.Exo("MaSeance/B.exo"), c = e.Exo("Direct.exo");
        e.Ajouter({a, b, c});
        QCOMPARE(e.Lignes(), (QStringList{"MaSeance/A.exo", "MaSeance/B.exo", "Direct.exo"}));
        QCOMPARE(e.f->windowTitle(),
                 QStringLiteral(" Editeur de séances d'exercices - SansNom.sea - 3 exercices"));
        QVERIFY(e.f->Modifie);
        QVERIFY(e.messages.boites.empty());
        // The dialog starts next time in the folder of the exercise added last.
        e.Ajouter({a});
        QCOMPARE(e.journal.filter("dialogue").last(), "dialogue " + e.rep);
        QCOMPARE(e.seance.NbExos, 3); // already there: nothing, and no message
        QVERIFY(e.messages.boites.empty());

        e.Cliquer(1);
        QVERIFY(e.f->HautBout->isEnabled());
        QTest::mouseClick(e.f->HautBout, Qt::LeftButton);
        QCOMPARE(e.Lignes(), (QStringList{"MaSeance/B.exo", "MaSeance/A.exo", "Direct.exo"}));
        QCOMPARE(e.f->ExosListe->currentRow(), 0);
        // Moving up from the first row changes nothing. Likewise, moving down from the last row
        // changes nothing further on.
        QTest::mouseClick(e.f->HautBout, Qt::LeftButton); // already first
        QCOMPARE(e.Lignes().first(), "MaSeance/B.exo");
        e.Cliquer(1);
        QTest::mouseClick(e.f->BasBout, Qt::LeftButton);
        QCOMPARE(e.Lignes(), (QStringList{"MaSeance/B.exo", "Direct.exo", "MaSeance/A.exo"}));
        QCOMPARE(e.f->ExosListe->currentRow(), 2);
        QTest::mouseClick(e.f->BasBout, Qt::LeftButton); // already last
        QCOMPARE(e.Lignes().last(), "MaSeance/A.exo");

        e.Cliquer(1);
        // After row 1 is removed, the selection stays on index 1, which now holds the entry that
        // followed it.
        QTest::mouseClick(e.f->SupprimerBout, Qt::LeftButton);
        QCOMPARE(e.Lignes(), (QStringList{"MaSeance/B.exo", "MaSeance/A.exo"}));
        QCOMPARE(e.f->ExosListe->currentRow(), 1);
        QTest::mouseClick(e.f->SupprimerBout, Qt::LeftButton); // the last: the selection goes up
        QCOMPARE(e.f->ExosListe->currentRow(), 0);
        QTest::mouseClick(e.f->SupprimerBout, Qt::LeftButton);
        QCOMPARE(e.Lignes(), QStringList());
        QCOMPARE(e.f->windowTitle(),
                 QStringLiteral(" Editeur de séances d'exercices - SansNom.sea - Aucun exercice"));
        QVERIFY(!e.f->SupprimerBout->isEnabled());
        QCOMPARE(e.seance.NbExos, 0);
    }

    // The file names are zero-padded, E00 to E51. After 49 are added, a batch of three fits only
    // E49, hitting the limit of 50. That gives a single warning and a single sound, and E50 and
    // E51 are not added.
    void FiftyIsTheMostAndARefusalStopsTheRest() {
        Editeur e;
        e.f->Ouvrir();
        QStringList fichiers;
        for (int i = 0; i < 52; ++i)
            fichiers << e.Exo(QStringLiteral("S/E%1.exo").arg(i, 2, 10, QLatin1Char('0')));
        e.Ajouter(fichiers.mid(0, 49));
        QCOMPARE(e.seance.NbExos, 49);
        e.Ajouter(fichiers.mid(49, 3));
        QCOMPARE(e.seance.NbExos, 50);
        QCOMPARE(e.Lignes().last(), "S/E49.exo");
        QCOMPARE(int(e.messages.boites.size()), 1);
        QCOMPARE(e.messages.boites[0].texte,
                 QStringLiteral("Une séance ne peut regrouper\nque 50 exercices au maximum."));
        QCOMPARE(e.messages.boites[0].genre, GenreMessage::Avertissement);
        QCOMPARE(e.journal.count("IOSon"), 1);
        QCOMPARE(e.f->windowTitle(),
                 QStringLiteral(" Editeur de séances d'exercices - SansNom.sea - 50 exercices"));
    }

    void RefusedFilesSayWhy() {
        Editeur e;
        e.f->Ouvrir();
        QTemporaryDir ailleurs;
        const QString dehors = ailleurs.path() + "/Dehors.exo";
        test::Ecrire(dehors, EncoderExercice(Banc{}, QString()));
        const QString texte = e.rep + "/Notes.txt";
        test::Ecrire(texte, "x");
        const QString bon = e.Exo("MaSeance/Bon.exo");
        // Bon is accepted. Dehors lies outside the course folder and is refused, and the refusal
        // also drops Apres, which came after it in the same batch.
        e.Ajouter({bon, dehors, e.Exo("MaSeance/Apres.exo")});
        QCOMPARE(e.seance.NbExos, 1); // the earlier file stays, the refusal stops the later one
        e.Ajouter({texte});
        e.Ajouter({e.rep + "/Absent.exo"});
        // The three refusals are outside the course folder, the wrong extension and a missing
        // file. Each one shows its own box and plays one file sound.
        QCOMPARE(int(e.messages.boites.size()), 3);
        QCOMPARE(e.messages.boites[0].texte,
                 "Le fichier exercice doit se situer dans\nun sous-répertoire de \"" + e.rep +
                     "/\".  \n\nPar exemple dans le répertoire :\n\"" + e.rep + "/MaSeance/\".");
        QCOMPARE(e.messages.boites[1].texte,
                 "Le fichier doit porter l'extension *.exo.\n\n( " + texte + " )");
        QCOMPARE(e.messages.boites[2].texte,
                 "Le fichier spécifié est introuvable.\n( " + e.rep + "/Absent.exo )");
        QCOMPARE(e.journal.count("IOSon"), 3);
    }

    void CheckingFilesMarksMissingOnesAndTheBoxRemovesTheMarks() {
        Editeur e;
        e.f->Ouvrir();
        const QString a = e.Exo("A.exo"), b = e.Exo("Sous/B.exo");
        e.Ajouter({a, b});
        QFile::remove(b);
        e.Cliquer(0);
        // With the check on, removing A leaves B, which is marked missing because its file was
        // deleted.
        QTest::mouseClick(e.f->SupprimerBout, Qt::LeftButton);
        QCOMPARE(e.Lignes(), QStringList{"Sous/B.exo   ( fichier introuvable )"});
        // Unchecking the box clears veriFile and removes the marks.
        QTest::mouseClick(e.f->VerifierCheck, Qt::LeftButton);
        QVERIFY(!e.veriFile);
        QCOMPARE(e.Lignes(), QStringList{"Sous/B.exo"});
        e.Cliquer(0);
        // Previewing a missing file shows the not-found box, and the preview service is never
        // called.
        QTest::mouseClick(e.f->ApercuBout, Qt::LeftButton);
        QCOMPARE(e.messages.boites.back().texte, "Le fichier spécifié est introuvable.\n( " + b + " )");
        QVERIFY(!e.journal.contains("apercu"));
    }

    void PreviewUniformiseAndHelpGoThroughTheirServices() {
        Editeur e;
        e.f->Ouvrir();
        e.Ajouter({e.Exo("S/Un.exo"), e.Exo("S/Deux.exo")});
        e.journal.clear();
        QListWidget* liste = e.f->ExosListe;
        e.Cliquer(1);
        QTest::mouseDClick(liste->viewport(), Qt::LeftButton, {},
                           liste->visualItemRect(liste->item(1)).center());
        QTest::mouseClick(e.f->UniformiserBout, Qt::LeftButton);
        e.Cliquer(0);
        QTest::mouseClick(e.f->ApercuBout, Qt::LeftButton);
        QTest::mouseClick(e.f->AideBout, Qt::LeftButton);
        // A single click logs nothing. The double-click previews and applies Deux, and Uniformiser
        // acts on the selected Deux. Clicking row 0 and then Aperçu previews and applies Un, and
        // help opens the SEABUILDER topic.
        QCOMPARE(e.journal, (QStringList{"apercu", "appliquer S/Deux.exo", "uniformiser S/Deux.exo", "apercu",
                                         "appliquer S/Un.exo", "aide SEABUILDER"}));
    }

    void SaveAsChecksFolderReplacementAndExtension() {
        Editeur e;
        e.f->Ouvrir();
        e.Ajouter({e.Exo("S/Un.exo"), e.Exo("Deux.exo")});
        QTemporaryDir ailleurs;
        test::Ecrire(e.rep + "/Existe.sea", "[General]\r\nNbExos=0\r\n");
        test::Ecrire(e.rep + "/Existe.txt", "texte");
        e.enregistrements << ailleurs.path() + "/Seance.sea" << e.rep + "/Existe.sea" << e.rep + "/Existe.txt"
                          << e.rep + "/Existe.sea";
        // These answers go, in order, to the following boxes. OK goes to the outside-folder
        // warning, and Non declines replacing Existe.sea. For Existe.txt, Oui is given to the
        // third box and OK to the extension warning. The last Oui goes to the replace question on
        // the fourth save.
        e.messages.reponses = {BoutonMessage::OK, BoutonMessage::Non, BoutonMessage::Oui, BoutonMessage::OK,
                               BoutonMessage::Oui};
        for (int i = 0; i < 3; ++i)
            QTest::mouseClick(e.f->EnregistrerSousBout, Qt::LeftButton);
        QCOMPARE(int(e.messages.boites.size()), 4);
        QCOMPARE(e.messages.boites[0].texte,
                 "Le fichier doit se situer dans le\ndossier \"" + e.rep + "/\".\n");
        QCOMPARE(e.messages.boites[1].texte, "Le fichier spécifié existe déjà,\n( " + e.rep +
                                                 "/Existe.sea )\n\nVoulez-vous le remplacer ?     ");
        QCOMPARE(e.messages.boites[1].boutons, ChoixBoutons::OuiNon);
        QCOMPARE(e.messages.boites[3].texte,
                 "Le fichier doit porter l'extension *.sea.\n\n( " + e.rep + "/Existe.txt )");
        QVERIFY(e.f->Modifie);
        // Existe.txt is left untouched, because the extension check stops the save.
        QCOMPARE(test::Contenu(e.rep + "/Existe.txt"), QByteArray("texte"));

        QTest::mouseClick(e.f->EnregistrerSousBout, Qt::LeftButton);
        QVERIFY(!e.f->Modifie);
        QCOMPARE(e.f->windowTitle(),
                 QStringLiteral(" Editeur de séances d'exercices - Existe.sea - 2 exercices"));
        Seance relue;
        QVERIFY(LireSeance(e.rep + "/Existe.sea", e.rep, relue));
        QCOMPARE(relue.NbExos, 2);
        QCOMPARE(relue.ExoChemins[0], e.rep + "/S/Un.exo");
        // On disk, the exercise path is stored relative to the course folder with a backslash.
        QVERIFY(test::Contenu(e.rep + "/Existe.sea").contains("Chemin=S\\Un.exo"));

        // Saving again goes to the same file without a dialog; then a new session, and open it back.
        e.Cliquer(0);
        QTest::mouseClick(e.f->BasBout, Qt::LeftButton);
        QTest::mouseClick(e.f->EnregistrerBout, Qt::LeftButton);
        QVERIFY(!e.f->Modifie);
        QTest::mouseClick(e.f->NouvelleBout, Qt::LeftButton);
        QCOMPARE(e.seance.NbExos, 0);
        e.ouvertures << e.rep + "/Existe.sea";
        QTest::mouseClick(e.f->OuvrirBout, Qt::LeftButton);
        QCOMPARE(e.Lignes(), (QStringList{"Deux.exo", "S/Un.exo"}));
        QCOMPARE(e.f->windowTitle(),
                 QStringLiteral(" Editeur de séances d'exercices - Existe.sea - 2 exercices"));
    }

    void OpeningRefusesOtherFoldersAndAsksBeforeLosingChanges() {
        Editeur e;
        e.f->Ouvrir();
        QTemporaryDir ailleurs;
        test::Ecrire(ailleurs.path() + "/Loin.sea", "[General]\r\nNbExos=0\r\n");
        test::Ecrire(e.rep + "/Ici.sea", "[General]\r\nNbExos=1\r\n[EXO1]\r\nChemin=S\\Un.exo\r\n");
        e.ouvertures << ailleurs.path() + "/Loin.sea";
        // A session outside the course folder is refused with the same folder message that Save As
        // gives.
        QTest::mouseClick(e.f->OuvrirBout, Qt::LeftButton);
        QCOMPARE(e.messages.boites.back().texte,
                 "Le fichier doit se situer dans le\ndossier \"" + e.rep + "/\".\n");

        e.Ajouter({e.Exo("S/Deux.exo")});
        e.messages.reponses = {BoutonMessage::Annuler};
        e.ouvertures << e.rep + "/Ici.sea";
        // The question about unsaved changes comes before the open dialog. After Annuler, the
        // queued Ici.sea is still unused, and the next click with Non opens it.
        QTest::mouseClick(e.f->OuvrirBout, Qt::LeftButton);
        QCOMPARE(e.messages.boites.back().texte,
                 "Le fichier courant a été modifié.\n( " + e.rep +
                     "/SansNom.sea )\n\nVoulez vous enregistrer les modifications ?");
        QCOMPARE(e.Lignes(), QStringList{"S/Deux.exo"}); // cancelled: kept
        e.messages.reponses = {BoutonMessage::Non};
        QTest::mouseClick(e.f->OuvrirBout, Qt::LeftButton);
        // S/Un.exo was never written, so the opened session shows it marked missing, and the newly
        // opened session counts as unmodified.
        QCOMPARE(e.Lignes(), QStringList{"S/Un.exo   ( fichier introuvable )"});
        QVERIFY(!e.f->Modifie);
    }

    void ClosingAsksAndCancelKeepsTheEditorOpen() {
        Editeur e;
        e.f->Ouvrir();
        e.Ajouter({e.Exo("S/Un.exo")});
        e.messages.reponses = {BoutonMessage::Annuler};
        QTest::mouseClick(e.f->FermerBout, Qt::LeftButton);
        QVERIFY(e.f->isVisible());
        QCOMPARE(e.mode, std::uint8_t(ModeEditeurSeance));
        // "Oui" with a save refused by the dialog (cancelled) keeps it open too.
        e.messages.reponses = {BoutonMessage::Oui};
        QTest::mouseClick(e.f->FermerBout, Qt::LeftButton);
        QVERIFY(e.f->isVisible());
        e.journal.clear();
        e.messages.reponses = {BoutonMessage::Non};
        QTest::mouseClick(e.f->FermerBout, Qt::LeftButton);
        QVERIFY(!e.f->isVisible());
        QCOMPARE(e.mode, std::uint8_t(ModeLibre));
        // Closing with Non plays the question sound first. It then lifts the restrictions, closes
        // the statement and returns to free mode.
        QCOMPARE(e.journal, (QStringList{"ConfirmeSon", "lever", "fermer enonce"}));
        QVERIFY(!e.f->Modifie);
    }
};

QTEST_MAIN(TestSeanceF)
#include "test_seancef.moc"
