// Piloted mode in the whole program: the mode dialog, the statement window walking a session, the
// locks of each exercise in the right window, the password, and the way back to the free mode.

#include "BancCours.h"

#include "controls/SpinFleches.h"
#include "controls/TPotar.h"
#include "course/pilote/Pilotage.h"
#include "course/pilote/TExoF.h"
#include "course/pilote/TPiloteF.h"
#include "instruments/gbf/GBF.h"
#include "scope/ScopeF.h"
#include "shell/principal/MainF.h"
#include "shell/utilitaires/Constantes.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace ulka;
using namespace ulka::test;

namespace {

// Typed as uint8_t so QCOMPARE sees the same type as ModeCourant.
constexpr auto Pilote = static_cast<std::uint8_t>(ModePilote);
constexpr auto Libre = static_cast<std::uint8_t>(ModeLibre);

// Three exercises, each with its own connections, settings and locks.
struct SeanceTrois {
    ProgrammeCours p;
    QString ex1, ex2, ex3;

    // The optional prefs reach the stored preferences before start, which is how the protected
    // test turns the password on.
    explicit SeanceTrois(const std::function<void(Preferences&)>& prefs = {}) : p(prefs) {
        ex1 = p.Exercice(
            QStringLiteral("un.exo"),
            [](Banc& b) {
                b.Connexion.SauveVoieA = SourceGBF;
                // The tests expect the generator's amplitude knob at 2500 for this value, and at
                // 1200 for 1200000 in exercise 2.
                b.GbfA.Um = 2500000;
                b.Etat.BDTIndex = 5;
                b.Droits.Vbdt = false;
            },
            QStringLiteral("Mesurez la période du signal.\nDonnez-la en millisecondes."));
        ex2 = p.Exercice(
            QStringLiteral("Sous/deux.exo"),
            [](Banc& b) {
                b.Connexion.SauveVoieB = SourceGBF;
                b.GbfB.Um = 1200000;
                b.Etat.SensBIndex = 7;
                b.Droits.VgbfAll = false;
                b.Droits.VAide = false;
                // These positions are expected to become the statement window's geometry,
                // 410,90,300,200.
                b.Positions.ExoX = 410;
                b.Positions.ExoY = 90;
                b.Positions.ExoW = 300;
                b.Positions.ExoH = 200;
            },
            QStringLiteral("Réglez la voie B."));
        ex3 = p.Exercice(
            QStringLiteral("trois.exo"),
            [](Banc& b) {
                b.Connexion.SauveVoieA = SourceGBF;
                b.Connexion.SauveVoieB = SourceGBF;
                b.Etat.TriggerLevel = -40;
                b.Droits.Vlevel = false;
                // Locking the connections is expected to disable the channel A source box on the
                // main window.
                b.Droits.VConnect = false;
            },
            QStringLiteral("Déclenchez sur la voie A."));
        p.Session(QStringLiteral("optique.sea"), {ex1, ex2, ex3});
        p.app->Demarrer();
    }

    TMainF& m() { return *p.app->MainF(); }
    TScopeF& scope() { return *p.app->ScopeF(); }
    TExoF& exo() { return *p.app->ExoF(); }
    TPiloteF& dialogue() { return *p.app->PiloteF(); }

    // Chooses the session in the dialog by a click and starts it with the button.
    void Commencer(const QString& nom) {
        QListWidget* liste = dialogue().SeancesListe;
        const QList<QListWidgetItem*> items = liste->findItems(nom, Qt::MatchExactly);
        QVERIFY(!items.isEmpty());
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {},
                          liste->visualItemRect(items.front()).center());
        QVERIFY(dialogue().CommencerBout->isEnabled());
        QTest::mouseClick(dialogue().CommencerBout, Qt::LeftButton);
    }
};

} // namespace

class TestPilote : public QObject {
    Q_OBJECT
  private slots:
    void ASessionOfThreeIsWalkedForwardAndBack() {
        SeanceTrois s;
        // Waits through the event loop until first activation is over, so the menu command below
        // acts on a fully started program.
        QTRY_VERIFY(!s.p.c().PremiereActivationFlag);
        s.m().ModeMenu->trigger();
        QVERIFY(s.dialogue().isVisible());
        QCOMPARE(s.dialogue().SeancesListe->count(), 1);
        // Without protection the dialog lists the one session, hides the password box and keeps
        // the start button off until a selection.
        QVERIFY(!s.dialogue().CommencerBout->isEnabled());
        QVERIFY(s.dialogue().MotDePasseEd->isHidden());
        s.Commencer(QStringLiteral("optique.sea"));
        QVERIFY(!s.dialogue().isVisible());
        QCOMPARE(s.p.c().ModeCourant, Pilote);
        // In piloted mode the main title gains the mode and the session name, and the editor
        // button is hidden.
        QCOMPARE(s.m().windowTitle(), TitrePrincipal() + QStringLiteral(" - Mode piloté -  optique.sea"));
        QVERIFY(s.m().BuildBout->isHidden());

        // Exercise 1: generator on A, time base 5 locked.
        QVERIFY(s.exo().isVisible());
        QCOMPARE(s.exo().windowTitle(), QStringLiteral(" Exercice 1 sur 3"));
        QCOMPARE(s.exo().Memo->toPlainText(),
                 QStringLiteral("Mesurez la période du signal.\nDonnez-la en millisecondes."));
        // On the first of three, previous is off and the button for another session stays off
        // until the last exercise.
        QVERIFY(!s.exo().PrecedentBout->isEnabled());
        QVERIFY(s.exo().SuivantBout->isEnabled());
        QVERIFY(!s.exo().AutreSeanceBout->isEnabled());
        // Kept as a lambda so the same checks, run again after going back, prove that exercise 1
        // is fully restored.
        auto exercice1 = [&] {
            // The saved source for channel A becomes the live one, and channel B is left empty.
            QCOMPARE(s.p.c().banc.Connexion.SourceA, static_cast<int>(SourceGBF));
            QCOMPARE(s.p.c().banc.Connexion.SourceB, static_cast<int>(SourceRien));
            QVERIFY(s.p.app->GbfA()->isVisible());
            QVERIFY(!s.p.app->GbfB()->isVisible());
            QCOMPARE(s.p.app->GbfA()->AmpliCom->Position(), 2500);
            QCOMPARE(s.scope().BDTCombo->currentIndex(), 5);
            // Only the time base controls are locked. The level control and the help button stay
            // usable.
            QVERIFY(!s.scope().BDTCom->isEnabled());
            QVERIFY(!s.scope().BDTCombo->isEnabled());
            QVERIFY(s.scope().LevelCom->isEnabled());
            QVERIFY(s.scope().AideBout->isVisible());
            QVERIFY(s.m().VoieACombo->isEnabled());
        };
        exercice1();

        // Exercise 2: generator on B with every control locked, help hidden, statement window moved.
        QTest::mouseClick(s.exo().SuivantBout, Qt::LeftButton);
        auto exercice2 = [&] {
            QCOMPARE(s.exo().windowTitle(), QStringLiteral(" Exercice 2 sur 3"));
            QCOMPARE(s.exo().Memo->toPlainText(), QStringLiteral("Réglez la voie B."));
            QCOMPARE(s.p.c().banc.Connexion.SourceA, static_cast<int>(SourceRien));
            QCOMPARE(s.p.c().banc.Connexion.SourceB, static_cast<int>(SourceGBF));
            QVERIFY(!s.p.app->GbfA()->isVisible());
            QVERIFY(s.p.app->GbfB()->isVisible());
            QCOMPARE(s.p.app->GbfB()->AmpliCom->Position(), 1200);
            // Locking the generator disables its knob and hides its spin box. Locking help hides
            // the help buttons and disables the main window's help.
            QVERIFY(!s.p.app->GbfB()->AmpliCom->isEnabled());
            QVERIFY(!s.p.app->GbfB()->AmpliSpin->isVisible());
            QVERIFY(!s.p.app->GbfB()->AideBout->isVisible());
            QVERIFY(!s.scope().AideBout->isVisible());
            QVERIFY(!s.m().AideBout->isEnabled());
            QCOMPARE(s.scope().SensBCombo->currentIndex(), 7);
            QVERIFY(s.scope().BDTCom->isEnabled());
            QCOMPARE(s.exo().geometry(), QRect(410, 90, 300, 200));
            QVERIFY(s.exo().PrecedentBout->isEnabled());
            QVERIFY(s.exo().SuivantBout->isEnabled());
            QVERIFY(!s.exo().AutreSeanceBout->isEnabled());
        };
        exercice2();

        // Exercise 3: both generators, trigger level and connections locked; the last offers another session.
        QTest::mouseClick(s.exo().SuivantBout, Qt::LeftButton);
        QCOMPARE(s.exo().windowTitle(), QStringLiteral(" Exercice 3 sur 3"));
        QVERIFY(s.p.app->GbfA()->isVisible());
        QVERIFY(s.p.app->GbfB()->isVisible());
        QCOMPARE(s.scope().LevelCom->Position(), -40);
        QVERIFY(!s.scope().LevelCom->isEnabled());
        QVERIFY(!s.scope().LevelSpin->isVisible());
        QVERIFY(!s.m().VoieACombo->isEnabled());
        // The generator on B is usable again because exercise 3 does not lock it: locks are set
        // per exercise, not accumulated.
        QVERIFY(s.p.app->GbfB()->AmpliCom->isEnabled());
        QVERIFY(s.scope().AideBout->isVisible());
        QVERIFY(!s.exo().SuivantBout->isEnabled());
        QVERIFY(s.exo().AutreSeanceBout->isEnabled());

        // Back: exercise 2, then 1, each as it was.
        QTest::mouseClick(s.exo().PrecedentBout, Qt::LeftButton);
        exercice2();
        // Going back also removes exercise 3's connection lock.
        QVERIFY(s.m().VoieACombo->isEnabled());
        QTest::mouseClick(s.exo().PrecedentBout, Qt::LeftButton);
        QCOMPARE(s.exo().windowTitle(), QStringLiteral(" Exercice 1 sur 3"));
        exercice1();

        // The pupil connects the generator to B; hiding and showing the windows (as minimising and restoring
        // do) changes nothing on the bench.
        s.m().VoieBCombo->setCurrentIndex(SourceGBF);
        // Snapshot of the encoded bench after the pupil's change. Hiding and showing the windows
        // must not re-apply the exercise.
        const QByteArray banc = Image(s.p.c().banc);
        for (QWidget* w : std::initializer_list<QWidget*>{&s.m(), &s.exo(), &s.scope()}) {
            w->hide();
            w->show();
        }
        QCOMPARE(Image(s.p.c().banc), banc);
        QCOMPARE(s.p.c().banc.Connexion.SourceB, static_cast<int>(SourceGBF));
        QVERIFY(s.p.app->GbfB()->isVisible());
        QVERIFY(!s.scope().BDTCom->isEnabled());
        QCOMPARE(s.exo().windowTitle(), QStringLiteral(" Exercice 1 sur 3"));

        // The statement window cannot be closed by the pupil.
        QVERIFY(!s.exo().close());
        QVERIFY(s.exo().isVisible());

        // Unprotected: the main window's command returns to the free mode at once, everything usable,
        // the bench kept.
        Banc avant = s.p.c().banc;
        s.m().ModeMenu->trigger();
        QCOMPARE(s.p.c().ModeCourant, Libre);
        QVERIFY(!s.exo().isVisible());
        QVERIFY(!s.dialogue().isVisible());
        QVERIFY(s.scope().BDTCom->isEnabled());
        QVERIFY(s.m().AideBout->isEnabled());
        QCOMPARE(s.p.c().banc.Droits, Restrictions{});
        avant.Droits = Restrictions{};
        QCOMPARE(Image(s.p.c().banc), Image(avant));
        QCOMPARE(s.p.c().banc.Connexion.SourceA, static_cast<int>(SourceGBF));
        QCOMPARE(s.p.c().banc.Connexion.SourceB, static_cast<int>(SourceGBF));
        QCOMPARE(s.scope().BDTCombo->currentIndex(), 5);
        QVERIFY(s.p.sons.numeros.isEmpty()); // no sound on the way
    }

    void TheLastExerciseOffersAnotherSessionThroughTheDialog() {
        SeanceTrois s;
        QTRY_VERIFY(!s.p.c().PremiereActivationFlag);
        // Only the file on disk matters: the dialog reads the folder again when it opens.
        const QString seule = s.p.Session(QStringLiteral("une.sea"), {s.ex3});
        Q_UNUSED(seule);
        s.m().ModeMenu->trigger();
        s.Commencer(QStringLiteral("une.sea"));
        QCOMPARE(s.exo().windowTitle(), QStringLiteral(" Exercice 1 sur 1"));
        QVERIFY(!s.exo().PrecedentBout->isEnabled());
        QVERIFY(!s.exo().SuivantBout->isEnabled());
        QVERIFY(s.exo().AutreSeanceBout->isEnabled());
        // With a single exercise both navigation buttons are off and only "another session" is
        // offered.
        QTest::mouseClick(s.exo().AutreSeanceBout, Qt::LeftButton);
        QVERIFY(s.dialogue().isVisible());
        QCOMPARE(s.dialogue().SeancesListe->count(), 2); // re-read from the folder
        QVERIFY(s.dialogue().SeancesListe->selectedItems().isEmpty());
        // A double click on an entry starts it.
        QListWidget* liste = s.dialogue().SeancesListe;
        QListWidgetItem* optique = liste->findItems(QStringLiteral("optique.sea"), Qt::MatchExactly).front();
        const QPoint centre = liste->visualItemRect(optique).center();
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, centre);
        // The first click selects the item; the double click starts it.
        QTest::mouseDClick(liste->viewport(), Qt::LeftButton, {}, centre);
        QVERIFY(!s.dialogue().isVisible());
        QCOMPARE(s.exo().windowTitle(), QStringLiteral(" Exercice 1 sur 3"));
        QCOMPARE(s.m().windowTitle(), TitrePrincipal() + QStringLiteral(" - Mode piloté -  optique.sea"));
        // "Choisir une autre séance" opens it too; Ok without protection goes to the free mode.
        QVERIFY(s.m().AutreSeanceMenu->isEnabled());
        s.m().AutreSeanceMenu->trigger();
        QVERIFY(s.dialogue().isVisible());
        QVERIFY(s.dialogue().AideBout->isEnabled());
        QTest::mouseClick(s.dialogue().AideBout, Qt::LeftButton);
        // The dialog's help asks for the topic "Modes".
        QCOMPARE(s.p.aide.demandes, QStringList{QStringLiteral("Modes")});
        // Without protection, Ok from the dialog returns to the free mode and the title says so.
        QTest::mouseClick(s.dialogue().OkBout, Qt::LeftButton);
        QCOMPARE(s.p.c().ModeCourant, Libre);
        QVERIFY(!s.exo().isVisible());
        QVERIFY(s.scope().BDTCom->isEnabled());
        QCOMPARE(s.m().windowTitle(), TitrePrincipal() + QStringLiteral(" - Mode libre"));
    }

    void ProtectedStartGoesToTheDialogAndOnlyThePasswordOpensTheFreeMode() {
        // Protection on with password "CLASSE", so the program starts in the modal mode dialog
        // rather than the free mode.
        SeanceTrois s([](Preferences& p) {
            p.SesameFlag = true;
            p.SesameString = QStringLiteral("CLASSE");
        });
        QTRY_VERIFY(s.dialogue().isVisible());
        QVERIFY(s.dialogue().isModal());
        QVERIFY(s.dialogue().MotDePasseEd->isVisible());
        QVERIFY(s.dialogue().MotDePasseLab->isVisible());
        QVERIFY(!s.dialogue().AideBout->isEnabled());
        QVERIFY(s.dialogue().LibreLab->text().startsWith(
            QStringLiteral("Pour utiliser Ulka en mode libre, vous devez")));
        // The password box takes at most 10 characters and hides what is typed.
        QCOMPARE(s.dialogue().MotDePasseEd->maxLength(), 10);
        QCOMPARE(s.dialogue().MotDePasseEd->echoMode(), QLineEdit::Password);
        // The close box never closes it.
        QVERIFY(!s.dialogue().close());
        QVERIFY(s.dialogue().isVisible());

        // A wrong password: the error and its sound, the dialog and the typed text kept.
        QTest::keyClicks(s.dialogue().MotDePasseEd, QStringLiteral("faux"));
        QTest::mouseClick(s.dialogue().OkBout, Qt::LeftButton);
        QVERIFY(s.dialogue().isVisible());
        QVERIFY(s.p.DerniereBoite());
        QCOMPARE(s.p.DerniereBoite()->genre, GenreMessage::Erreur);
        QCOMPARE(s.p.DerniereBoite()->texte, QStringLiteral("Mot de passe erroné !\n"));
        // Sound 2 is the one set for the password in ProgrammeCours, so the refusal plays the
        // password sound.
        QCOMPARE(s.p.sons.numeros, QList<int>{2});
        QCOMPARE(s.dialogue().MotDePasseEd->text(), QStringLiteral("faux"));

        // Start a session, then ask for the free mode: protected, the dialog comes back.
        s.Commencer(QStringLiteral("optique.sea"));
        QCOMPARE(s.p.c().ModeCourant, Pilote);
        // In protected pilot mode the menu command reopens the dialog without leaving the mode,
        // and the password box is emptied.
        s.m().ModeMenu->trigger();
        QVERIFY(s.dialogue().isVisible());
        QCOMPARE(s.p.c().ModeCourant, Pilote);
        QVERIFY(s.dialogue().MotDePasseEd->text().isEmpty());

        // Lower case accepted; Enter in the box presses Ok.
        QTest::keyClicks(s.dialogue().MotDePasseEd, QStringLiteral("classe"));
        QTest::keyClick(s.dialogue().MotDePasseEd, Qt::Key_Return);
        QVERIFY(!s.dialogue().isVisible());
        QCOMPARE(s.p.c().ModeCourant, Libre);
        QVERIFY(!s.exo().isVisible());
        QVERIFY(s.scope().BDTCom->isEnabled());
        // Only the earlier wrong-password box exists, so the good password raised no error.
        QCOMPARE(s.p.messages.boites.size(), std::size_t{1}); // no second error

        // The built-in default password always opens the free mode.
        s.m().ModeMenu->trigger();
        s.Commencer(QStringLiteral("optique.sea"));
        s.m().ModeMenu->trigger();
        // The default password, also typed in lower case, opens the free mode even though another
        // password is stored.
        QTest::keyClicks(s.dialogue().MotDePasseEd, MotDePasseDefaut().toLower());
        QTest::mouseClick(s.dialogue().OkBout, Qt::LeftButton);
        QCOMPARE(s.p.c().ModeCourant, Libre);
        QVERIFY(!s.dialogue().isVisible());
    }

    void MissingOrBrokenExercisesLeaveTheBenchAndNavigationGoesOn() {
        ProgrammeCours p;
        const QString ex1 = p.Exercice(
            QStringLiteral("un.exo"),
            [](Banc& b) {
                b.Connexion.SauveVoieA = SourceGBF;
                b.Droits.Vbdt = false;
            },
            QStringLiteral("Premier"));
        const QString casse = p.Chemin(QStringLiteral("casse.exo"));
        {
            QFile f(casse);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // Twelve bytes that stop inside the data, written by hand so the codec refuses the
            // file.
            f.write("EXO \x10\x00\x00TEXT", 12); // cut short
        }
        // A good file, a missing one and a broken one, in that order, plus an empty session.
        p.Session(QStringLiteral("trous.sea"), {ex1, p.Chemin(QStringLiteral("absent.exo")), casse});
        p.Session(QStringLiteral("vide.sea"), {});
        p.app->Demarrer();
        QTRY_VERIFY(!p.c().PremiereActivationFlag);
        TExoF& exo = *p.app->ExoF();
        Pilotage& cours = p.app->Cours();

        // Starts the session on Pilotage directly. PreparerEnonce then shows the first exercise,
        // without going through the dialog.
        QVERIFY(cours.CommencerSeance(QStringLiteral("trous.sea")));
        cours.PreparerEnonce();
        QCOMPARE(exo.Memo->toPlainText(), QStringLiteral("Premier"));
        // Snapshot of exercise 1's bench, expected to survive the two bad exercises.
        const QByteArray bancExercice1 = Image(p.c().banc);
        QTest::mouseClick(exo.SuivantBout, Qt::LeftButton);
        // The missing file still counts in the title. Its text names the path, sound 1 plays, and
        // exercise 1's bench and locks stay in force.
        QCOMPARE(exo.windowTitle(), QStringLiteral(" Exercice 2 sur 3"));
        QCOMPARE(exo.Memo->toPlainText(), QStringLiteral("L'exercice choisi est introuvable.\n ( ") +
                                              p.Chemin(QStringLiteral("absent.exo")) + QStringLiteral(" )"));
        QCOMPARE(p.sons.numeros, QList<int>{1});
        QCOMPARE(Image(p.c().banc), bancExercice1);
        QVERIFY(!p.app->ScopeF()->BDTCom->isEnabled()); // exercise 1's locks still in force
        QVERIFY(p.app->GbfA()->isVisible());

        QTest::mouseClick(exo.SuivantBout, Qt::LeftButton);
        // A broken file gets its own message naming the path. Being the last of the three, it
        // offers another session.
        QVERIFY(
            exo.Memo->toPlainText().startsWith(QStringLiteral("L'exercice choisi ne peut pas être lu.\n")));
        QVERIFY(exo.Memo->toPlainText().contains(casse));
        QCOMPARE(Image(p.c().banc), bancExercice1);
        QVERIFY(exo.AutreSeanceBout->isEnabled());
        QTest::mouseClick(exo.PrecedentBout, Qt::LeftButton);
        // Two steps back skip the bad entries and reach exercise 1 again.
        QTest::mouseClick(exo.PrecedentBout, Qt::LeftButton);
        QCOMPARE(exo.Memo->toPlainText(), QStringLiteral("Premier"));

        // An empty session: every button off and the text says so.
        p.sons.Vider();
        QVERIFY(cours.CommencerSeance(QStringLiteral("vide.sea")));
        cours.PreparerEnonce();
        QCOMPARE(exo.windowTitle(), QStringLiteral(" Aucun exercice dans cette séance"));
        QCOMPARE(
            exo.Memo->toPlainText(),
            QStringLiteral("Cette séance ne comporte aucun exercice...\n\nChoisissez une autre séance."));
        QVERIFY(!exo.PrecedentBout->isEnabled());
        QVERIFY(!exo.SuivantBout->isEnabled());
        QVERIFY(!exo.AutreSeanceBout->isEnabled());
        QCOMPARE(p.sons.numeros, QList<int>{1});
        // All three buttons are off, so the menu command is the only way to another session.
        QVERIFY(p.app->MainF()->AutreSeanceMenu->isEnabled()); // the way out

        // A session removed after the list was read: the warning, and the dialog stays.
        p.app->MainF()->AutreSeanceMenu->trigger();
        TPiloteF& dialogue = *p.app->PiloteF();
        QListWidget* liste = dialogue.SeancesListe;
        QListWidgetItem* item = liste->findItems(QStringLiteral("vide.sea"), Qt::MatchExactly).front();
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(item).center());
        // Removed after the list was read. Starting it gives a warning with the path and sound 1,
        // and the dialog stays open.
        QVERIFY(QFile::remove(p.Chemin(QStringLiteral("vide.sea"))));
        QTest::mouseClick(dialogue.CommencerBout, Qt::LeftButton);
        QVERIFY(dialogue.isVisible());
        QCOMPARE(p.DerniereBoite()->genre, GenreMessage::Avertissement);
        QCOMPARE(p.DerniereBoite()->texte, QStringLiteral("La séance spécifiée est introuvable.\n( ") +
                                               p.Chemin(QStringLiteral("vide.sea")) + QStringLiteral(" )\n"));
        QCOMPARE(p.sons.numeros.back(), 1);
    }

    void StatementWindowLayout() {
        ProgrammeCours p;
        p.app->Demarrer();
        TExoF& exo = *p.app->ExoF();
        exo.show();
        exo.resize(300, 200);
        // At 300 by 200 the memo keeps 2 pixels on each side (296 wide), and the buttons sit on a
        // row at y 172.
        QCOMPARE(exo.Memo->geometry(), QRect(2, 2, 296, 162));
        QCOMPARE(exo.SuivantBout->pos(), QPoint(233, 172));
        QCOMPARE(exo.PrecedentBout->pos(), QPoint(165, 172));
        QCOMPARE(exo.AutreSeanceBout->pos(), QPoint(83, 172));
        QVERIFY(exo.AutreSeanceBout->isVisible());
        exo.resize(218, 100);
        // A height of 100 is raised to 150. A width of 218 hides the "another session" button, and
        // 219 shows it again.
        QCOMPARE(exo.height(), 150);
        QVERIFY(!exo.AutreSeanceBout->isVisible());
        exo.resize(219, 160);
        QVERIFY(exo.AutreSeanceBout->isVisible());
        // In the free mode the user may close it.
        QVERIFY(exo.close());
    }
};

QTEST_MAIN(TestPilote)
#include "test_pilote.moc"
