// The stopwatch window driven through its real controls, against a clock the test sets.

#include "instruments/chrono/AfficheurChrono.h"
#include "instruments/chrono/ChronoF.h"
#include "instruments/voltmetre/EcranLCD.h"
#include "tests/commun/Clics.h"

#include "controls/SpinFleches.h"
#include "engine/Horloge.h"

#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace ulka;
using ulka::test::Bas;
using ulka::test::Haut;

namespace {

// The clock is set by hand, starting at 36000 s. The interval is in tenths of a second, so 120
// reads " 12 s". sons records every sound number played, and the alarm sound is always 6.
struct Banc {
    HorlogeManuelle horloge{36000.0};
    bool chronoFlag = false;
    Restrictions droits;
    std::int32_t intervalle = 50;
    QList<int> sons;
    QString aide;
    int fermetures = 0;
    std::unique_ptr<TChronoF> f;
    Banc() {
        ServicesInstrument s;
        s.ouvrirAide = [this](const QString& t) { aide = t; };
        ServicesChrono c;
        c.horloge = &horloge;
        c.jouerSon = [this](int n) { sons.append(n); };
        c.sonAlarme = [] { return 6; };
        c.intervalle = [this] { return intervalle; };
        c.intervalleChange = [this](std::int32_t i) { intervalle = i; };
        c.fermee = [this] { ++fermetures; };
        f = std::make_unique<TChronoF>(chronoFlag, droits, s, c);
    }
    // One timer tick at `t` seconds after the start of the test's morning.
    void Tic(double t) {
        // Calls the tick slot directly after moving the clock, so no test waits on a real timer.
        horloge.Fixer(36000.0 + t);
        f->ChronoTimerTimer();
    }
    // The alarm flash paints the window background pure red.
    bool Rouge() const { return f->palette().color(QPalette::Window) == QColor(255, 0, 0); }
};

} // namespace

class TestChronoF : public QObject {
    Q_OBJECT
  private slots:
    // Showing the window sets chronoFlag. The 100 ms precise timer matches the tenths shown.
    void OpeningShowsZeroStoppedWithTheStoredInterval() {
        Banc b;
        b.intervalle = 120;
        b.f->show();
        QVERIFY(b.chronoFlag);
        QCOMPARE(b.f->InterEd->text(), QStringLiteral(" 12 s"));
        QCOMPARE(b.f->Modele().Dixiemes, 0);
        QVERIFY(!b.f->Modele().Marche);
        QVERIFY(!b.f->Modele().Alarme);
        QCOMPARE(b.f->Chrono()->interval(), 100);
        QCOMPARE(b.f->Chrono()->timerType(), Qt::PreciseTimer);
        QVERIFY(!b.f->Chrono()->isActive());
        QCOMPARE(b.f->LCD->Image(), ComposerChrono(FondChrono(false, false), b.f->Modele()));
    }

    // The tenths come from the clock, not from counting ticks. 3.2 s reads 32. After the stop and
    // a 100 s wait, the count restarts from 32. The late tick comes 754.07 s after the restart, so
    // 757.27 s have passed in total, shown as 7573.
    void StartCountsAgainstTheClockAndStopKeepsTheTime() {
        Banc b;
        b.f->show();
        QTest::mouseClick(b.f->StartBout, Qt::LeftButton);
        QVERIFY(b.f->Chrono()->isActive());
        b.Tic(3.2);
        QCOMPARE(b.f->Modele().Dixiemes, 32);
        QTest::mouseClick(b.f->StopBout, Qt::LeftButton);
        QVERIFY(!b.f->Chrono()->isActive());
        b.horloge.Fixer(36100.0); // a long wait
        QTest::mouseClick(b.f->StartBout, Qt::LeftButton);
        QCOMPARE(b.f->Modele().Dixiemes, 32);
        b.Tic(100.0 + 754.07); // a very late tick: still the right tenths
        QCOMPARE(b.f->Modele().Dixiemes, 7573);
        QCOMPARE(b.f->LCD->Image(), ComposerChrono(FondChrono(true, false), b.f->Modele()));
        QTest::mouseClick(b.f->RazBout, Qt::LeftButton);
        QCOMPARE(b.f->Modele().Dixiemes, 0);
        QVERIFY(!b.f->Chrono()->isActive());
    }

    // With the stored interval of 50 tenths, the alarm sounds at 5.0 s and 10.0 s but not before.
    // The red lasts for the ticks at 5.0, 5.1 and 5.2, and is gone by 5.3.
    void AlarmFlashesRedAndPlaysTheChosenSound() {
        Banc b;
        b.f->show();
        QTest::mouseClick(b.f->AlarmeBout, Qt::LeftButton);
        QVERIFY(b.f->Modele().Alarme);
        QTest::mouseClick(b.f->StartBout, Qt::LeftButton);
        for (int d = 1; d < 50; ++d)
            b.Tic(d / 10.0);
        QVERIFY(b.sons.isEmpty());
        QVERIFY(!b.Rouge());
        b.Tic(5.0);
        QCOMPARE(b.sons, QList<int>{6});
        QVERIFY(b.Rouge());
        b.Tic(5.1);
        b.Tic(5.2);
        QVERIFY(b.Rouge());
        b.Tic(5.3);
        QVERIFY(!b.Rouge());
        for (int d = 54; d <= 100; ++d)
            b.Tic(d / 10.0);
        QCOMPARE(b.sons, (QList<int>{6, 6}));
        QVERIFY(b.Rouge());
        QTest::mouseClick(b.f->StopBout, Qt::LeftButton); // stop restores the colour at once
        QVERIFY(!b.Rouge());
    }

    // One click up moves the interval from 50 to 60 tenths. Changing it stops the watch and zeroes
    // the count. Two clicks down then give 40.
    void IntervalSpinChangesTheSettingAndResets() {
        Banc b;
        b.f->show();
        QTest::mouseClick(b.f->StartBout, Qt::LeftButton);
        b.Tic(2.5);
        QTest::mouseClick(b.f->InterSpin, Qt::LeftButton, {}, Haut(b.f->InterSpin));
        QCOMPARE(b.intervalle, 60);
        QCOMPARE(b.f->InterEd->text(), QStringLiteral(" 6 s"));
        QCOMPARE(b.f->Modele().Dixiemes, 0);
        QVERIFY(!b.f->Chrono()->isActive());
        QTest::mouseClick(b.f->InterSpin, Qt::LeftButton, {}, Bas(b.f->InterSpin));
        QTest::mouseClick(b.f->InterSpin, Qt::LeftButton, {}, Bas(b.f->InterSpin));
        QCOMPARE(b.intervalle, 40);
    }

    // A tick that finds the clock has gone back past midnight becomes the new origin: 0.2 s reads
    // 0 and 1.2 s reads 10.
    void RunningAcrossMidnightRestartsAtZero() {
        Banc b;
        b.horloge.Fixer(86399.0);
        b.f->show();
        QTest::mouseClick(b.f->StartBout, Qt::LeftButton);
        b.horloge.Fixer(86399.6);
        b.f->ChronoTimerTimer();
        QCOMPARE(b.f->Modele().Dixiemes, 6);
        b.horloge.Fixer(0.2);
        b.f->ChronoTimerTimer();
        QCOMPARE(b.f->Modele().Dixiemes, 0);
        b.horloge.Fixer(1.2);
        b.f->ChronoTimerTimer();
        QCOMPARE(b.f->Modele().Dixiemes, 10);
    }

    // Closing stops the timer, clears chronoFlag and calls fermee exactly once. With VVolt off,
    // the close button is disabled when the window reopens.
    void ClosingStopsAndTellsTheMainWindow() {
        Banc b;
        b.f->show();
        QTest::mouseClick(b.f->StartBout, Qt::LeftButton);
        QTest::mouseClick(b.f->AideBout, Qt::LeftButton);
        QCOMPARE(b.aide, QStringLiteral("CHRONOMETRE"));
        QTest::mouseClick(b.f->closeBout, Qt::LeftButton);
        QVERIFY(!b.f->isVisible());
        QVERIFY(!b.f->Chrono()->isActive());
        QVERIFY(!b.chronoFlag);
        QCOMPARE(b.fermetures, 1);
        b.droits.VVolt = false; // an exercise that keeps the stopwatch open
        b.f->show();            // each opening starts again from zero
        QVERIFY(!b.f->closeBout->isEnabled());
        QCOMPARE(b.f->Modele().Dixiemes, 0);
        QVERIFY(!b.f->Modele().Marche);
    }
};

QTEST_MAIN(TestChronoF)
#include "test_chronof.moc"
