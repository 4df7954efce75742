// The DC supply window driven through its real controls and the fine-adjust bar's keys.

#include "instruments/alim/AlimF.h"
#include "tests/commun/Clics.h"

#include "controls/BarF.h"
#include "controls/SpinFleches.h"
#include "controls/TPotar.h"

#include <QLabel>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace ulka;
using ulka::test::Bas;
using ulka::test::Haut;

namespace {

// Both supplies share one EtatBanc, bar and rights object. The two windows are declared last, so
// they are destroyed first, while the state they refer to still exists.
struct Banc {
    EtatBanc e;
    ModeleAlim mA, mB;
    Restrictions droits;
    TBarF bar;
    int rafraichissements = 0;
    bool fermer = false;
    QString aide;
    std::unique_ptr<TAlimF> a, b;
    Banc() {
        // Marker values that let each test check that a window writes only its own channel's
        // fields.
        e.UmContA = 777;
        e.UmContB = 888;
        e.UmB = 4444;
        ServicesInstrument s;
        s.rafraichir = [this] { ++rafraichissements; };
        s.ouvrirAide = [this](const QString& t) { aide = t; };
        // Windows may close only once fermer is set. The destructor sets it, so the windows can be
        // destroyed at the end of each test.
        s.fermetureAutorisee = [this] { return fermer; };
        a = std::make_unique<TAlimF>(mA, e, droits, true, bar, s);
        b = std::make_unique<TAlimF>(mB, e, droits, false, bar, s);
    }
    ~Banc() { fermer = true; }
};

} // namespace

class TestAlimF : public QObject {
    Q_OBJECT
  private slots:
    // The knob position is the voltage in thousandths: -3200000 reads -3200.
    void ShowingPutsTheVoltageOnItsOwnChannel() {
        Banc b;
        b.mB.UmCont = -3200000;
        b.b->show();
        QCOMPARE(b.b->windowTitle(), QStringLiteral("Alimentation, Voie B"));
        QCOMPARE(b.a->windowTitle(), QStringLiteral("Alimentation, Voie A"));
        QCOMPARE(b.b->size(), QSize(138, 65));
        QCOMPARE(b.e.TypeWaveB, static_cast<int>(WaveAucune));
        QCOMPARE(b.e.UmContB, -3200000);
        QCOMPARE(b.e.UmB, 4444); // the amplitude is left as it is
        QCOMPARE(b.e.UmContA, 777);
        QCOMPARE(b.b->ContinuCom->Position(), -3200);
        QVERIFY(b.rafraichissements > 0);
        QCOMPARE(b.b->ContinuLab2->text(), QStringLiteral("-12 V"));
        QCOMPARE(b.b->ContinuCom->toolTip(), QStringLiteral(" Réglage de la tension de sortie"));
    }

    // One click up from 11.9 V lands on 12 V. One click down from -11.9 V lands on -12 V.
    void SpinStopsAtTwelveVoltsAndResetGoesToZero() {
        Banc b;
        b.a->show();
        b.mA.UmCont = 11900000;
        QTest::mouseClick(b.a->ContinuSpin, Qt::LeftButton, {}, Haut(b.a->ContinuSpin));
        QCOMPARE(b.mA.UmCont, 12000000);
        QCOMPARE(b.e.UmContA, 12000000);
        QCOMPARE(b.a->ContinuCom->Position(), 12000);
        b.mA.UmCont = -11900000;
        QTest::mouseClick(b.a->ContinuSpin, Qt::LeftButton, {}, Bas(b.a->ContinuSpin));
        QCOMPARE(b.e.UmContA, -12000000);
        // -500 is too small to move the knob, which shows 0, yet the channel keeps the exact
        // value. The reset button then zeroes channel A only and leaves B's 888 untouched.
        b.mA.UmCont = -500;
        b.a->MiseAJour();
        QCOMPARE(b.a->ContinuCom->Position(), 0);
        QCOMPARE(b.e.UmContA, -500);
        QTest::mouseClick(b.a->ContinuRaz, Qt::LeftButton);
        QCOMPARE(b.e.UmContA, 0);
        QCOMPARE(b.e.UmContB, 888);
        QTest::mouseClick(b.a->AideBout, Qt::LeftButton);
        QCOMPARE(b.aide, QStringLiteral("Alim"));
    }

    // The zero-delay timer fires inside the event loop opened by the press on the knob below, so
    // its checks run while the bar is open. accept() closes the bar. The bar works in thousandths:
    // 2345678 shows as 2345. One Right adds 25, giving 2370, and two Lefts give 2320. PageDown
    // adds 100, giving 2420, and two PageUps give 2220.
    void KnobOpensTheBarAndItsKeysMoveTheVoltage() {
        Banc b;
        b.b->show();
        b.mB.UmCont = 2345678;
        b.b->MiseAJour();
        bool vu = false;
        QTimer::singleShot(0, [&] {
            vu = true;
            QCOMPARE(b.bar.BarCible(), 14);
            QCOMPARE(b.bar.windowTitle(), QStringLiteral(" Tension continue voie B"));
            QScrollBar* s = b.bar.Bar();
            QCOMPARE(s->minimum(), -12000);
            QCOMPARE(s->maximum(), 12000);
            QCOMPARE(s->value(), 2345);
            QTest::keyClick(s, Qt::Key_Right);
            QCOMPARE(b.mB.UmCont, 2370000);
            QCOMPARE(b.e.UmContB, 2370000);
            QCOMPARE(b.b->ContinuCom->Position(), 2370);
            QTest::keyClick(s, Qt::Key_Left);
            QTest::keyClick(s, Qt::Key_Left);
            QCOMPARE(b.e.UmContB, 2320000);
            // Page Down takes the large step up, Page Up the large step down.
            QTest::keyClick(s, Qt::Key_PageDown);
            QCOMPARE(b.e.UmContB, 2420000);
            QTest::keyClick(s, Qt::Key_PageUp);
            QTest::keyClick(s, Qt::Key_PageUp);
            QCOMPARE(b.e.UmContB, 2220000);
            QTest::keyClick(s, Qt::Key_End);
            QCOMPARE(b.e.UmContB, 12000000);
            QTest::keyClick(s, Qt::Key_Home);
            QCOMPARE(b.e.UmContB, -12000000);
            b.bar.accept();
        });
        QTest::mousePress(b.b->ContinuCom, Qt::LeftButton, {}, QPoint(21, 21));
        QVERIFY(vu);
        // Moving supply B's bar must not change channel A.
        QCOMPARE(b.e.UmContA, 777);

        // Supply A is the bar's target 12.
        b.a->show();
        // A value set directly on the scroll bar is applied as soon as the bar is accepted: -7500
        // becomes -7500000.
        QTimer::singleShot(0, [&] {
            QCOMPARE(b.bar.BarCible(), 12);
            QCOMPARE(b.bar.windowTitle(), QStringLiteral(" Tension continue voie A"));
            b.bar.Bar()->setValue(-7500);
            b.bar.accept();
        });
        QTest::mousePress(b.a->ContinuCom, Qt::LeftButton, {}, QPoint(21, 21));
        QCOMPARE(b.e.UmContA, -7500000);
    }

    // Only the help button stays enabled when VContAll is off. Turning the right back on and
    // reapplying re-enables the controls.
    void RightsLockEverythingButHelp() {
        Banc b;
        b.a->show();
        b.droits.VContAll = false;
        b.a->AppliqueDroits();
        for (QWidget* w :
             std::initializer_list<QWidget*>{b.a->ContinuCom, b.a->ContinuLab1, b.a->ContinuLab2,
                                             b.a->ContinuLab3, b.a->ContinuSpin, b.a->ContinuRaz})
            QVERIFY(!w->isEnabled());
        QVERIFY(b.a->AideBout->isEnabled());
        b.droits.VContAll = true;
        b.a->AppliqueDroits();
        QVERIFY(b.a->ContinuSpin->isEnabled());
    }

    // The refused close also leaves the window visible.
    void CloseIsRefusedUnlessTheMainWindowCloses() {
        Banc b;
        b.b->show();
        QVERIFY(!b.b->close());
        QVERIFY(b.b->isVisible());
        b.fermer = true;
        QVERIFY(b.b->close());
    }
};

QTEST_MAIN(TestAlimF)
#include "test_alimf.moc"
