// The whole program: the voltmeter and the stopwatch opened from the main window, the options dialog
// opened on each page and taking effect at once, and the password never written in clear.

#include "BancShell.h"
#include "tests/commun/Clics.h"

#include "controls/SpinFleches.h"
#include "instruments/chrono/ChronoF.h"
#include "instruments/gbf/GBF.h"
#include "instruments/voltmetre/MultiF.h"
#include "scope/EcranScope.h"
#include "scope/ScopeF.h"
#include "shell/couleurs/CouleurF.h"
#include "shell/options/OptionF.h"
#include "shell/principal/MainF.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace ulka;
using namespace ulka::test;

namespace {

// Runs `geste` once the modal dialog opened by `ouvrir` is up.
template <class G, class O> void PendantDialogue(G geste, O ouvrir) {
    // Queuing geste on a zero-delay timer makes it run from the event loop that the modal dialog
    // starts inside ouvrir. Called before ouvrir, it would find no dialog up. Called after, it
    // would wait until the dialog had already closed.
    QTimer::singleShot(0, qApp, geste);
    ouvrir();
}

} // namespace

class TestOutilsOptions : public QObject {
    Q_OBJECT
  private slots:
    // The voltmeter shows a reading as soon as the bench is switched on. After that it only takes
    // a new reading on every tenth refresh. The 0.6 V offset reads as 600000, so Lecture counts
    // microvolts.
    void VoltmeterReadsTheGeneratorEveryTenthRefresh() {
        Dossiers d;
        Programme p(d);
        QVERIFY(p.app->Demarrer());
        TMainF& main = *p.app->MainF();
        TScopeF& scope = *p.app->ScopeF();
        TMultiF& multi = *p.app->MultiF();
        main.VoieACombo->setFocus();
        // One step down the channel A combo puts the generator on that channel, as the trailing
        // note says.
        QTest::keyClick(main.VoieACombo, Qt::Key_Down); // the generator on channel A: 499.95 Hz
        TGBF& gbf = *p.app->GbfA();
        // Each click lands on the upper half of the spin, found by Haut, so each click steps the
        // value up.
        for (int i = 0; i < 10; ++i) // 2 V peak
            QTest::mouseClick(gbf.AmpliSpin, Qt::LeftButton, {}, Haut(gbf.AmpliSpin));
        for (int i = 0; i < 3; ++i) // 0.6 V offset
            QTest::mouseClick(gbf.ContinuSpin, Qt::LeftButton, {}, Haut(gbf.ContinuSpin));

        QVERIFY(main.VoltmetreMenu->isEnabled());
        QTest::mouseClick(main.MultiBout, Qt::LeftButton);
        QVERIFY(multi.isVisible());
        QVERIFY(main.MultiBout->isChecked());
        QVERIFY(main.VoltmetreMenu->isChecked());
        // EtatVoltmetre is 1 while the voltmeter window is open and drops back to 0 when it
        // closes.
        QCOMPARE(p.app->Ctx().banc.Connexion.EtatVoltmetre, 1);
        QCOMPARE(multi.Lecture, 0); // the bench is off

        QTest::mouseClick(scope.OnBout, Qt::LeftButton); // switching on measures at once
        QCOMPARE(multi.Lecture, 600000);
        // Switching to AC changes nothing straight away. The DC reading of 600000 stays through
        // the next nine refreshes.
        QTest::mouseClick(multi.VACBout, Qt::LeftButton);
        for (int i = 0; i < 9; ++i)
            scope.Rafraichir();
        QCOMPARE(multi.Lecture, 600000);
        scope.Rafraichir();
        // 2 × 0.70710856 = 1.41421712 V, which in microvolts gives 1414217.
        QCOMPARE(multi.Lecture, 1414217); // 2 V x 0.70710856...

        QTest::mouseClick(multi.CloseBout, Qt::LeftButton);
        QVERIFY(!multi.isVisible());
        QCOMPARE(p.app->Ctx().banc.Connexion.EtatVoltmetre, 0);
        QVERIFY(!main.MultiBout->isChecked());
        QVERIFY(!main.VoltmetreMenu->isChecked());

        // Reopening through the menu action rather than the button checks that both paths open the
        // same window.
        main.VoltmetreMenu->trigger();
        QVERIFY(multi.isVisible());
        // The bench is still on from the earlier click, so this click turns it off and the reading
        // falls back to 0.
        QTest::mouseClick(scope.OnBout, Qt::LeftButton); // off: the logo
        QCOMPARE(multi.Lecture, 0);
        // close() must return true, meaning nothing holds the main window open.
        QVERIFY(main.close());
    }

    void StopwatchFromTheMainWindowRingsWithTheChosenSound() {
        Dossiers d;
        Programme p(d);
        QVERIFY(p.app->Demarrer());
        TMainF& main = *p.app->MainF();
        TChronoF& chrono = *p.app->ChronoF();
        // The sound is chosen before the stopwatch opens, so the alarm should play sound number 2.
        p.app->Ctx().prefs.AlarmeSon = 2;
        QTest::mouseClick(main.ChronoBout, Qt::LeftButton);
        QVERIFY(chrono.isVisible());
        QVERIFY(p.app->Ctx().banc.Connexion.ChronoFlag);
        QVERIFY(main.Chronomenu->isChecked());
        // A click on the lower half of the interval spin, found by Bas, steps it down to 40. The
        // new value goes straight into prefs.
        QTest::mouseClick(chrono.InterSpin, Qt::LeftButton, {}, Bas(chrono.InterSpin));
        QCOMPARE(p.app->Ctx().prefs.IntervalleAlarme, 40); // kept for the next run
        QTest::mouseClick(chrono.AlarmeBout, Qt::LeftButton);
        QTest::mouseClick(chrono.StartBout, Qt::LeftButton);
        // The sound log is emptied after the clicks, so it holds only what the alarm plays.
        p.sons.Vider();
        // Moving the fake clock forward 4.0 and then calling the timer handler by hand brings the
        // count to 40 tenths. That equals the interval of 40, so exactly one sound, number 2, is
        // heard.
        p.horloge.Avancer(4.0);
        chrono.ChronoTimerTimer();
        QCOMPARE(chrono.Modele().Dixiemes, 40);
        QCOMPARE(p.sons.numeros, QList<int>{2});
        QTest::mouseClick(chrono.closeBout, Qt::LeftButton);
        QVERIFY(!chrono.isVisible());
        QVERIFY(!main.ChronoBout->isChecked());
        QVERIFY(!main.Chronomenu->isChecked());
        QVERIFY(!p.app->Ctx().banc.Connexion.ChronoFlag);
    }

    // The four menu items all open the same options dialog, each on its own tab. The tab index
    // matches each item's position in the items array.
    void EachOptionsItemOpensItsPageAndApplyingTakesEffect() {
        Dossiers d;
        Programme p(d);
        QVERIFY(p.app->Demarrer());
        TMainF& main = *p.app->MainF();
        TOptionF& options = *p.app->OptionF();
        const std::array<QAction*, 4> items{main.PreferencesMenu, main.PilotageMenu, main.CouleursMenu,
                                            main.SonsMenu};
        for (int page = 0; page < 4; ++page) {
            QAction* item = items[static_cast<std::size_t>(page)];
            QVERIFY(item->isEnabled());
            // vue starts at -1, so if the dialog never opened, the comparison with page fails.
            int vue = -1;
            PendantDialogue(
                [&] {
                    vue = options.Classeur->currentIndex();
                    // Cancel closes the dialog, which lets trigger return so the loop can go on to
                    // the next item.
                    QTest::mouseClick(options.AnnulBout, Qt::LeftButton);
                },
                [&] { item->trigger(); });
            QCOMPARE(vue, page);
        }

        // Largest screen, no marks, and a channel-A trace colour picked in the colour chooser.
        TCouleurF& couleurs = *p.app->CouleurF();
        PendantDialogue(
            [&] {
                options.DimensionCombo->setFocus();
                // End selects the last dimension entry, index 3, which the later checks tie to a
                // 500 by 400 screen.
                QTest::keyClick(options.DimensionCombo, Qt::Key_End);
                // A click at (8, 8) lands on the box's indicator and unticks it.
                QTest::mouseClick(options.LabelSupCheck, Qt::LeftButton, {}, QPoint(8, 8));
                options.Classeur->setCurrentWidget(options.CouleursTab);
                // ChangeBout opens the colour chooser, which is a second modal dialog. The nested
                // zero-delay timer queues its keys so they run only once that chooser is up.
                QTimer::singleShot(0, qApp, [&] {
                    QTest::keyClick(&couleurs, Qt::Key_Down); // bright green -> green
                    QTest::keyClick(&couleurs, Qt::Key_Return);
                });
                QTest::mouseClick(options.ChangeBout, Qt::LeftButton);
                // OK applies the choices at once. When the dialog returns, the bench state and the
                // screen size have already changed.
                QTest::mouseClick(options.OkBout, Qt::LeftButton);
            },
            [&] { main.PreferencesMenu->trigger(); });
        const EtatBanc& e = p.app->Ctx().banc.Etat;
        QCOMPARE(e.DimensionIndex, 3);
        QCOMPARE(p.app->ScopeF()->Ecran->size(), QSize(500, 400));
        QVERIFY(!e.LabelSupFlag);
        QCOMPARE(e.TAColor, 0x008000u);
        // The chosen trace colour is also stored in slot 9 of channel A's colour list.
        QCOMPARE(e.CouleursA[9], 0x008000u);

        // In piloted mode the preferences are out of reach.
        p.app->Ctx().ModeCourant = ModePilote;
        // AfficheMode reads ModeCourant to enable or disable the items. The mode is set back to
        // free before the window closes.
        main.AfficheMode();
        for (QAction* item : items)
            QVERIFY(!item->isEnabled());
        p.app->Ctx().ModeCourant = ModeLibre;
        main.AfficheMode();
        QVERIFY(main.close());
    }

    // The inner scope destroys Programme, so the settings are saved to the file before it is read
    // below.
    void PasswordIsNeverWrittenInClear() {
        Dossiers d;
        {
            Programme p(d);
            QVERIFY(p.app->Demarrer());
            TOptionF& options = *p.app->OptionF();
            PendantDialogue(
                [&] {
                    // The two entries differ only in letter case, and SesameFlag being set
                    // afterwards shows they are accepted as the same password.
                    QTest::mouseClick(options.SesameCheck, Qt::LeftButton, {}, QPoint(8, 8));
                    QTest::keyClicks(options.Sesame1Ed, QStringLiteral("Labo42"));
                    QTest::keyClicks(options.Sesame2Ed, QStringLiteral("LABO42"));
                    QTest::mouseClick(options.OkBout, Qt::LeftButton);
                },
                [&] { p.app->MainF()->PilotageMenu->trigger(); });
            QVERIFY(p.app->Ctx().prefs.SesameFlag);
            QVERIFY(p.app->MainF()->close());
        }
        // Dossiers::Reglages names the settings file that the program wrote.
        QFile f(d.Reglages());
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray contenu = f.readAll();
        QVERIFY(contenu.contains("$sha256$"));
        // The whole file is upper-cased before the search, so the password cannot appear in any
        // mix of cases.
        QVERIFY(!contenu.toUpper().contains("LABO42"));
    }
};

QTEST_MAIN(TestOutilsOptions)
#include "test_outils_options.moc"
