// The exercise editor in the whole program: its 21 boxes acting at once on the windows, saving and
// opening exercises, the unsaved-changes question, and the editor's way in and out of the modes.

#include "../Outils.h"
#include "../pilote/BancCours.h"

#include "controls/SpinFleches.h"
#include "controls/TPotar.h"
#include "course/editeur/TBuildF.h"
#include "course/pilote/TExoF.h"
#include "course/pilote/TPiloteF.h"
#include "instruments/gbf/GBF.h"
#include "scope/ScopeF.h"
#include "shell/principal/MainF.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

using namespace ulka;
using namespace ulka::test;

namespace {

// ModeCourant is compared as a uint8_t, so the two modes are cast once here.
constexpr auto Construction = static_cast<std::uint8_t>(ModeConstruction);
constexpr auto Libre = static_cast<std::uint8_t>(ModeLibre);

// The fixture starts the whole program and waits for its first activation before any test step.
struct Editeur {
    ProgrammeCours p;
    Editeur() {
        p.app->Demarrer();
        QTRY_VERIFY(!p.c().PremiereActivationFlag);
    }
    TMainF& m() { return *p.app->MainF(); }
    TBuildF& e() { return *p.app->BuildF(); }
    TScopeF& scope() { return *p.app->ScopeF(); }
    TExoF& exo() { return *p.app->ExoF(); }
    void Ouvrir() { QTest::mouseClick(m().BuildBout, Qt::LeftButton); }
    // Types at the end of the statement on its tab and sends Return for each line break, so the
    // editor sees the same edits a user makes.
    void Taper(const QString& texte) {
        e().Classeur->setCurrentWidget(e().PageEnonce);
        e().EnonceMemo->moveCursor(QTextCursor::End);
        // The test keyboard types ASCII only; other characters arrive as an input method puts them.
        for (const QChar c : texte) {
            if (c == QLatin1Char('\n'))
                QTest::keyClick(e().EnonceMemo, Qt::Key_Return);
            else if (c.unicode() < 128)
                QTest::keyClicks(e().EnonceMemo, QString(c));
            else
                e().EnonceMemo->insertPlainText(QString(c));
        }
    }
    // Clicks box i on the materials tab near its left edge, at mid-height. Each click toggles the
    // box, so two clicks restore it.
    void Cocher(std::size_t i) {
        e().Classeur->setCurrentWidget(e().PageMateriel);
        QTest::mouseClick(e().Cases[i], Qt::LeftButton, {}, QPoint(6, e().Cases[i]->height() / 2));
    }
};

} // namespace

class TestEditeur : public QObject {
    Q_OBJECT
  private slots:
    // Opening the editor enters construction mode and starts a SansNom.exo exercise with every box
    // checked and nothing modified. The bench keeps what was set before.
    void OpeningStartsANewExerciseFromTheCurrentBench() {
        Editeur t;
        t.p.c().banc.Etat.BDTIndex = 9;
        t.m().VoieACombo->setCurrentIndex(SourceGBF);
        QVERIFY(t.m().BuildBout->isEnabled());
        t.Ouvrir();
        QVERIFY(t.e().isVisible());
        QCOMPARE(t.p.c().ModeCourant, Construction);
        QCOMPARE(t.e().size(), QSize(488, 268));
        const QString sansNom = t.p.Chemin(QStringLiteral("SansNom.exo"));
        QCOMPARE(t.e().windowTitle(), QStringLiteral("Editeur d'exercices - ") + sansNom);
        QCOMPARE(t.e().DernierChemin(), sansNom);
        QCOMPARE(t.e().Classeur->currentWidget(), t.e().PageMateriel);
        QCOMPARE(t.e().EnonceMemo->toPlainText(), QStringLiteral("Entrez l'énoncé de l'exercice ici"));
        QVERIFY(!t.e().Modifie());
        for (QCheckBox* c : t.e().Cases)
            QVERIFY(c->isChecked());
        // The statement window shows the construction text and refuses to close.
        QVERIFY(t.exo().isVisible());
        QCOMPARE(t.exo().windowTitle(), QStringLiteral(" Construction d'un exercice"));
        QVERIFY(t.exo().Memo->toPlainText().startsWith(QStringLiteral("Mode construction d'exercices")));
        QVERIFY(!t.exo().SuivantBout->isEnabled());
        // close() returns false, which shows the statement window refused the request.
        QVERIFY(!t.exo().close());
        // The bench stays as it was.
        QCOMPARE(t.p.c().banc.Etat.BDTIndex, 9);
        QVERIFY(t.p.app->GbfA()->isVisible());
        // The editor cannot be opened twice; the piloted mode asks to close it first.
        t.Ouvrir();
        // The statement keeps its default text, so the second click did not start another
        // exercise.
        QCOMPARE(t.e().EnonceMemo->toPlainText(), QStringLiteral("Entrez l'énoncé de l'exercice ici"));
    }

    // Box i takes its name and label from DescriptionsDrapeaux[i]. Unchecking it clears only flag
    // i and marks the exercise modified, and checking it again restores every flag.
    void EachOfTheTwentyOneBoxesIsItsOwnFlagAndActsAtOnce() {
        Editeur t;
        t.Ouvrir();
        for (std::size_t i = 0; i < Restrictions::NbDrapeaux; ++i) {
            const DescriptionDrapeau& d = DescriptionsDrapeaux[i];
            QCOMPARE(t.e().Cases[i]->objectName(),
                     QString::fromLatin1(d.nom.data(), qsizetype(d.nom.size())));
            QCOMPARE(t.e().Cases[i]->text(),
                     QString::fromUtf8(d.libelle.data(), qsizetype(d.libelle.size())));
            t.Cocher(i);
            Restrictions attendu;
            attendu[i] = false;
            QCOMPARE(t.p.c().banc.Droits, attendu);
            QVERIFY(t.e().Modifie());
            t.Cocher(i);
            QCOMPARE(t.p.c().banc.Droits, Restrictions{});
        }
        // A few locks seen in their windows at once.
        t.m().VoieACombo->setCurrentIndex(SourceGBF);
        // Finds a flag's index from its member pointer in Restrictions::Ordre, falling back to 0
        // if the pointer is absent.
        auto index = [](bool Restrictions::*champ) {
            for (std::size_t i = 0; i < Restrictions::NbDrapeaux; ++i)
                if (Restrictions::Ordre[i] == champ) return i;
            return std::size_t{0};
        };
        t.Cocher(index(&Restrictions::VAide));
        // Each lock acts on its windows as soon as its box is unchecked, with no other step.
        QVERIFY(!t.scope().AideBout->isVisible());
        QVERIFY(!t.p.app->GbfA()->AideBout->isVisible());
        QVERIFY(!t.m().AideBout->isEnabled());
        t.Cocher(index(&Restrictions::Vbdt));
        QVERIFY(!t.scope().BDTCom->isEnabled());
        t.Cocher(index(&Restrictions::VgbfAll));
        QVERIFY(!t.p.app->GbfA()->AmpliCom->isEnabled());
        QVERIFY(!t.p.app->GbfA()->AmpliSpin->isVisible());
        t.Cocher(index(&Restrictions::VConnect));
        QVERIFY(!t.m().VoieACombo->isEnabled());
        // "Aucune" and "Toutes" set every box without their handlers, then read them once.
        QTest::mouseClick(t.e().AucuneBout, Qt::LeftButton);
        for (std::size_t i = 0; i < Restrictions::NbDrapeaux; ++i)
            QVERIFY(!t.p.c().banc.Droits[i]);
        // The level control is disabled after "Aucune", which shows the windows read the flags
        // once every box is set.
        QVERIFY(!t.scope().LevelCom->isEnabled());
        QTest::mouseClick(t.e().ToutesBout, Qt::LeftButton);
        QCOMPARE(t.p.c().banc.Droits, Restrictions{});
        QTest::mouseClick(t.e().AucuneBout, Qt::LeftButton);
        // Closing lifts every lock: the help buttons come back.
        t.p.messages.reponses = {BoutonMessage::Non};
        QTest::mouseClick(t.e().FermerBout, Qt::LeftButton);
        QVERIFY(!t.e().isVisible());
        QCOMPARE(t.p.c().ModeCourant, Libre);
        QCOMPARE(t.p.c().banc.Droits, Restrictions{});
        for (QCheckBox* c : t.e().Cases)
            QVERIFY(c->isChecked());
        QVERIFY(t.scope().AideBout->isVisible());
        QVERIFY(t.p.app->GbfA()->AideBout->isVisible());
        QVERIFY(t.m().VoieACombo->isEnabled());
        QVERIFY(!t.exo().isVisible());
    }

    // The bench is set before opening, so the saved file carries it along with the boxes, the
    // statement and the window places set in the editor.
    void ASavedExerciseReadsBackEqualAndOpensAsSaved() {
        Editeur t;
        t.m().VoieBCombo->setCurrentIndex(SourceGBF);
        t.p.c().banc.GbfB.Um = 3300000;
        t.p.app->GbfB()->MiseAJour();
        t.p.c().banc.Etat.BDTIndex = 11;
        t.scope().AfficherReglages();
        t.Ouvrir();
        t.Cocher(4);  // Vbdtvar
        t.Cocher(10); // VEdition
        t.Cocher(19); // VDynamoAll
        t.e().EnonceMemo->clear();
        t.Taper(QStringLiteral("Mesurez l'amplitude.\nÉcrivez-la."));
        // These statement-window and scope places are what Positions holds in the saved file.
        t.exo().setGeometry(333, 122, 300, 200);
        t.scope().move(17, 95);

        // "SansNom.exo" does not exist yet: "Enregistrer" asks where.
        const QString chemin = t.p.Chemin(QStringLiteral("amplitude.exo"));
        t.p.choixEnregistrer = {t.p.Chemin(QStringLiteral("amplitude"))}; // the default extension is added
        QTest::mouseClick(t.e().EnregistrerBout, Qt::LeftButton);
        // The count of save dialogs stays at 1 from here on, which shows the in-place save below
        // opens no dialog.
        QCOMPARE(t.p.dialoguesEnregistrer, 1);
        QVERIFY(QFile::exists(chemin));
        QVERIFY(!t.e().Modifie());
        QCOMPARE(t.e().FichierExo(), chemin);
        QCOMPARE(t.e().windowTitle(), QStringLiteral("Editeur d'exercices - ") + chemin);
        QCOMPARE(t.e().DernierChemin(), chemin);

        Banc lu;
        QString enonce;
        QVERIFY(ChargerExercice(chemin, lu, enonce).ok());
        QCOMPARE(enonce, QStringLiteral("Mesurez l'amplitude.\nÉcrivez-la."));
        Restrictions attendu;
        attendu.Vbdtvar = attendu.VEdition = attendu.VDynamoAll = false;
        QCOMPARE(lu.Droits, attendu);
        QCOMPARE(lu.Positions.ExoX, 333);
        QCOMPARE(lu.Positions.ExoW, 300);
        QCOMPARE(lu.Positions.ExoH, 200);
        QCOMPARE(lu.Positions.ScopeX, 17);
        QCOMPARE(lu.Connexion.SauveVoieB, static_cast<int>(SourceGBF));
        QCOMPARE(lu.GbfB.Um, 3300000);
        QCOMPARE(lu.Etat.BDTIndex, 11);
        // The image of the file read back equals the image of the live bench and statement, so
        // nothing saved differs from what is shown.
        QCOMPARE(Image(lu, enonce), Image(t.p.c().banc, t.e().EnonceMemo->toPlainText()));

        // "Enregistrer" again writes in place, without a dialog.
        t.Taper(QStringLiteral("!"));
        // Typing one character marks the just-saved exercise modified again.
        QVERIFY(t.e().Modifie());
        QTest::mouseClick(t.e().EnregistrerBout, Qt::LeftButton);
        QCOMPARE(t.p.dialoguesEnregistrer, 1);
        QVERIFY(!t.e().Modifie());

        // A new exercise, then the saved one opened: boxes, statement, caption as saved, nothing modified.
        QTest::mouseClick(t.e().NouveauBout, Qt::LeftButton);
        QCOMPARE(t.p.c().banc.Droits, Restrictions{});
        t.m().VoieBCombo->setCurrentIndex(SourceRien);
        t.p.choixOuvrir = {chemin};
        QTest::mouseClick(t.e().OuvrirBout, Qt::LeftButton);
        // The "!" is there, so the in-place save wrote the latest text.
        QCOMPARE(t.e().EnonceMemo->toPlainText(), QStringLiteral("Mesurez l'amplitude.\nÉcrivez-la.!"));
        for (std::size_t i = 0; i < Restrictions::NbDrapeaux; ++i)
            QCOMPARE(t.e().Cases[i]->isChecked(), attendu[i]);
        QCOMPARE(t.p.c().banc.Droits, attendu);
        QVERIFY(!t.e().Modifie());
        QCOMPARE(t.e().windowTitle(), QStringLiteral("Editeur d'exercices - ") + chemin);
        QVERIFY(t.p.app->GbfB()->isVisible());
        // An amplitude of 3300000 shows as 3300 on GBF B's amplitude control.
        QCOMPARE(t.p.app->GbfB()->AmpliCom->Position(), 3300);
        QVERIFY(!t.m().CopieBout->isEnabled()); // VEdition, in force while the editor is open
        // The editor keeps its own place and the construction text stays in the statement window.
        QCOMPARE(t.exo().windowTitle(), QStringLiteral(" Construction d'un exercice"));
        QCOMPARE(t.exo().geometry(), QRect(333, 122, 300, 200));
        QVERIFY(t.p.messages.boites.empty());
    }

    // Bench changes leave the exercise unmodified; only the editor's own fields count.
    void UnsavedChangesAreNeverLostWithoutTheQuestion() {
        Editeur t;
        t.Ouvrir();
        // Changes on the bench do not count.
        QTest::mouseClick(t.scope().BDTSpin, Qt::LeftButton, {}, QPoint(7, 17));
        QVERIFY(!t.e().Modifie());
        QTest::mouseClick(t.e().FermerBout, Qt::LeftButton);
        QVERIFY(!t.e().isVisible());
        QVERIFY(t.p.messages.boites.empty());

        t.Ouvrir();
        t.Taper(QStringLiteral("x"));
        QVERIFY(t.e().Modifie());
        // "Annuler" keeps the window; the question names the file.
        t.p.messages.reponses = {BoutonMessage::Annuler};
        QTest::mouseClick(t.e().FermerBout, Qt::LeftButton);
        QVERIFY(t.e().isVisible());
        QCOMPARE(t.p.c().ModeCourant, Construction);
        QCOMPARE(t.p.DerniereBoite()->genre, GenreMessage::Avertissement);
        QCOMPARE(t.p.DerniereBoite()->boutons, ChoixBoutons::OuiNonAnnuler);
        QCOMPARE(t.p.DerniereBoite()->texte,
                 QStringLiteral("Le fichier courant a été modifié.\n( ") +
                     t.p.Chemin(QStringLiteral("SansNom.exo")) +
                     QStringLiteral(" )\n\nVoulez vous enregistrer les modifications ?"));
        // One warning sound, numbered 3, goes with the question.
        QCOMPARE(t.p.sons.numeros, QList<int>{3});
        // "Oui" with the save dialog cancelled: nothing was saved, the exercise stays open.
        t.p.messages.reponses = {BoutonMessage::Oui};
        QTest::mouseClick(t.e().FermerBout, Qt::LeftButton);
        // One save dialog was shown, yet nothing was saved, so the editor stays open.
        QCOMPARE(t.p.dialoguesEnregistrer, 1);
        QVERIFY(t.e().isVisible());
        // The piloted mode asks the editor to close first; "Annuler" keeps everything.
        t.p.messages.reponses = {BoutonMessage::Annuler};
        // ModeMenu opens the piloted mode only after the editor agrees to close.
        t.m().ModeMenu->trigger();
        QVERIFY(t.e().isVisible());
        QVERIFY(!t.p.app->PiloteF()->isVisible());
        // "Oui" with a file chosen saves, then the editor closes and the mode dialog opens.
        const QString chemin = t.p.Chemin(QStringLiteral("garde.exo"));
        t.p.messages.reponses = {BoutonMessage::Oui};
        t.p.choixEnregistrer = {chemin};
        t.m().ModeMenu->trigger();
        QVERIFY(QFile::exists(chemin));
        QVERIFY(!t.e().isVisible());
        QCOMPARE(t.p.c().ModeCourant, Libre);
        QVERIFY(t.p.app->PiloteF()->isVisible());
        Banc lu;
        QString enonce;
        QVERIFY(ChargerExercice(chemin, lu, enonce).ok());
        // The typed "x" follows the default text, so the saved statement is the editor's text at
        // the moment it closed.
        QCOMPARE(enonce, QStringLiteral("Entrez l'énoncé de l'exercice icix"));
    }

    void FileChoicesThatCannotBeUsedAreRefusedWithAWarning() {
        Editeur t;
        // Writes an exercise file with SensAIndex 2 and the statement "Ancien". Its bytes are kept
        // to show later that no write touched it.
        const QString existant = t.p.Exercice(
            QStringLiteral("existant.exo"), [](Banc& b) { b.Etat.SensAIndex = 2; }, QStringLiteral("Ancien"));
        const QByteArray avant = Contenu(existant);
        t.Ouvrir();
        t.Taper(QStringLiteral("y"));
        // Save as over an existing file, answered "Non": nothing written.
        t.p.choixEnregistrer = {existant};
        // Answering "Non" to replacing the existing file leaves it byte for byte as it was, and
        // the exercise stays modified.
        t.p.messages.reponses = {BoutonMessage::Non};
        QTest::mouseClick(t.e().EnregistrerSousBout, Qt::LeftButton);
        QCOMPARE(t.p.DerniereBoite()->boutons, ChoixBoutons::OuiNon);
        QVERIFY(t.p.DerniereBoite()->texte.endsWith(QStringLiteral("Voulez-vous le remplacer ?     ")));
        QCOMPARE(Contenu(existant), avant);
        QVERIFY(t.e().Modifie());
        // Another extension: the warning even after "Non", nothing written.
        const QString texte = t.p.Chemin(QStringLiteral("notes.txt"));
        QVERIFY(Ecrire(texte, "notes"));
        t.p.choixEnregistrer = {texte};
        t.p.messages.reponses = {BoutonMessage::Non};
        // Sounds are cleared so the list holds only this attempt's sounds: 3 then 1, for two boxes
        // in turn.
        t.p.sons.Vider();
        QTest::mouseClick(t.e().EnregistrerSousBout, Qt::LeftButton);
        QCOMPARE(t.p.DerniereBoite()->texte,
                 QStringLiteral("Le fichier doit porter l'extension *.exo.\n\n( ") + texte +
                     QStringLiteral(" )"));
        QCOMPARE(t.p.sons.numeros, (QList<int>{3, 1}));
        QCOMPARE(Contenu(texte), QByteArray("notes"));
        // Opening: a missing file, then a broken one; the bench and the exercise stay.
        t.p.messages.reponses = {BoutonMessage::Non, BoutonMessage::OK, BoutonMessage::Non,
                                 BoutonMessage::OK};
        t.p.choixOuvrir = {t.p.Chemin(QStringLiteral("absent.exo"))};
        QTest::mouseClick(t.e().OuvrirBout, Qt::LeftButton);
        QCOMPARE(t.p.DerniereBoite()->texte, QStringLiteral("Le fichier spécifié est introuvable.\n( ") +
                                                 t.p.Chemin(QStringLiteral("absent.exo")) +
                                                 QStringLiteral(" )"));
        const QString casse = t.p.Chemin(QStringLiteral("casse.exo"));
        // Writes a seven-byte file that ChargerExercice cannot read as a whole exercise.
        QVERIFY(Ecrire(casse, QByteArray("EXO \x05\x00\x00", 7)));
        // Takes an image of the bench before the failed opening, to compare after it.
        const QByteArray banc = Image(t.p.c().banc);
        t.p.choixOuvrir = {casse};
        QTest::mouseClick(t.e().OuvrirBout, Qt::LeftButton);
        QVERIFY2(t.p.DerniereBoite()->texte.contains(casse), qPrintable(t.p.DerniereBoite()->texte));
        QCOMPARE(Image(t.p.c().banc), banc);
        // The editor still holds SansNom.exo, so the failed opening changed neither the file name
        // nor the bench.
        QCOMPARE(t.e().FichierExo(), t.p.Chemin(QStringLiteral("SansNom.exo")));
        // The search window's entry point opens a chosen file.
        t.p.messages.reponses = {BoutonMessage::Non};
        QVERIFY(t.e().Modifier(existant));
        QCOMPARE(t.e().EnonceMemo->toPlainText(), QStringLiteral("Ancien"));
        QCOMPARE(t.p.c().banc.Etat.SensAIndex, 2);
        // The loaded setting reaches the scope's sensitivity box as well as the bench.
        QCOMPARE(t.scope().SensACombo->currentIndex(), 2);
        QVERIFY(!t.e().Modifie());
        QTest::mouseClick(t.e().AideBout, Qt::LeftButton);
        // The help button asks the help system for the EXOBUILDER topic.
        QCOMPARE(t.p.aide.demandes, QStringList{QStringLiteral("EXOBUILDER")});
    }

    // Closing the main window with an unsaved exercise asks first. "Annuler" stops the quit and
    // keeps both windows, while "Non" quits without saving and hides the editor.
    void QuittingWithAnUnsavedExerciseAsksFirst() {
        Editeur t;
        t.Ouvrir();
        t.Taper(QStringLiteral("q"));
        t.p.messages.reponses = {BoutonMessage::Annuler};
        QVERIFY(!t.m().close());
        QVERIFY(!t.p.c().QuitteFlag);
        QVERIFY(t.e().isVisible());
        QVERIFY(t.m().isVisible());
        t.p.messages.reponses = {BoutonMessage::Non};
        QVERIFY(t.m().close());
        QVERIFY(t.p.c().QuitteFlag);
        QVERIFY(!t.e().isVisible());
    }

    // Minimising, restoring, hiding and showing the editor keep the bench, the unsaved state, the
    // statement, the boxes and construction mode.
    void MinimisingAndRestoringTheEditorChangesNothing() {
        Editeur t;
        t.Ouvrir();
        t.Cocher(0);
        t.Taper(QStringLiteral("z"));
        const QByteArray banc = Image(t.p.c().banc);
        t.e().showMinimized();
        t.e().showNormal();
        t.e().hide();
        t.e().show();
        QCOMPARE(Image(t.p.c().banc), banc);
        QVERIFY(t.e().Modifie());
        QVERIFY(t.e().EnonceMemo->toPlainText().endsWith(QLatin1Char('z')));
        QVERIFY(!t.e().Cases[0]->isChecked());
        QCOMPARE(t.p.c().ModeCourant, Construction);
    }
};

QTEST_MAIN(TestEditeur)
#include "test_editeur.moc"
