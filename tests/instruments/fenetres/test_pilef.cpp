// The battery window driven through its spin, state list and polarity button.

#include "instruments/piles/ImagePiles.h"
#include "instruments/piles/PileF.h"
#include "tests/commun/Clics.h"

#include "controls/Images.h"
#include "controls/SpinFleches.h"

#include <QComboBox>
#include <QLabel>
#include <QTest>
#include <QToolButton>

using namespace ulka;
using ulka::test::Bas;
using ulka::test::Haut;

namespace {

// UmContA is preset to 321 so the tests can see that channel A stays untouched while the battery
// sits on B (PilesVoie 2). fermer is set in the destructor body, before f is destroyed, so the
// close the window otherwise refuses is then allowed.
struct Banc {
    EtatBanc e;
    ModelePiles m;
    Connexions cx;
    Restrictions droits;
    bool fermer = false;
    QString aide;
    std::unique_ptr<TPileF> f;
    Banc() {
        e.UmContA = 321;
        ServicesInstrument s;
        s.ouvrirAide = [this](const QString& t) { aide = t; };
        s.fermetureAutorisee = [this] { return fermer; };
        cx.PilesVoie = 2;
        f = std::make_unique<TPileF>(m, e, cx, droits, s);
    }
    ~Banc() { fermer = true; }
};

} // namespace

class TestPileF : public QObject {
    Q_OBJECT
  private slots:
    // The default model and state put 4920000 on B. Up on the model spin selects the second cell,
    // and two Down keys on the state list reach state 2 at 1400000. Reversing negates the voltage
    // and leaves no wave on B; a second click restores the voltage.
    void UsedRoundCellReversedOnB() {
        Banc b;
        b.f->show();
        QCOMPARE(b.f->size(), QSize(229, 91));
        QCOMPARE(b.f->windowTitle(), QStringLiteral("Pile sur Voie B"));
        QCOMPARE(b.e.UmContB, 4920000);
        QCOMPARE(b.f->InverseBout->text(), QStringLiteral("Pôle positif sur YB"));
        QTest::mouseClick(b.f->PilesSpin, Qt::LeftButton, {}, Haut(b.f->PilesSpin));
        QCOMPARE(b.f->PileLab2->text(), QStringLiteral("Pile numéro 2"));
        b.f->EtatCombo->setFocus();
        QTest::keyClick(b.f->EtatCombo, Qt::Key_Down);
        QTest::keyClick(b.f->EtatCombo, Qt::Key_Down);
        QCOMPARE(b.m.PileEtat, 2);
        QCOMPARE(b.e.UmContB, 1400000);
        QTest::mouseClick(b.f->InverseBout, Qt::LeftButton);
        QVERIFY(b.m.PileInverse);
        QVERIFY(b.f->InverseBout->isChecked());
        QCOMPARE(b.e.UmContB, -1400000);
        QCOMPARE(b.e.TypeWaveB, static_cast<int>(WaveAucune));
        QCOMPARE(b.f->InverseBout->text(), QStringLiteral("Pôle négatif sur YB"));
        QCOMPARE(b.e.UmContA, 321);
        QTest::mouseClick(b.f->InverseBout, Qt::LeftButton);
        QCOMPARE(b.e.UmContB, 1400000);
        QTest::mouseClick(b.f->AideBout, Qt::LeftButton);
        QCOMPARE(b.aide, QStringLiteral("Piles"));
    }

    // The model spin wraps over three models: Down from model 0 gives model 2 (9800000), and Up
    // from 2 gives 0 (4920000).
    void ModelSpinTurnsRound() {
        Banc b;
        b.cx.PilesVoie = 1;
        b.f->show();
        QCOMPARE(b.f->InverseBout->text(), QStringLiteral("Pôle positif sur YA"));
        QTest::mouseClick(b.f->PilesSpin, Qt::LeftButton, {}, Bas(b.f->PilesSpin));
        QCOMPARE(b.m.PileModele, 2);
        QCOMPARE(b.f->PileLab2->text(), QStringLiteral("Pile numéro 3"));
        QCOMPARE(b.e.UmContA, 9800000);
        QTest::mouseClick(b.f->PilesSpin, Qt::LeftButton, {}, Haut(b.f->PilesSpin));
        QCOMPARE(b.m.PileModele, 0);
        QCOMPARE(b.f->PileLab2->text(), QStringLiteral("Pile numéro 1"));
        QCOMPARE(b.e.UmContA, 4920000);
    }

    // Model 1 is the 31 × 73 region of BIT12 at (77, 11), drawn at (24, 5). Columns 23 and 55,
    // just outside it, keep the window face.
    void RoundCellIsDrawnAtLeft24Top5() {
        Banc b;
        b.m.PileModele = 1;
        b.f->show();
        QCOMPARE(PlacePile(1), QPoint(24, 5));
        QCOMPARE(PlacePile(0), QPoint(3, 0));
        QCOMPARE(PlacePile(2), QPoint(20, 10));
        const QColor face = b.f->palette().color(QPalette::Button);
        const QImage bit12 = ImageTransparente(QStringLiteral("BIT12"), face).toImage();
        QCOMPARE(bit12.size(), QSize(150, 84));
        const QImage vue = b.f->Affichage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(vue.size(), QSize(80, 84));
        QCOMPARE(vue.copy(24, 5, 31, 73), bit12.copy(77, 11, 31, 73).convertToFormat(QImage::Format_RGB32));
        for (int y = 0; y < 84; ++y) {
            QCOMPARE(vue.pixelColor(23, y), face);
            QCOMPARE(vue.pixelColor(55, y), face);
        }
        // The cell is really there: its body is not the window's face.
        QVERIFY(vue.pixelColor(39, 60) != face);
    }

    // Without VContAll every battery control is disabled, but help stays available.
    void RightsLockTheControls() {
        Banc b;
        b.f->show();
        b.droits.VContAll = false;
        b.f->AppliqueDroits();
        for (QWidget* w : std::initializer_list<QWidget*>{b.f->PilesSpin, b.f->PileLab1, b.f->PileLab2,
                                                          b.f->EtatCombo, b.f->InverseBout})
            QVERIFY(!w->isEnabled());
        QVERIFY(b.f->AideBout->isEnabled());
    }

    // On show, model 17 is clamped to 2 and state -4 to 0, and the voltage then comes from that
    // pair: 9800000 on B.
    void AValueFromAFileIsClampedBeforeTheTable() {
        Banc b;
        b.m.PileModele = 17;
        b.m.PileEtat = -4;
        b.f->show();
        QCOMPARE(b.m.PileModele, 2);
        QCOMPARE(b.m.PileEtat, 0);
        QCOMPARE(b.f->EtatCombo->currentIndex(), 0);
        QCOMPARE(b.e.UmContB, 9800000);
    }

    // Closing is refused while the closing service returns false, and allowed once fermer is set.
    void CloseIsRefusedUnlessTheMainWindowCloses() {
        Banc b;
        b.f->show();
        QVERIFY(!b.f->close());
        b.fermer = true;
        QVERIFY(b.f->close());
    }
};

QTEST_MAIN(TestPileF)
#include "test_pilef.moc"
