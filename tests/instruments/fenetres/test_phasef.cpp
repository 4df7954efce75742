// The phase panel driven through its real controls.

#include "instruments/gbf/GBF.h"
#include "instruments/phase/PhaseF.h"
#include "tests/commun/Clics.h"

#include "controls/BarF.h"
#include "controls/SpinFleches.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QToolButton>

#include <numbers>

using namespace ulka;
using ulka::test::Bas;
using ulka::test::Haut;

namespace {

// The phase panel and a B generator window share the bench state and B's model. LierGBFB links the
// panel to that window, and closing is always allowed here.
struct Banc {
    EtatBanc e;
    ModeleGBF mA, mB;
    Restrictions droits;
    TBarF bar;
    int rafraichissements = 0;
    std::unique_ptr<TPhaseF> phase;
    std::unique_ptr<TGBF> gbfB;
    Banc() {
        ServicesInstrument s;
        s.rafraichir = [this] { ++rafraichissements; };
        s.fermetureAutorisee = [] { return true; };
        phase = std::make_unique<TPhaseF>(e, mA, mB, s);
        gbfB = std::make_unique<TGBF>(mB, e, droits, false, bar, s);
        phase->LierGBFB(gbfB.get());
    }
};

} // namespace

class TestPhaseF : public QObject {
    Q_OBJECT
  private slots:
    // Displayed degrees are whole multiples of 5, cut toward zero. 1 rad is 57.3°, shown as 55;
    // -0.2 rad is -11.46°, shown as -10. Preparer writes that text and moves the panel without
    // touching DephaseB.
    void OpeningShowsWholeDegreesTruncatedToFive() {
        QCOMPARE(DegresAffiches(1.0), 55);
        QCOMPARE(DegresAffiches(-0.2), -10);
        Banc b;
        b.e.DephaseB = -0.2;
        b.phase->Preparer(10, 20);
        QCOMPARE(b.phase->PhaseEd->text(), QStringLiteral(" -10 °"));
        QCOMPARE(b.e.DephaseB, -0.2);
        QCOMPARE(b.phase->pos(), QPoint(10, 20));
    }

    // The panel opens at the cursor but wholly on the screen: from generator B at the bottom right of
    // the desktop it is pulled left and up; from a point off the screen it comes to its corner.
    void OpensWhollyOnTheScreen() {
        // Only an axis that overflows is pulled back. At the bottom right both edges meet the
        // zone's edges; above and left of the zone the panel snaps to its top-left corner; at left
        // + 13 only y moves.
        Banc b;
        const QRect zone = QGuiApplication::primaryScreen()->availableGeometry();
        const QSize taille = b.phase->size();
        b.phase->Preparer(zone.right() - 50, zone.bottom() - 20);
        QCOMPARE(b.phase->geometry(),
                 QRect(zone.right() + 1 - taille.width(), zone.bottom() + 1 - taille.height(), taille.width(),
                       taille.height()));
        b.phase->Preparer(zone.left() - 30, zone.top() - 70);
        QCOMPARE(b.phase->pos(), zone.topLeft());
        b.phase->Preparer(zone.left() + 13, zone.bottom() - 20);
        QCOMPARE(b.phase->pos(), QPoint(zone.left() + 13, zone.bottom() + 1 - taille.height()));
    }

    // From 355° one click up reaches 360. A second click changes nothing and triggers no refresh.
    // 360° is stored as 2π radians. From 0, eighty clicks down are enough to reach the -360 stop.
    void SpinStopsAtPlusAndMinus360AndRedraws() {
        Banc b;
        b.phase->show();
        b.e.DephaseB = 355 * std::numbers::pi / 180;
        b.phase->Preparer(0, 0);
        QCOMPARE(b.phase->DephaseDeg, 355);
        QTest::mouseClick(b.phase->PhaseSpin, Qt::LeftButton, {}, Haut(b.phase->PhaseSpin));
        QCOMPARE(b.phase->DephaseDeg, 360);
        const int avant = b.rafraichissements;
        QTest::mouseClick(b.phase->PhaseSpin, Qt::LeftButton, {}, Haut(b.phase->PhaseSpin));
        QCOMPARE(b.phase->DephaseDeg, 360);
        QCOMPARE(b.rafraichissements, avant);
        QVERIFY(qAbs(b.e.DephaseB - 2 * std::numbers::pi) < 1e-12);
        QTest::mouseClick(b.phase->PhaseRazBout, Qt::LeftButton);
        QCOMPARE(b.e.DephaseB, 0.0);
        for (int i = 0; i < 80; ++i)
            QTest::mouseClick(b.phase->PhaseSpin, Qt::LeftButton, {}, Bas(b.phase->PhaseSpin));
        QCOMPARE(b.phase->DephaseDeg, -360);
        QCOMPARE(b.phase->PhaseEd->text(), QStringLiteral(" -360 °"));
    }

    // No synchronisation clears Synchrone and disables the phase spin, edit and label.
    // Synchronising enables them again.
    void RadioButtonsSetSynchronisationAndLockThePhase() {
        Banc b;
        b.phase->show();
        b.phase->Preparer(0, 0);
        QTest::mouseClick(b.phase->NoSynchroRadio, Qt::LeftButton);
        QVERIFY(!b.e.Synchrone);
        QVERIFY(!b.phase->PhaseSpin->isEnabled());
        QVERIFY(!b.phase->PhaseEd->isEnabled());
        QVERIFY(!b.phase->PhaseLab->isEnabled());
        QTest::mouseClick(b.phase->SynchroRadio, Qt::LeftButton);
        QVERIFY(b.e.Synchrone);
        QVERIFY(b.phase->PhaseSpin->isEnabled());
    }

    // IdenticBout copies only A's range and knob to B, so B keeps its amplitude and square wave.
    // FreqB becomes 10 × 250 × 0.0009999 = 2.49975 Hz.
    void IdenticalFrequenciesCopiesRangeAndKnobOnly() {
        Banc b;
        b.gbfB->show();
        b.mA.Gamme = 10;
        b.mA.FreqPos = 250;
        b.mA.Um = 5000000;
        b.mB.Um = 1000000;
        b.mB.TypeWave = WaveCarre;
        b.phase->show();
        QTest::mouseClick(b.phase->IdenticBout, Qt::LeftButton);
        QCOMPARE(b.mB.Gamme, 10);
        QCOMPARE(b.mB.FreqPos, 250);
        QCOMPARE(b.mB.Um, 1000000);
        QVERIFY(qAbs(b.e.FreqB - 2.49975) < 1e-6);
        QCOMPARE(b.e.TypeWaveB, static_cast<int>(WaveCarre));
        QTest::mouseClick(b.phase->CacherBout, Qt::LeftButton);
        QVERIFY(!b.phase->isVisible());
    }
};

QTEST_MAIN(TestPhaseF)
#include "test_phasef.moc"
