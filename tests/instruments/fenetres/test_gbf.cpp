// The function generator window driven through its real controls.

#include "instruments/gbf/GBF.h"
#include "instruments/phase/PhaseF.h"
#include "tests/commun/Clics.h"

#include "controls/BarF.h"
#include "controls/SpinFleches.h"
#include "controls/TPotar.h"

#include <QCursor>
#include <QLabel>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

using namespace ulka;
using ulka::test::Bas;
using ulka::test::Haut;

namespace {

// Two generator windows share one bench state, rights set and bar: a drives channel A (constructed
// with true) and b channel B, each on its own model. The services count refreshes, keep the last
// help topic and allow a close only while fermer is set.
struct Banc {
    EtatBanc e;
    ModeleGBF mA, mB;
    Restrictions droits;
    TBarF bar;
    int rafraichissements = 0;
    bool fermer = false;
    QString aide;
    std::unique_ptr<TGBF> a, b;
    Banc() {
        ServicesInstrument s;
        s.rafraichir = [this] { ++rafraichissements; };
        s.ouvrirAide = [this](const QString& t) { aide = t; };
        s.fermetureAutorisee = [this] { return fermer; };
        a = std::make_unique<TGBF>(mA, e, droits, true, bar, s);
        b = std::make_unique<TGBF>(mB, e, droits, false, bar, s);
    }
    // The destructor body runs before a and b are destroyed, so from here on the closing service
    // answers yes.
    ~Banc() { fermer = true; }
};

} // namespace

class TestGBF : public QObject {
    Q_OBJECT
  private slots:
    // Showing window A copies its model onto channel A of the bench (amplitude, sine wave,
    // frequency, period 1/Freq) and asks for a refresh. Showing B leaves channel B at 0, and only
    // B shows the synchro button.
    void ShowingPutsTheSignalOnItsChannel() {
        Banc b;
        b.mA.Um = 3000000;
        b.a->show();
        QCOMPARE(b.e.UmA, 3000000);
        QCOMPARE(b.e.TypeWaveA, static_cast<int>(WaveSinus));
        QCOMPARE(b.e.FreqA, b.mA.Freq());
        QCOMPARE(b.e.PeriodeA, 1.0 / b.mA.Freq());
        QVERIFY(b.rafraichissements > 0);
        QVERIFY(!b.a->SynchroBout->isVisible());
        b.b->show();
        QVERIFY(b.b->SynchroBout->isVisible());
        QCOMPARE(b.e.UmA, 3000000);
        QCOMPARE(b.e.UmB, 0);
    }

    // Each arrow click steps the value and then clamps it to its range. Going down, FreqPos 5 and
    // FreqPos 11 both land on 1, amplitude 100000 lands on 0, and offset -9900000 lands on
    // -10000000. Going up, FreqPos 1195 lands on 1200. ContinuRaz puts the offset back to 0.
    void SpinButtonsClampAtTheirEnds() {
        Banc b;
        b.a->show();
        b.mA.FreqPos = 5;
        QTest::mouseClick(b.a->FreqSpin, Qt::LeftButton, {}, Bas(b.a->FreqSpin));
        QCOMPARE(b.mA.FreqPos, 1);
        b.mA.FreqPos = 11;
        QTest::mouseClick(b.a->FreqSpin, Qt::LeftButton, {}, Bas(b.a->FreqSpin));
        QCOMPARE(b.mA.FreqPos, 1);
        b.mA.FreqPos = 1195;
        QTest::mouseClick(b.a->FreqSpin, Qt::LeftButton, {}, Haut(b.a->FreqSpin));
        QCOMPARE(b.mA.FreqPos, 1200);
        QCOMPARE(b.a->FreqCom->Position(), 1200);
        b.mA.Um = 100000;
        QTest::mouseClick(b.a->AmpliSpin, Qt::LeftButton, {}, Bas(b.a->AmpliSpin));
        QCOMPARE(b.mA.Um, 0);
        QCOMPARE(b.e.UmA, 0);
        b.mA.UmCont = -9900000;
        QTest::mouseClick(b.a->ContinuSpin, Qt::LeftButton, {}, Bas(b.a->ContinuSpin));
        QCOMPARE(b.mA.UmCont, -10000000);
        QCOMPARE(b.e.UmContA, -10000000);
        QTest::mouseClick(b.a->ContinuRaz, Qt::LeftButton);
        QCOMPARE(b.e.UmContA, 0);
    }

    // The range button changes Gamme but leaves the knob at 500, so FreqA = 10 × 500 × 0.0009999 =
    // 4.9995 Hz. Clicking triangle unchecks sine.
    void RangeAndWaveButtonsKeepTheKnob() {
        Banc b;
        b.a->show();
        QTest::mouseClick(b.a->Gamme10, Qt::LeftButton);
        QCOMPARE(b.mA.Gamme, 10);
        QCOMPARE(b.mA.FreqPos, 500);
        QVERIFY(qAbs(b.e.FreqA - 4.9995) < 1e-6);
        QTest::mouseClick(b.a->TriangleBout, Qt::LeftButton);
        QCOMPARE(b.e.TypeWaveA, static_cast<int>(WaveTriangle));
        QVERIFY(!b.a->SinusBout->isChecked());
        // -1500 is -1.5 thousand, and the offset knob shows -1, not -2.
        b.mA.UmCont = -1500;
        b.a->MiseAJour();
        QCOMPARE(b.a->ContinuCom->Position(), -1);
        QTest::mouseClick(b.a->AideBout, Qt::LeftButton);
        QCOMPARE(b.aide, QStringLiteral("GBF"));
    }

    // Pressing the amplitude knob opens the bar modally, so the checks are queued on a zero timer
    // and run inside the bar's own loop. accept() ends that loop so mousePress returns, and vu
    // proves the checks ran. The bar starts at 2345, the amplitude in thousands with the rest
    // dropped, and 1000 on the bar gives 1000000 on B.
    void KnobsOpenTheBarOnTheirChannelsTargets() {
        Banc b;
        b.b->show();
        b.mB.Um = 2345678;
        b.b->MiseAJour();
        bool vu = false;
        QTimer::singleShot(0, [&] {
            vu = true;
            QCOMPARE(b.bar.BarCible(), 3);
            QCOMPARE(b.bar.Bar()->value(), 2345);
            QCOMPARE(b.bar.windowTitle(), QStringLiteral(" Amplitude du signal B"));
            b.bar.Bar()->setValue(1000);
            QCOMPARE(b.e.UmB, 1000000);
            // Right raises by 25 mV, Page Up lowers by 100 mV.
            QTest::keyClick(b.bar.Bar(), Qt::Key_Right);
            QCOMPARE(b.e.UmB, 1025000);
            QTest::keyClick(b.bar.Bar(), Qt::Key_PageUp);
            QCOMPARE(b.e.UmB, 925000);
            QCOMPARE(b.b->AmpliCom->Position(), 925);
            b.bar.accept();
        });
        QTest::mousePress(b.b->AmpliCom, Qt::LeftButton, {}, QPoint(18, 18));
        QVERIFY(vu);
    }

    // Lecture() returns a reference that is redrawn in place, so the lit image is copied first.
    // Without offset rights the offset knob is disabled and its arrows are hidden, while the
    // amplitude arrows stay. Without synchro rights the synchro button is disabled.
    void RightsLockControlsAndDarkenTheReadout() {
        Banc b;
        b.b->show();
        const QImage allume = b.b->Lecture().copy();
        b.droits.VgbfDecal = false;
        b.droits.VgbfSynchro = false;
        b.b->AppliqueDroits();
        QVERIFY(!b.b->ContinuCom->isEnabled());
        QVERIFY(!b.b->ContinuSpin->isVisible());
        QVERIFY(b.b->AmpliSpin->isVisible());
        QVERIFY(!b.b->SynchroBout->isEnabled());
        b.droits.VgbfLCD = false;
        b.b->MiseAJour();
        // Dark: the logo in place of the digits; no decimal point, unit or wave symbol lit around it.
        const QImage logo =
            QImage(QStringLiteral(":/images/ULKALCD.png")).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(b.b->Lecture().copy(18, 10, 100, 35), logo);
        // Counts bright green, low red pixels outside the digit rectangle (18, 10, 100 × 35).
        const auto vertsAutour = [](const QImage& im) {
            int n = 0;
            for (int y = 0; y < im.height(); ++y)
                for (int x = 0; x < im.width(); ++x)
                    if (!QRect(18, 10, 100, 35).contains(x, y) && qGreen(im.pixel(x, y)) > 128 &&
                        qRed(im.pixel(x, y)) < 100)
                        ++n;
            return n;
        };
        QVERIFY(vertsAutour(allume) >= 9); // at least the 3 x 3 decimal point when lit
        QCOMPARE(vertsAutour(b.b->Lecture()), 0);
        QTest::mouseClick(b.b->CarreBout, Qt::LeftButton);
        QCOMPARE(b.e.TypeWaveB, static_cast<int>(WaveCarre)); // the signal still follows the controls
        // With VgbfAll off, the range buttons are disabled and the frequency arrows are hidden.
        b.droits.VgbfAll = false;
        b.b->AppliqueDroits();
        QVERIFY(!b.b->Gamme1->isEnabled());
        QVERIFY(!b.b->FreqSpin->isVisible());
    }

    // LierSynchro ties B's synchro button to generator A and to the phase panel. With A hidden the
    // click does nothing. Once A is shown, the panel opens modally, so its visibility is read from
    // a zero timer and accept() closes it. Its top should be 110 pixels above the cursor, clamped
    // inside the available screen area, with one pixel of slack.
    void SynchroOpensThePhasePanelOnlyWithBothGeneratorsShown() {
        Banc b;
        ServicesInstrument s;
        s.rafraichir = [] {};
        TPhaseF phase(b.e, b.mA, b.mB, s);
        b.b->LierSynchro(b.a.get(), &phase);
        b.b->show();
        QTest::mouseClick(b.b->SynchroBout, Qt::LeftButton);
        QVERIFY(!phase.isVisible()); // generator A is hidden: nothing happens
        b.a->show();
        bool ouvert = false;
        QTimer::singleShot(0, [&] {
            ouvert = phase.isVisible();
            phase.accept();
        });
        QTest::mouseClick(b.b->SynchroBout, Qt::LeftButton);
        QVERIFY(ouvert);
        // Above the cursor, as far as the screen allows.
        const QRect zone = phase.screen()->availableGeometry();
        const int attendu =
            std::clamp(QCursor::pos().y() - 110, zone.top(), zone.bottom() + 1 - phase.height());
        QVERIFY(qAbs(phase.y() - attendu) <= 1);
    }

    void CloseIsRefusedUnlessTheMainWindowCloses() {
        Banc b;
        b.a->show();
        // fermer is still false, so the closing service refuses and close() returns false.
        QVERIFY(!b.a->close());
        b.fermer = true;
        QVERIFY(b.a->close());
    }

    // The readout is a 137 × 54 image with a grey corner, a black face and white on its last
    // column. At the default setting the green point follows the first digit, and none follows the
    // second at x 54.
    void ReadoutShowsTheDigitsInGreen() {
        Banc b;
        b.a->show();
        const QImage& im = b.a->Lecture();
        QCOMPARE(im.size(), QSize(137, 54));
        QCOMPARE(im.pixel(1, 1), qRgb(0, 0, 0));
        QCOMPARE(im.pixel(0, 0), qRgb(128, 128, 128));
        QCOMPARE(im.pixel(136, 20), qRgb(255, 255, 255));
        // The decimal point after the first digit: a 3 x 3 green square at (29, 45).
        QCOMPARE(im.pixel(30, 46), qRgb(0, 255, 0));
        QCOMPARE(im.pixel(54, 46), qRgb(0, 0, 0));
    }
};

QTEST_MAIN(TestGBF)
#include "test_gbf.moc"
