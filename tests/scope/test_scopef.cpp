// The oscilloscope window driven through its real controls.

#include "controls/BarF.h"
#include "controls/InverseurCouplage.h"
#include "controls/SpinFleches.h"
#include "controls/TPotar.h"
#include "scope/EcranScope.h"
#include "scope/ScopeF.h"
#include "tests/commun/Clics.h"

#include "engine/Couleurs.h"
#include "engine/Derives.h"
#include "engine/Horloge.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>

#include <cmath>

using namespace ulka;
using ulka::test::Bas;
using ulka::test::Haut;

namespace {

// A window on a fresh bench with a manual clock.
struct Banc {
    EtatBanc e;
    // Manual clock at 36000 s: time moves only when a test calls Avancer, so refresh times are
    // exact.
    HorlogeManuelle horloge{36000.0};
    TBarF bar;
    // Records of what the window asked of its services: help text opened, help closed, voltmeter
    // updates counted.
    QString aide;
    bool aideFermee = false;
    int voltmetre = 0;
    // Answer to the window's close request; CloseRequestIsRefused turns it off.
    bool fermer = true;
    std::unique_ptr<TScopeF> scope;
    // The service lambdas capture this Banc, so it must outlive the window; scope is declared last
    // and is therefore destroyed first.
    Banc() {
        ServicesScope s;
        s.horloge = &horloge;
        s.ouvrirAide = [this](const QString& t) { aide = t; };
        s.fermerAide = [this] { aideFermee = true; };
        s.voltmetreBranche = [] { return true; };
        s.majVoltmetre = [this] { ++voltmetre; };
        s.fermetureAutorisee = [this] { return fermer; };
        CalculerCouleurs(e);
        scope = std::make_unique<TScopeF>(e, s);
        // Links the shared setting bar that a continuous knob opens.
        scope->LierReglage(bar);
    }
    TScopeF& f() { return *scope; }
};

} // namespace

// Each slot builds its own Banc, so no state passes between tests; the private helpers scan the
// screen bitmap for trace pixels.
class TestScopeF : public QObject {
    Q_OBJECT
  private slots:
    void SpinButtonsStopAtTheEndsOfTheirRanges() {
        Banc b;
        b.e.SensAIndex = 11;
        b.f().AppliquerSensA();
        // At index 11 the lower arrow is refused; the upper arrow lowers the index to 10, and the
        // combo and knob follow.
        QTest::mouseClick(b.f().SensASpin, Qt::LeftButton, {}, Bas(b.f().SensASpin));
        QCOMPARE(b.e.SensAIndex, 11);
        QTest::mouseClick(b.f().SensASpin, Qt::LeftButton, {}, Haut(b.f().SensASpin));
        QCOMPARE(b.e.SensAIndex, 10);
        QCOMPARE(b.f().SensACombo->currentIndex(), 10);
        QCOMPARE(b.f().SensACom->Position(), 10);
        b.e.SensAIndex = 0;
        b.f().AppliquerSensA();
        // At 0 the upper arrow is refused in turn.
        QTest::mouseClick(b.f().SensASpin, Qt::LeftButton, {}, Haut(b.f().SensASpin));
        QCOMPARE(b.e.SensAIndex, 0);

        b.e.BDTIndex = 17;
        b.f().AppliquerBDT();
        // Time base 17 is the end the lower arrow cannot pass; the upper arrow steps to 16.
        QTest::mouseClick(b.f().BDTSpin, Qt::LeftButton, {}, Bas(b.f().BDTSpin));
        QCOMPARE(b.e.BDTIndex, 17);
        QTest::mouseClick(b.f().BDTSpin, Qt::LeftButton, {}, Haut(b.f().BDTSpin));
        QCOMPARE(b.e.BDTIndex, 16);

        // A position set through the bar near the end may step past it once; at the end it is refused.
        b.e.DecalAPC = -1245;
        // From −1245 a step of 10 reaches −1255, past −1250; from −1250 itself the step is
        // refused.
        QTest::mouseClick(b.f().DecalASpin, Qt::LeftButton, {}, Bas(b.f().DecalASpin));
        QCOMPARE(b.e.DecalAPC, -1255);
        b.e.DecalAPC = -1250;
        QTest::mouseClick(b.f().DecalASpin, Qt::LeftButton, {}, Bas(b.f().DecalASpin));
        QCOMPARE(b.e.DecalAPC, -1250);

        b.e.BdtVarPC = 100;
        // At 100 the lower arrow is refused; the upper arrow steps by 2 to 98, shown on the knob
        // as 100 − 98 = 2.
        QTest::mouseClick(b.f().BDTVarSpin, Qt::LeftButton, {}, Bas(b.f().BDTVarSpin));
        QCOMPARE(b.e.BdtVarPC, 100);
        QTest::mouseClick(b.f().BDTVarSpin, Qt::LeftButton, {}, Haut(b.f().BDTVarSpin));
        QCOMPARE(b.e.BdtVarPC, 98);
        QCOMPARE(b.f().BDTVarCom->Position(), 2);

        b.e.IndexFocus = -4;
        // Focus stops at −4; one step up to −3 also sets the line width to 4.
        QTest::mouseClick(b.f().FocusSpin, Qt::LeftButton, {}, Bas(b.f().FocusSpin));
        QCOMPARE(b.e.IndexFocus, -4);
        QTest::mouseClick(b.f().FocusSpin, Qt::LeftButton, {}, Haut(b.f().FocusSpin));
        QCOMPARE(b.e.IndexFocus, -3);
        QCOMPARE(b.e.EpaisseurTrait, 4);

        b.e.TriggerLevel = 99;
        // The trigger level stops at 100.
        QTest::mouseClick(b.f().LevelSpin, Qt::LeftButton, {}, Haut(b.f().LevelSpin));
        QCOMPARE(b.e.TriggerLevel, 100);
    }

    void HorizontalPositionStopsAtItsEndsVerticalOnesStepPast() {
        Banc b;
        b.e.DecalBDTPC = 995;
        // From 995 a step up gives 1000, not 1005: the horizontal position is held within ±1000
        // and further steps are refused.
        QTest::mouseClick(b.f().DecalTUD, Qt::LeftButton, {}, Haut(b.f().DecalTUD));
        QCOMPARE(b.e.DecalBDTPC, 1000);
        QCOMPARE(b.f().DecalBDTCom->Position(), 1000);
        QTest::mouseClick(b.f().DecalTUD, Qt::LeftButton, {}, Haut(b.f().DecalTUD));
        QCOMPARE(b.e.DecalBDTPC, 1000);
        b.e.DecalBDTPC = -995;
        QTest::mouseClick(b.f().DecalTUD, Qt::LeftButton, {}, Bas(b.f().DecalTUD));
        QCOMPARE(b.e.DecalBDTPC, -1000);
        QTest::mouseClick(b.f().DecalTUD, Qt::LeftButton, {}, Bas(b.f().DecalTUD));
        QCOMPARE(b.e.DecalBDTPC, -1000);
        b.e.DecalBDTPC = 990;
        // From 990 the whole step of 10 lands on 1000.
        QTest::mouseClick(b.f().DecalTUD, Qt::LeftButton, {}, Haut(b.f().DecalTUD));
        QCOMPARE(b.e.DecalBDTPC, 1000);

        // The vertical positions keep their whole step once past the end, then refuse.
        b.e.DecalBPC = 1245;
        // Vertical: 1245 + 10 = 1255 is kept past the 1250 end and the next step is refused; 1241
        // + 10 gives 1251 likewise.
        QTest::mouseClick(b.f().DecalBSpin, Qt::LeftButton, {}, Haut(b.f().DecalBSpin));
        QCOMPARE(b.e.DecalBPC, 1255);
        QTest::mouseClick(b.f().DecalBSpin, Qt::LeftButton, {}, Haut(b.f().DecalBSpin));
        QCOMPARE(b.e.DecalBPC, 1255);
        b.e.DecalAPC = 1241;
        QTest::mouseClick(b.f().DecalASpin, Qt::LeftButton, {}, Haut(b.f().DecalASpin));
        QCOMPARE(b.e.DecalAPC, 1251);
    }

    void TimerIsPreciseAt41Milliseconds() {
        Banc b;
        // The 41 ms refresh timer is precise before and after power is switched on.
        QCOMPARE(b.f().Timer()->interval(), 41);
        QCOMPARE(b.f().Timer()->timerType(), Qt::PreciseTimer);
        QTest::mouseClick(b.f().OnBout, Qt::LeftButton);
        QVERIFY(b.f().Timer()->isActive());
        QCOMPARE(b.f().Timer()->timerType(), Qt::PreciseTimer);
    }

    void PanelControlsStandAtTheirPlaces() {
        Banc b;
        TScopeF& f = b.f();
        const struct {
            const char* nom;
            QWidget* w;
            QRect place;
        } places[] = {
            {"YABout", f.YABout, {86, 113, 30, 21}},
            {"XYBout", f.XYBout, {118, 113, 24, 21}},
            {"DualBout", f.DualBout, {144, 113, 26, 21}},
            {"addBout", f.addBout, {170, 113, 28, 21}},
            {"YBBout", f.YBBout, {204, 113, 30, 21}},
            {"CouplACom", f.CouplACom, {4, 112, 22, 40}},
            {"CouplBCom", f.CouplBCom, {284, 112, 22, 40}},
            {"Couplage1", f.Couplage1, {27, 116, 13, 30}},
            {"Couplage2", f.Couplage2, {307, 116, 13, 30}},
            {"MoinsYBBout", f.MoinsYBBout, {212, 153, 24, 21}},
            {"FmBout", f.FmBout, {114, 84, 24, 21}},
            {"TrigVoieBout", f.TrigVoieBout, {166, 84, 24, 21}},
            {"AideBout", f.AideBout, {300, 2, 23, 20}},
            {"OnBout", f.OnBout, {12, 5, 25, 18}},
            {"SensACombo", f.SensACombo, {20, 184, 77, 21}},
            {"BDTCom", f.BDTCom, {270, 38, 44, 44}},
        };
        // On failure the message gives the widget's name and its actual position.
        for (const auto& p : places)
            QVERIFY2(p.w->geometry() == p.place, qPrintable(QStringLiteral("%1 at %2,%3")
                                                                .arg(QString::fromLatin1(p.nom))
                                                                .arg(p.w->x())
                                                                .arg(p.w->y())));
        // The mode buttons stand side by side without overlapping.
        const QToolButton* modes[] = {f.YABout, f.XYBout, f.DualBout, f.addBout, f.YBBout};
        // right() is x + width − 1, so a button may touch the next one but never overlap it.
        for (int i = 1; i < 5; ++i)
            QVERIFY(modes[i - 1]->geometry().right() < modes[i]->x());
    }

    // A pupil hovers the scope's knobs while a generator window is the active one.
    void HintsShowOverTheScopeWhileAnotherWindowIsActive() {
        Banc b;
        b.f().show();
        // Another window is made active and the scope checked inactive before the hover.
        QVERIFY(QTest::qWaitForWindowExposed(&b.f()));
        QWidget autre;
        autre.setGeometry(700, 500, 120, 60);
        autre.show();
        autre.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&autre));
        QVERIFY(!b.f().isActiveWindow());
        QTest::mouseMove(b.f().LevelCom, QPoint(18, 18));
        // QTRY_VERIFY polls, since a tooltip appears only after a hover delay.
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), QStringLiteral(" Niveau de déclenchement"));
        QToolTip::hideText();
    }

    void SelectorKnobsFocusTheirListOrStep() {
        Banc b;
        b.f().show();
        QVERIFY(QTest::qWaitForWindowActive(&b.f()));
        b.e.SpinSupFlag = true;
        b.e.BDTIndex = 8;
        b.f().AppliquerBDT();
        QTest::mousePress(b.f().BDTCom, Qt::LeftButton, {}, QPoint(22, 22));
        // With SpinSupFlag on, a left press focuses the list without stepping.
        QCOMPARE(b.e.BDTIndex, 8);
        QCOMPARE(QApplication::focusWidget(), b.f().BDTCombo);

        b.e.SpinSupFlag = false;
        QTest::mousePress(b.f().BDTCom, Qt::LeftButton, {}, QPoint(22, 22));
        // With it off, a left press steps the index down, 8 → 7, and two right presses step it up,
        // 7 → 9, with the combo following.
        QCOMPARE(b.e.BDTIndex, 7);
        QTest::mousePress(b.f().BDTCom, Qt::RightButton, {}, QPoint(22, 22));
        QTest::mousePress(b.f().BDTCom, Qt::RightButton, {}, QPoint(22, 22));
        QCOMPARE(b.e.BDTIndex, 9);
        QCOMPARE(b.f().BDTCombo->currentIndex(), 9);
        QTest::mousePress(b.f().SensBCom, Qt::LeftButton, {}, QPoint(20, 20));
        QCOMPARE(b.e.SensBIndex, 2);
    }

    void ContinuousKnobOpensTheBarOnItsQuantity() {
        Banc b;
        b.e.TriggerLevel = -40;
        b.f().AfficherReglages();
        b.f().show();
        QVERIFY(QTest::qWaitForWindowExposed(&b.f()));
        bool vu = false;
        const auto verifier = [&] {
            vu = true;
            // The bar targets quantity 10, ranges from −100 and opens on the present −40 without
            // changing the bench.
            QCOMPARE(b.bar.BarCible(), 10);
            QCOMPARE(b.bar.Bar()->minimum(), -100);
            QCOMPARE(b.bar.Bar()->value(), -40);
            QCOMPARE(b.bar.windowTitle(), QStringLiteral(" Niveau de déclenchement"));
            QCOMPARE(b.e.TriggerLevel, -40);
            // Moving the bar writes the bench and turns the knob at once.
            b.bar.Bar()->setValue(30);
            QCOMPARE(b.e.TriggerLevel, 30);
            QCOMPARE(b.f().LevelCom->Position(), 30);
            // From zero, ten presses of Right raise the level by ten; Left lowers it again. The keys go
            // to the bar as soon as it opens.
            QTest::mouseClick(b.bar.CentreBout(), Qt::LeftButton);
            QVERIFY(QTest::qWaitForWindowActive(&b.bar));
            // The bar takes keyboard focus on opening, so the key clicks below reach it.
            QCOMPARE(QApplication::focusWidget(), b.bar.Bar());
            for (int i = 0; i < 10; ++i)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
            QCOMPARE(b.e.TriggerLevel, 10);
            QCOMPARE(b.f().LevelCom->Position(), 10);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
            QCOMPARE(b.e.TriggerLevel, 9);
        };
        // mousePress opens the bar modally and returns only once it closes, so the checks are
        // queued to run inside its event loop.
        QTimer::singleShot(0, [&] {
            // A failing QCOMPARE returns from verifier only, so the accept after it still runs.
            verifier();
            b.bar.accept(); // whatever the checks said: the modal bar must close
        });
        const QPoint clic(18, 18);
        QTest::mousePress(b.f().LevelCom, Qt::LeftButton, {}, clic);
        QVERIFY(vu);
        const QPoint attendu = b.f().LevelCom->mapToGlobal(clic) - QPoint(0, 50);
        // The bar opens 50 pixels above the click point, in global coordinates.
        QCOMPARE(b.bar.pos(), attendu);
    }

    void PowerRunsTheTimerAndSkipsTheFirstSlowDrawing() {
        Banc b;
        SinusA(b.e);
        b.e.BDTIndex = 2; // 0.1 s/div: slow sweep
        b.f().AfficherReglages();
        QVERIFY(b.e.BalayageLentFlag);
        // Screen copy from before power-on, to show the first refresh draws nothing.
        const QImage avant = b.f().Ecrans().BitmapEcran().copy();
        QVERIFY(!b.f().Timer()->isActive());
        // Cleared so the single update counted below is the one power-on causes.
        b.voltmetre = 0;
        QTest::mouseClick(b.f().OnBout, Qt::LeftButton);
        QVERIFY(b.e.OnFlag);
        QVERIFY(b.f().Timer()->isActive());
        QCOMPARE(b.f().Timer()->interval(), 41);
        QCOMPARE(b.f().Ecrans().BitmapEcran(), avant); // first refresh computes, draws nothing
        QVERIFY(!b.e.SauterTraceFlag);
        QCOMPARE(b.e.TempsEcoule, 0.0); // the sweep starts again from the left
        QVERIFY(b.aideFermee);
        QCOMPARE(b.voltmetre, 1); // counter set to 9: the voltmeter reads at once
        // One tick later the spot has swept about ten columns (41 ms of a 1 s sweep over 250 pixels): a
        // short unbroken trace near the left edge, moving about a pixel per column (a 1 Hz sine of 3 V at
        // 80 mV per pixel), and nothing further on.
        b.horloge.Avancer(0.041);
        b.f().Rafraichir();
        const QImage& lent = b.f().Ecrans().BitmapEcran();
        // 41 ms of a 1 s sweep over 250 columns is about 10 columns: 8 to 14 within the first 30,
        // none beyond.
        const int trace = ColonnesDeTrace(lent, 0, 30);
        QVERIFY2(trace >= 8 && trace <= 14, qPrintable(QString::number(trace)));
        QCOMPARE(ColonnesDeTrace(lent, 30, lent.width()), 0);
        // First column holding trace.
        int premiere = 0;
        while (LigneDeTrace(lent, premiere) < 0)
            ++premiere;
        // Every column of the run holds trace and neighbours differ by at most 2 rows: the trace
        // is unbroken.
        for (int x = premiere + 1; x < premiere + trace; ++x) {
            QVERIFY2(LigneDeTrace(lent, x) >= 0, qPrintable(QString::number(x)));
            QVERIFY(std::abs(LigneDeTrace(lent, x) - LigneDeTrace(lent, x - 1)) <= 2);
        }
        QTest::mouseClick(b.f().OnBout, Qt::LeftButton);
        QVERIFY(!b.e.OnFlag);
        QVERIFY(!b.f().Timer()->isActive());
        // Power off stops the timer and leaves only the graticule on screen.
        QCOMPARE(b.f().Ecrans().BitmapEcran(), b.f().Ecrans().BitmapGraticule());
    }

    void TimerTicksAreDroppedDuringARefresh() {
        Banc b;
        // While a refresh is flagged as running, a timeout is dropped: bench time stays at 36000
        // although the clock moved 1 s.
        b.f().RafraichirEnCours = true;
        const double avant = b.e.TempsCourant;
        b.horloge.Avancer(1.0);
        // invokeMethod with DirectConnection emits timeout synchronously, without waiting 41 ms.
        QMetaObject::invokeMethod(b.f().Timer(), "timeout", Qt::DirectConnection);
        QCOMPARE(b.e.TempsCourant, avant);
        b.f().RafraichirEnCours = false;
        QMetaObject::invokeMethod(b.f().Timer(), "timeout", Qt::DirectConnection);
        // Once the flag clears, the same timeout reads the clock: 36000 + 1.
        QCOMPARE(b.e.TempsCourant, 36001.0);
    }

    void ButtonsAndTrackBarsWriteTheBench() {
        Banc b;
        b.f().show();
        QVERIFY(QTest::qWaitForWindowExposed(&b.f()));
        QTest::mouseClick(b.f().TrigVoieBout, Qt::LeftButton);
        QVERIFY(!b.e.TrigVoieA);
        // The trigger moves to channel B and the button's label says so.
        QCOMPARE(b.f().TrigVoieBout->text(), QStringLiteral("YB "));
        QTest::mouseClick(b.f().FmBout, Qt::LeftButton);
        QVERIFY(!b.e.FmFlag);
        QTest::mouseClick(b.f().AutoTrigBout, Qt::LeftButton);
        QVERIFY(!b.e.AutoTriggerFlag);
        QTest::mouseClick(b.f().XYBout, Qt::LeftButton);
        QCOMPARE(b.e.ChoixCanal, static_cast<int>(CanalXY));
        // add unchecks XY: the mode buttons exclude one another.
        QTest::mouseClick(b.f().addBout, Qt::LeftButton);
        QCOMPARE(b.e.ChoixCanal, static_cast<int>(CanalAdd));
        QVERIFY(!b.f().XYBout->isChecked());
        QTest::mouseClick(b.f().MoinsYBBout, Qt::LeftButton);
        QVERIFY(b.e.MoinsYBFlag);
        QTest::mouseClick(b.f().AideBout, Qt::LeftButton);
        QCOMPARE(b.aide, QStringLiteral("Oscillo"));

        // The coupling switch's bottom position is GND: a flat trace on channel A's zero line.
        b.f().CouplACom->setFocus();
        // End moves the coupling switch to its bottom position.
        QTest::keyClick(b.f().CouplACom, Qt::Key_End);
        QCOMPARE(b.e.CouplA, static_cast<int>(CouplageGND));
        SinusA(b.e);
        b.e.ChoixCanal = CanalYA;
        b.e.OnFlag = true;
        b.e.AutoTriggerFlag = true; // a grounded channel never triggers
        b.e.DecalAPC = 0;
        b.e.BDTIndex = 8;
        b.f().AppliquerBDT();
        // One refresh draws the grounded channel: row 100 is channel A's zero line, and 30 rows
        // above holds no trace.
        b.f().Rafraichir();
        const QImage& im = b.f().Ecrans().BitmapEcran();
        QCOMPARE(im.pixel(60, 100), qRgb(0, 255, 0));
        QVERIFY(im.pixel(60, 70) != qRgb(0, 255, 0));
    }

    void SettingControlsFromTheBenchRaisesNoEvent() {
        Banc b;
        b.e.BDTIndex = 5;
        b.e.SensAIndex = 7;
        b.e.CouplB = CouplageAC;
        b.e.ChoixCanal = CanalYB;
        b.e.TrigVoieA = false;
        b.e.FmFlag = false;
        b.e.BdtVarPC = 70;
        // AfficherReglages sets the controls from the bench; the bench values checked after it are
        // unchanged, so setting a control writes nothing back.
        b.f().AfficherReglages();
        QCOMPARE(b.f().BDTCombo->currentIndex(), 5);
        QCOMPARE(b.f().BDTCom->Position(), 5);
        // The knob shows 100 − 70 = 30.
        QCOMPARE(b.f().BDTVarCom->Position(), 30);
        QCOMPARE(b.f().SensACombo->currentIndex(), 7);
        QCOMPARE(b.f().CouplBCom->Position(), 0);
        QVERIFY(b.f().YBBout->isChecked());
        QVERIFY(b.f().TrigVoieBout->isChecked());
        QCOMPARE(b.f().TrigVoieBout->text(), QStringLiteral("YB "));
        QVERIFY(b.f().FmBout->isChecked());
        QCOMPARE(b.e.BDTIndex, 5);
        QCOMPARE(b.e.BdtVarPC, 70);
    }

    void RightsEnableAndShowTheirGroups() {
        Banc b;
        b.e.SpinSupFlag = true;
        b.f().show();
        Restrictions d;
        d.Vfoin = d.Vbdt = d.VCanal = d.Vcouple = false;
        // Each cleared right disables its group and hides its spin: intensity and focus, time
        // base, channel modes, coupling; level and −YB stay enabled.
        b.f().AppliqueDroits(d);
        QVERIFY(!b.f().IntensityCom->isEnabled());
        QVERIFY(!b.f().FocusSpin->isVisible());
        QVERIFY(!b.f().BDTCombo->isEnabled());
        QVERIFY(!b.f().BDTSpin->isVisible());
        QVERIFY(!b.f().DualBout->isEnabled());
        QVERIFY(!b.f().CouplBCom->isEnabled());
        QVERIFY(b.f().LevelCom->isEnabled());
        QVERIFY(b.f().LevelSpin->isVisible());
        QVERIFY(b.f().MoinsYBBout->isEnabled());
        b.e.ChoixCanal = CanalYA;
        QTest::mouseClick(b.f().DualBout, Qt::LeftButton);
        QCOMPARE(b.e.ChoixCanal, static_cast<int>(CanalYA)); // a disabled mode button does nothing
        // Restoring all rights shows the spins again while SpinSupFlag is on; AfficherBoutons
        // hides them once it is off.
        b.f().AppliqueDroits(Restrictions{});
        QVERIFY(b.f().BDTSpin->isVisible());
        b.e.SpinSupFlag = false;
        b.f().AfficherBoutons();
        QVERIFY(!b.f().BDTSpin->isVisible());
        QVERIFY(!b.f().SensASpin->isVisible());
    }

    void ScreenSizesAndFullScreen() {
        Banc b;
        for (int i = 0; i < 4; ++i) {
            b.e.DimensionIndex = i;
            b.f().AppliquerDimension();
            // Window sizes for screen sizes 0 to 3; the bitmap is EcranW wide and the panel stands
            // 5 pixels to its right, 6 at size 0.
            const QSize attendus[] = {{584, 213}, {634, 250}, {733, 330}, {833, 410}};
            QCOMPARE(b.f().size(), attendus[i]);
            QCOMPARE(b.f().Ecrans().BitmapEcran().width(), b.e.EcranW);
            QCOMPARE(b.f().Panneau->x(), b.e.EcranW + 5 + (i == 0 ? 1 : 0));
        }
        b.e.DimensionIndex = 0;
        b.f().AppliquerDimension();
        b.f().show();
        QVERIFY(QTest::qWaitForWindowExposed(&b.f()));
        const QRect zone = b.f().screen()->geometry();
        // Full screen takes TaillePleinEcran's size for the window's screen, centres the screen
        // widget and hides the panel.
        const TailleEcran t = TaillePleinEcran(zone.width(), zone.height());
        b.f().PleinEcranFlag = true;
        b.f().PleinEcran();
        QCOMPARE(b.e.EcranW, t.w);
        QCOMPARE(b.f().Ecran->geometry(),
                 QRect((zone.width() - t.w) / 2, (zone.height() - t.h) / 2, t.w, t.h));
        QVERIFY(!b.f().Panneau->isVisible());
        // Space leaves full screen, back to size 0's width of 250 with the panel shown.
        QTest::keyClick(&b.f(), Qt::Key_Space);
        QCOMPARE(b.e.EcranW, 250);
        QVERIFY(b.f().Panneau->isVisible());
        QVERIFY(!b.f().PleinEcranFlag);
    }

    void UnsynchronisedChannelBGetsANewPhaseAtEveryRefresh() {
        Banc b;
        // A fixed seed makes the random phases repeatable.
        b.f().FixerGraineAleatoire(7);
        b.e.Synchrone = false;
        double precedent = -1;
        int changements = 0;
        for (int i = 0; i < 10; ++i) {
            b.f().Rafraichir();
            // Each phase lies in [0, 6.28).
            QVERIFY(b.e.DephaseB >= 0 && b.e.DephaseB < 6.28);
            // The first pass compares against −1, so requiring 9 changes of 10 allows one repeated
            // phase.
            changements += b.e.DephaseB != precedent;
            precedent = b.e.DephaseB;
        }
        QVERIFY(changements >= 9);
        b.e.Synchrone = true;
        b.e.DephaseB = 1.5;
        // Synchronised, a refresh leaves the phase as set.
        b.f().Rafraichir();
        QCOMPARE(b.e.DephaseB, 1.5);
    }

    void CloseRequestIsRefused() {
        Banc b;
        b.fermer = false;
        b.f().show();
        // With closing refused, close() returns false and the window stays shown.
        QVERIFY(!b.f().close());
        QVERIFY(b.f().isVisible());
        b.fermer = true;
        QVERIFY(b.f().close());
    }

  private:
    // Trace green: green above 150 with red and blue below 100.
    static bool Vert(QRgb p) { return qGreen(p) > 150 && qRed(p) < 100 && qBlue(p) < 100; }
    // Columns in [debut, fin) holding at least one pixel of the (green) trace.
    static int ColonnesDeTrace(const QImage& im, int debut, int fin) {
        // A column counts once, at its first green pixel.
        int n = 0;
        for (int x = debut; x < fin; ++x)
            for (int y = 0; y < im.height(); ++y)
                if (Vert(im.pixel(x, y))) {
                    ++n;
                    break;
                }
        return n;
    }
    // Row of the first trace pixel of column x, or -1.
    static int LigneDeTrace(const QImage& im, int x) {
        // Scans top down, so it finds the highest trace pixel of the column.
        for (int y = 0; y < im.height(); ++y)
            if (Vert(im.pixel(x, y))) return y;
        return -1;
    }
    // A 3 V, 1 Hz sine on channel A, so the period is 1 s.
    static void SinusA(EtatBanc& e) {
        e.TypeWaveA = WaveSinus;
        e.UmA = 3000000;
        e.FreqA = 1;
        e.PeriodeA = 1;
    }
};

// QTEST_MAIN creates the application and runs the private slots; the moc include supplies
// Q_OBJECT's code for a class declared in a .cpp.
QTEST_MAIN(TestScopeF)
#include "test_scopef.moc"
