// The voltmeter window driven through its real controls.

#include "instruments/voltmetre/AfficheurVoltmetre.h"
#include "instruments/voltmetre/EcranLCD.h"
#include "instruments/voltmetre/MultiF.h"

#include <QTest>
#include <QToolButton>

using namespace ulka;

namespace {

// Channel A carries a 5000000 sine on a 2000000 offset and channel B a 1500000 square on -700000,
// with the scope on. modeContinu is shared with the window, which sets it from the AC and DC
// buttons, and fermetures counts calls to the close callback.
struct Banc {
    EtatBanc e;
    Connexions cx;
    bool modeContinu = true;
    Restrictions droits;
    QString aide;
    int fermetures = 0;
    std::unique_ptr<TMultiF> f;
    Banc() {
        e.OnFlag = true;
        e.TempsCourant = 36000.0;
        e.TypeWaveA = WaveSinus;
        e.UmA = 5000000;
        e.UmContA = 2000000;
        e.FreqA = 50.0;
        e.PeriodeA = 0.02;
        e.TypeWaveB = WaveCarre;
        e.UmB = 1500000;
        e.UmContB = -700000;
        e.FreqB = 100.0;
        e.PeriodeB = 0.01;
        ServicesInstrument s;
        s.ouvrirAide = [this](const QString& t) { aide = t; };
        f = std::make_unique<TMultiF>(e, cx, modeContinu, droits, s, [this] { ++fermetures; });
        // The channel is set after construction but before any show, so the first measure reads
        // channel A.
        cx.EtatVoltmetre = VoltmetreVoieA;
    }
};

} // namespace

class TestMultiF : public QObject {
    Q_OBJECT
  private slots:
    // In DC on channel A the reading is the offset UmContA, and the LCD image equals the composed
    // digits of that reading.
    void ShowingMeasuresTheChannelInDc() {
        Banc b;
        b.f->show();
        QCOMPARE(b.f->Lecture, 2000000);
        QCOMPARE(b.f->MultiVoieBout->text(), QStringLiteral("Voltmètre sur voie A"));
        QVERIFY(!b.f->MultiVoieBout->isChecked());
        QVERIFY(b.f->VDCBout->isChecked());
        QCOMPARE(b.f->LCD->Image(), ComposerVoltmetre(DecouperLecture(2000000), true));
        QCOMPARE(b.f->windowTitle(), QStringLiteral(" Voltmètre"));
    }

    // The AC/DC and channel buttons only take effect at the next Mesure. On B a square wave reads
    // its full 1500000 in AC, and its offset -700000 in DC. Each click on the channel button swaps
    // A and B.
    void AcButtonAndChannelButtonChangeTheNextMeasure() {
        Banc b;
        b.f->show();
        QTest::mouseClick(b.f->VACBout, Qt::LeftButton);
        QVERIFY(!b.modeContinu);
        QCOMPARE(b.f->Lecture, 2000000); // takes effect at the next measure
        b.f->Mesure();
        // A sine of 5000000 reads 3535543 in AC, close to 5000000 / √2.
        QCOMPARE(b.f->Lecture, 3535543);
        QTest::mouseClick(b.f->MultiVoieBout, Qt::LeftButton);
        QCOMPARE(b.cx.EtatVoltmetre, static_cast<std::int32_t>(VoltmetreVoieB));
        QCOMPARE(b.f->MultiVoieBout->text(), QStringLiteral("Voltmètre sur voie B"));
        b.f->Mesure();
        QCOMPARE(b.f->Lecture, 1500000);
        QTest::mouseClick(b.f->VDCBout, Qt::LeftButton);
        b.f->Mesure();
        QCOMPARE(b.f->Lecture, -700000);
        QTest::mouseClick(b.f->MultiVoieBout, Qt::LeftButton);
        QCOMPARE(b.cx.EtatVoltmetre, static_cast<std::int32_t>(VoltmetreVoieA));
    }

    // While the LCD is held the title says frozen and Mesure keeps 2000000 despite the new offset.
    // After release the next Mesure picks up 4500000.
    void HoldingTheMouseFreezesTheReading() {
        Banc b;
        b.f->show();
        QTest::mousePress(b.f->LCD, Qt::LeftButton);
        QCOMPARE(b.f->windowTitle(), QStringLiteral(" Voltmètre ( figé )"));
        b.e.UmContA = 4500000;
        b.f->Mesure();
        QCOMPARE(b.f->Lecture, 2000000);
        QTest::mouseRelease(b.f->LCD, Qt::LeftButton);
        QCOMPARE(b.f->windowTitle(), QStringLiteral(" Voltmètre"));
        b.f->Mesure();
        QCOMPARE(b.f->Lecture, 4500000);
    }

    // With the scope off the reading is 0 and the LCD shows the unlit composition, which differs
    // from a lit zero. Pressing the LCD then does not freeze it.
    void SwitchedOffScopeShowsTheLogoAndCannotFreeze() {
        Banc b;
        b.e.OnFlag = false;
        b.f->show();
        QCOMPARE(b.f->Lecture, 0);
        QCOMPARE(b.f->LCD->Image(), ComposerVoltmetre(DecouperLecture(0), false));
        QVERIFY(b.f->LCD->Image() != ComposerVoltmetre(DecouperLecture(0), true));
        QTest::mousePress(b.f->LCD, Qt::LeftButton);
        QVERIFY(!b.f->Fige);
        QCOMPARE(b.f->windowTitle(), QStringLiteral(" Voltmètre"));
    }

    // A voltmeter already on B when shown checks the channel button and reads B's offset.
    void ShowingOnChannelBPressesTheChannelButton() {
        Banc b;
        b.cx.EtatVoltmetre = VoltmetreVoieB;
        b.f->show();
        QVERIFY(b.f->MultiVoieBout->isChecked());
        QCOMPARE(b.f->MultiVoieBout->text(), QStringLiteral("Voltmètre sur voie B"));
        QCOMPARE(b.f->Lecture, -700000);
    }

    // The close button hides the window, switches the voltmeter off in the connections and calls
    // the callback exactly once.
    void CloseButtonSwitchesTheVoltmeterOff() {
        Banc b;
        b.f->show();
        QTest::mouseClick(b.f->AideBout, Qt::LeftButton);
        QCOMPARE(b.aide, QStringLiteral("VOLTMETRE"));
        QTest::mouseClick(b.f->CloseBout, Qt::LeftButton);
        QVERIFY(!b.f->isVisible());
        QCOMPARE(b.cx.EtatVoltmetre, static_cast<std::int32_t>(VoltmetreEteint));
        QCOMPARE(b.fermetures, 1);
    }

    // VVolt governs the close button and VAide the help button, independently. Rights changed
    // while the window is hidden are applied when it is shown.
    void ExerciseRightsEnableCloseAndHelp() {
        Banc b;
        b.droits.VVolt = false;
        b.f->AppliqueDroits();
        QVERIFY(!b.f->CloseBout->isEnabled());
        QVERIFY(b.f->AideBout->isEnabled());
        b.droits.VVolt = true;
        b.droits.VAide = false;
        b.f->AppliqueDroits();
        QVERIFY(b.f->CloseBout->isEnabled());
        QVERIFY(!b.f->AideBout->isEnabled());
        b.droits.ToutAutoriser(); // back to free mode while hidden: showing applies it
        b.f->show();
        QVERIFY(b.f->AideBout->isEnabled());
    }
};

QTEST_MAIN(TestMultiF)
#include "test_multif.moc"
