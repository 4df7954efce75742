// The rectifier board driven through its check boxes, spin and list; its drawing checked at the
// coordinates of the circuit.

#include "instruments/plaquette/PlaqueF.h"
#include "tests/commun/Clics.h"

#include "controls/SpinFleches.h"
#include "engine/Couleurs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QTest>
#include <QToolButton>

using namespace ulka;
using ulka::test::Bas;
using ulka::test::Haut;

namespace {

// The background colour handed to the board; drawing checks compare against it after VersQRgb.
constexpr Couleur FondListe = 0xEBFFFF;

// simple selects half-wave (true) or full-wave. Channel A is preset with a square wave and offset
// 1234 so the tests can see the board overwrite them. The destructor sets fermer before f is
// destroyed, so closing is then allowed.
struct Banc {
    EtatBanc e;
    ModelePlaquette m;
    Connexions cx;
    Restrictions droits;
    bool fermer = false;
    int rafraichissements = 0;
    QString aide;
    std::unique_ptr<TPlaqueF> f;
    explicit Banc(bool simple = true) {
        ServicesInstrument s;
        s.rafraichir = [this] { ++rafraichissements; };
        s.ouvrirAide = [this](const QString& t) { aide = t; };
        s.fermetureAutorisee = [this] { return fermer; };
        cx.SimpleAlternance = simple;
        e.TypeWaveA = WaveCarre; // what a generator left before the board came
        e.UmContA = 1234;
        f = std::make_unique<TPlaqueF>(m, e, cx, droits, FondListe, s);
    }
    ~Banc() { fermer = true; }
    // Forces the alpha byte to opaque so pixels compare equal to the qRgb constants.
    QRgb Px(int x, int y) const { return f->Dessin().pixel(x, y) | 0xFF000000; }
};

// Clicks 6 pixels in from the left edge of the check box, at mid-height.
void Cliquer(QCheckBox* c) {
    QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(6, c->height() / 2));
}

const QRgb Noir = qRgb(0, 0, 0), Gris = qRgb(128, 128, 128), RougePur = qRgb(255, 0, 0),
           Blanc = qRgb(255, 255, 255);

} // namespace

class TestPlaqueF : public QObject {
    Q_OBJECT
  private slots:
    // Showing clears both probes even if the model had them on, leaving no wave and no offset on
    // either channel. The diode symbol and ideal diode start checked. The list holds six
    // transformers, the last one 220 V / 24 V.
    void ShowingStartsWithBothProbesOff() {
        Banc b;
        b.m.SondeTransfo = b.m.SondeResistance = true;
        b.f->show();
        QCOMPARE(b.f->size(), QSize(601, 196));
        QCOMPARE(b.f->windowTitle(), QStringLiteral(" Redressement simple alternance"));
        QCOMPARE(b.f->VoieACheck->text(), QStringLiteral(" Voie A aux bornes du transformateur"));
        QCOMPARE(b.f->VoieBCheck->text(), QStringLiteral(" Voie B aux bornes de la résistance"));
        QVERIFY(!b.m.SondeTransfo && !b.m.SondeResistance);
        QVERIFY(!b.f->VoieACheck->isChecked());
        QCOMPARE(b.e.TypeWaveA, static_cast<int>(WaveAucune));
        QCOMPARE(b.e.TypeWaveB, static_cast<int>(WaveAucune));
        QCOMPARE(b.e.UmContA, 0);
        QVERIFY(b.f->SymboleDiodeCheck->isChecked());
        QVERIFY(b.f->DiodeIdealeCheck->isChecked());
        QCOMPARE(b.f->TensionCombo->count(), 6);
        QCOMPARE(b.f->TensionCombo->itemText(5), QStringLiteral(" Transformateur 220 V / 24 V"));
    }

    // Two Up clicks move the transformer from index 0 to 2. With real diodes the threshold is
    // 600000, and B carries the half-wave peak 16970000 (12 V × √2).
    void HalfWaveTwelveVoltsRealDiodesThenTheCapacitor() {
        Banc b;
        b.f->show();
        Cliquer(b.f->VoieBCheck);
        Cliquer(b.f->DiodeIdealeCheck);
        QVERIFY(!b.m.DiodeIdealeFlag);
        QTest::mouseClick(b.f->TensionSpin, Qt::LeftButton, {}, Haut(b.f->TensionSpin));
        QTest::mouseClick(b.f->TensionSpin, Qt::LeftButton, {}, Haut(b.f->TensionSpin));
        QCOMPARE(b.f->TensionCombo->currentIndex(), 2);
        QCOMPARE(b.e.TypeWaveB, static_cast<int>(WaveMonoAlternance));
        QCOMPARE(b.e.UmB, 16970000);
        QCOMPARE(b.e.UmContB, 5260700);
        QCOMPARE(b.e.SeuilDiode, 600000);
        QCOMPARE(b.e.TypeWaveA, static_cast<int>(WaveAucune));
        // Both probes may be on in half-wave: A on the transformer.
        Cliquer(b.f->VoieACheck);
        QVERIFY(b.f->VoieBCheck->isChecked());
        QCOMPARE(b.e.TypeWaveA, static_cast<int>(WaveSinus));
        QCOMPARE(b.e.UmA, 16970000);
        QCOMPARE(b.e.FreqA, 50.0);
        Cliquer(b.f->CondoCheck);
        QCOMPARE(b.e.TypeWaveB, static_cast<int>(WaveAucune));
        // With the capacitor, B is flat at the peak minus the threshold: 16970000 − 600000 =
        // 16370000.
        QCOMPARE(b.e.UmContB, 16370000);
        QTest::mouseClick(b.f->AideBout, Qt::LeftButton);
        QCOMPARE(b.aide, QStringLiteral("DiodeMono"));
    }

    // In full-wave the resistance probe also uses channel A, so checking one box unchecks the
    // other and clears its model flag. Transformer 0 then gives a double-alternance peak of
    // 8485000 on A, and B stays empty.
    void FullWaveProbesExcludeEachOther() {
        Banc b(false);
        b.f->show();
        QCOMPARE(b.f->windowTitle(), QStringLiteral(" Redressement double alternance"));
        QCOMPARE(b.f->VoieBCheck->text(), QStringLiteral(" Voie A aux bornes de la résistance"));
        Cliquer(b.f->VoieACheck);
        QCOMPARE(b.e.TypeWaveA, static_cast<int>(WaveSinus));
        Cliquer(b.f->VoieBCheck);
        QVERIFY(!b.f->VoieACheck->isChecked());
        QVERIFY(!b.m.SondeTransfo);
        QCOMPARE(b.e.TypeWaveA, static_cast<int>(WaveDoubleAlternance));
        QCOMPARE(b.e.UmA, 8485000);
        QCOMPARE(b.e.UmContA, 5345550);
        QCOMPARE(b.e.TypeWaveB, static_cast<int>(WaveAucune));
        Cliquer(b.f->VoieACheck);
        QVERIFY(!b.f->VoieBCheck->isChecked());
        QVERIFY(!b.m.SondeResistance);
        QTest::mouseClick(b.f->AideBout, Qt::LeftButton);
        QCOMPARE(b.aide, QStringLiteral("DiodeDouble"));
    }

    // Reinitialise after the montage flips clears both probes and both channels and retitles the
    // window.
    void AMontageChangeClearsTheProbes() {
        Banc b;
        b.f->show();
        Cliquer(b.f->VoieACheck);
        Cliquer(b.f->VoieBCheck);
        b.cx.SimpleAlternance = false;
        b.f->Reinitialise();
        QVERIFY(!b.m.SondeTransfo && !b.m.SondeResistance);
        QVERIFY(!b.f->VoieACheck->isChecked() && !b.f->VoieBCheck->isChecked());
        QCOMPARE(b.f->windowTitle(), QStringLiteral(" Redressement double alternance"));
        QCOMPARE(b.e.TypeWaveA, static_cast<int>(WaveAucune));
        QCOMPARE(b.e.TypeWaveB, static_cast<int>(WaveAucune));
    }

    // Index 5 (24 V) gives 33941000 on A, yet the circuit drawing stays pixel-identical. The spin
    // stops at 5 going up and at 0 after seven clicks going down.
    void TheTransformerChangesTheTraceNotTheDrawing() {
        Banc b;
        b.f->show();
        Cliquer(b.f->VoieACheck);
        const QImage avant = b.f->Dessin().copy();
        b.f->TensionCombo->setFocus();
        QTest::keyClick(b.f->TensionCombo, Qt::Key_End);
        QCOMPARE(b.m.TensionIndex, 5);
        QCOMPARE(b.e.UmA, 33941000);
        QCOMPARE(b.f->Dessin(), avant);
        QTest::mouseClick(b.f->TensionSpin, Qt::LeftButton, {}, Haut(b.f->TensionSpin));
        QCOMPARE(b.m.TensionIndex, 5);
        for (int i = 0; i < 7; ++i)
            QTest::mouseClick(b.f->TensionSpin, Qt::LeftButton, {}, Bas(b.f->TensionSpin));
        QCOMPARE(b.m.TensionIndex, 0);
        QCOMPARE(b.f->TensionCombo->currentIndex(), 0);
        QCOMPARE(b.e.UmA, 8485000);
    }

    // A grey frame sits at the corners, white inside at the top left and black along the right and
    // bottom, with the background in between. The wire at x 95 covers rows 49 to 51.
    void DrawingFollowsItsCoordinates() {
        Banc b;
        b.f->show();
        const QRgb fond = VersQRgb(FondListe);
        QCOMPARE(b.f->Dessin().size(), QSize(385, 192));
        QCOMPARE(b.Px(0, 0), Gris);
        QCOMPARE(b.Px(384, 191), Gris);
        QCOMPARE(b.Px(1, 1), Blanc);
        QCOMPARE(b.Px(1, 100), Blanc);
        QCOMPARE(b.Px(383, 100), Noir);
        QCOMPARE(b.Px(200, 190), Noir);
        QCOMPARE(b.Px(200, 100), fond);
        // Wires three pixels wide.
        QCOMPARE(b.Px(95, 49), Noir);
        QCOMPARE(b.Px(95, 51), Noir);
        QCOMPARE(b.Px(95, 52), fond);
        // Sockets: red with a black hole on top, black with a grey hole for the return.
        QCOMPARE(b.Px(120, 20), Noir);
        QCOMPARE(b.Px(108, 20), RougePur);
        QCOMPARE(b.Px(120, 140), Gris);
        QCOMPARE(b.Px(108, 140), Noir);
        // The half-wave diode symbol points right: inside its triangle, the background.
        QCOMPARE(b.Px(200, 20), fond);
        QCOMPARE(b.Px(240, 20), Noir);
        // A plugged probe shows the plug's hole and its lead.
        Cliquer(b.f->VoieBCheck);
        QCOMPARE(b.Px(290, 20), qRgb(200, 200, 200));
        QCOMPARE(b.Px(290, 140), qRgb(200, 200, 200));
        // Real diode: its black body across the wire.
        Cliquer(b.f->SymboleDiodeCheck);
        QVERIFY(qRed(b.Px(200, 16)) < 100);
        // The capacitor's wires.
        Cliquer(b.f->CondoCheck);
        QCOMPARE(b.Px(356, 30), Noir);
    }

    // PointsDiode(angle) gives five points around the origin. At 180 the tip (10, 0) points right,
    // and turning 45° either way moves the 10-long tip to (7, ±7) after rounding.
    void DiodeSymbolPointsTurnAsTheCircuitNeeds() {
        const auto p180 = PointsDiode(180);
        QCOMPARE(p180[0], QPoint(10, 0)); // pointing right
        QCOMPARE(p180[1], QPoint(-10, 10));
        QCOMPARE(p180[2], QPoint(-10, -10));
        QCOMPARE(p180[3], QPoint(10, 10));
        QCOMPARE(p180[4], QPoint(10, -10));
        QCOMPARE(PointsDiode(225)[0], QPoint(7, 7));   // down and to the right
        QCOMPARE(PointsDiode(135)[0], QPoint(7, -7));  // up and to the right
        QCOMPARE(PointsDiode(225)[1], QPoint(-14, 0)); // (10, -10) turned
    }

    // VDiode locks both diode checks; VTension disables the list and hides its arrows. The probe
    // checks stay free.
    void RightsLockDiodesAndTransformer() {
        Banc b;
        b.f->show();
        b.droits.VDiode = false;
        b.droits.VTension = false;
        b.f->AppliqueDroits();
        QVERIFY(!b.f->SymboleDiodeCheck->isEnabled());
        QVERIFY(!b.f->DiodeIdealeCheck->isEnabled());
        QVERIFY(!b.f->TensionCombo->isEnabled());
        QVERIFY(!b.f->TensionSpin->isVisible());
        QVERIFY(b.f->VoieACheck->isEnabled());
    }

    // A refused close leaves the channels as they were. An allowed close clears both waves and
    // both offsets.
    void ClosingLeavesNothingOnTheChannels() {
        Banc b;
        b.f->show();
        Cliquer(b.f->VoieACheck);
        Cliquer(b.f->VoieBCheck);
        QVERIFY(!b.f->close());
        QCOMPARE(b.e.TypeWaveB, static_cast<int>(WaveMonoAlternance));
        b.fermer = true;
        QVERIFY(b.f->close());
        QCOMPARE(b.e.TypeWaveA, static_cast<int>(WaveAucune));
        QCOMPARE(b.e.TypeWaveB, static_cast<int>(WaveAucune));
        QCOMPARE(b.e.UmContA, 0);
        QCOMPARE(b.e.UmContB, 0);
    }
};

QTEST_MAIN(TestPlaqueF)
#include "test_plaquef.moc"
