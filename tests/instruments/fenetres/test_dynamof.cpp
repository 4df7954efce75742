// The dynamo window driven through its spin, reset button and wheel.

#include "instruments/ImageCliquable.h"
#include "instruments/dynamo/DynamoF.h"
#include "tests/commun/Clics.h"

#include "controls/BarF.h"
#include "controls/SpinFleches.h"

#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace ulka;
using ulka::test::Bas;
using ulka::test::Haut;

namespace {

// DynamoVoie 2 puts the dynamo on channel B. UmContB and UmA hold marker values that the dynamo
// must leave alone.
struct Banc {
    EtatBanc e;
    ModeleDynamo m;
    Connexions cx;
    Restrictions droits;
    TBarF bar;
    bool fermer = false;
    QString aide;
    std::unique_ptr<TDynamoF> f;
    Banc() {
        e.UmContB = 999;
        e.UmA = 1212;
        ServicesInstrument s;
        s.ouvrirAide = [this](const QString& t) { aide = t; };
        s.fermetureAutorisee = [this] { return fermer; };
        cx.DynamoVoie = 2;
        f = std::make_unique<TDynamoF>(m, e, cx, droits, bar, s);
    }
    ~Banc() { fermer = true; }
};

} // namespace

class TestDynamoF : public QObject {
    Q_OBJECT
  private slots:
    // A stopped wheel still writes a dynamo wave to channel B, with frequency 0.00001 and
    // amplitude 1.
    void ShownOnBWithAStoppedWheel() {
        Banc b;
        b.f->show();
        QCOMPARE(b.f->size(), QSize(222, 167));
        QCOMPARE(b.f->windowTitle(), QStringLiteral(" Génératrice de bicyclette sur Voie B"));
        QCOMPARE(b.f->VitesseEd->text(), QStringLiteral(" 0 tours/min"));
        QCOMPARE(b.e.TypeWaveB, static_cast<int>(WaveDynamo));
        QCOMPARE(b.e.FreqB, 0.00001);
        QCOMPARE(b.e.UmB, 1);
        QCOMPARE(b.e.UmContB, 999);
        QCOMPARE(b.e.UmA, 1212);
        QVERIFY(!b.f->Dessin->Image().isNull());
        QCOMPARE(b.f->Dessin->Image().size(), QSize(160, 107));
    }

    // The spin moves 20 turns a minute per click and stops at 0 and 2500. The frequency is the
    // speed divided by 15, and the amplitude is 53 mV per hertz. For example, 600 turns give 40 Hz
    // and 2.12 V. 2500 turns give 166.67 Hz and 8833333.
    void SpinStopsAtItsEndsAndTheWaveFollows() {
        Banc b;
        b.f->show();
        b.m.VitesseDynamo = 2490;
        QTest::mouseClick(b.f->VitesseSpin, Qt::LeftButton, {}, Haut(b.f->VitesseSpin));
        QCOMPARE(b.m.VitesseDynamo, 2500);
        QCOMPARE(b.f->VitesseEd->text(), QStringLiteral(" 2500 tours/min"));
        QVERIFY(qAbs(b.e.FreqB - 166.666667) < 1e-6);
        QCOMPARE(b.e.UmB, 8833333);
        b.m.VitesseDynamo = 10;
        QTest::mouseClick(b.f->VitesseSpin, Qt::LeftButton, {}, Bas(b.f->VitesseSpin));
        QCOMPARE(b.m.VitesseDynamo, 0);
        b.m.VitesseDynamo = 580;
        QTest::mouseClick(b.f->VitesseSpin, Qt::LeftButton, {}, Haut(b.f->VitesseSpin));
        QCOMPARE(b.e.FreqB, 40.0);
        QCOMPARE(b.e.UmB, 2120000);
        QTest::mouseClick(b.f->VitesseRaz, Qt::LeftButton);
        QCOMPARE(b.m.VitesseDynamo, 0);
        QCOMPARE(b.e.UmB, 1);
        QTest::mouseClick(b.f->AideBout, Qt::LeftButton);
        QCOMPARE(b.aide, QStringLiteral("DYNAMO"));
    }

    // With VDynamoLCD off, the readout keeps its placeholder text, but the speed still reaches the
    // channel.
    void HiddenReadoutStillDrivesTheChannel() {
        Banc b;
        b.droits.VDynamoLCD = false;
        b.f->show();
        QCOMPARE(b.f->VitesseEd->text(), QStringLiteral("  ----  Ulka  ----"));
        b.m.VitesseDynamo = 580;
        QTest::mouseClick(b.f->VitesseSpin, Qt::LeftButton, {}, Haut(b.f->VitesseSpin));
        QCOMPARE(b.f->VitesseEd->text(), QStringLiteral("  ----  Ulka  ----"));
        QCOMPARE(b.e.UmB, 2120000);
    }

    // With DynamoVoie 1, the wave goes to channel A. The bar counts tens of turns: 1234 shows as
    // 123, and its maximum of 250 stands for 2500. Right adds one ten, giving 1240. PageUp removes
    // ten tens, giving 1140.
    void WheelOpensTheBarInTensOfTurns() {
        Banc b;
        b.cx.DynamoVoie = 1;
        b.f->show();
        QCOMPARE(b.f->windowTitle(), QStringLiteral(" Génératrice de bicyclette sur Voie A"));
        b.m.VitesseDynamo = 1234;
        b.f->MiseAJour();
        bool vu = false;
        QTimer::singleShot(0, [&] {
            vu = true;
            QCOMPARE(b.bar.BarCible(), 13);
            QCOMPARE(b.bar.windowTitle(), QStringLiteral(" Vitesse de rotation"));
            QScrollBar* s = b.bar.Bar();
            QCOMPARE(s->maximum(), 250);
            QCOMPARE(s->value(), 123);
            QTest::keyClick(s, Qt::Key_Right);
            QCOMPARE(b.m.VitesseDynamo, 1240);
            QCOMPARE(b.f->VitesseEd->text(), QStringLiteral(" 1240 tours/min"));
            // Page Up takes the large step down, as on a horizontal scroll bar.
            QTest::keyClick(s, Qt::Key_PageUp);
            QCOMPARE(b.m.VitesseDynamo, 1140);
            QCOMPARE(b.e.UmA, 4028000); // 76 Hz x 53 mV
            b.bar.accept();
        });
        // The press on the wheel picture opens the bar, and the timer above then runs while the
        // bar is open.
        QTest::mousePress(b.f->Dessin, Qt::LeftButton, {}, QPoint(60, 50));
        QVERIFY(vu);
    }

    // With VDynamoAll off, the spin is hidden and the reset button and wheel are disabled, so a
    // press on the wheel opens no bar.
    void RightsHideTheSpinAndLockTheWheel() {
        Banc b;
        b.f->show();
        b.droits.VDynamoAll = false;
        b.f->AppliqueDroits();
        QVERIFY(!b.f->VitesseSpin->isVisible());
        QVERIFY(!b.f->VitesseRaz->isEnabled());
        QVERIFY(!b.f->Dessin->isEnabled());
        bool ouvert = false;
        QTimer::singleShot(0, [&] {
            ouvert = b.bar.isVisible();
            b.bar.accept();
        });
        QTest::mousePress(b.f->Dessin, Qt::LeftButton, {}, QPoint(60, 50));
        QVERIFY(!ouvert);
        // Runs the pending timer while b still exists, because its lambda holds a reference to b.
        QCoreApplication::processEvents();
    }

    // Closing is refused until fermer is set.
    void CloseIsRefusedUnlessTheMainWindowCloses() {
        Banc b;
        b.f->show();
        QVERIFY(!b.f->close());
        b.fermer = true;
        QVERIFY(b.f->close());
    }
};

QTEST_MAIN(TestDynamoF)
#include "test_dynamof.moc"
