// The colour chooser driven by keys and clicks.

#include "shell/couleurs/CouleurF.h"

#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace ulka;

class TestCouleurF : public QObject {
    Q_OBJECT

    // Runs `geste` once the modal palette is up, and returns what ChoixCouleur gave.
    template <class F> Couleur Choisir(TCouleurF& f, Couleur depart, F geste) {
        // Queued before ChoixCouleur opens the palette, so geste runs inside its modal loop.
        // Capturing by reference holds because Choisir waits for ChoixCouleur to return.
        QTimer::singleShot(0, &f, [&] { geste(); });
        return f.ChoixCouleur(depart);
    }

  private slots:
    void ColourOutsideThePaletteStartsOnGreyAndCancelGivesGrey() {
        TCouleurF f;
        int depart = 0;
        const Couleur c = Choisir(f, 0x123456, [&] {
            depart = f.Selection();
            QTest::keyClick(&f, Qt::Key_Right);
            QTest::keyClick(&f, Qt::Key_Escape);
        });
        // A start colour not in the palette selects cell 1.
        QCOMPARE(depart, 1);
        // Escape after moving gives grey, not the start colour.
        QCOMPARE(c, 0x808080u);
    }

    void ArrowsStopAtTheEdges() {
        TCouleurF f;
        QList<int> vues;
        const Couleur c = Choisir(f, 0x000000, [&] {
            vues << f.Selection();
            QTest::keyClick(&f, Qt::Key_Up);
            vues << f.Selection();
            QTest::keyClick(&f, Qt::Key_Up);
            vues << f.Selection();
            QTest::keyClick(&f, Qt::Key_Left);
            vues << f.Selection();
            for (int i = 0; i < 20; ++i)
                QTest::keyClick(&f, Qt::Key_Right);
            vues << f.Selection();
            QTest::keyClick(&f, Qt::Key_Down);
            vues << f.Selection();
            QTest::keyClick(&f, Qt::Key_Return);
        });
        // Black starts on 9. Up moves to 1 and stops there, and Left at 1 stays. Right steps
        // through the cells in order and stops at 16, where Down also stays.
        QCOMPARE(vues, (QList<int>{9, 1, 1, 1, 16, 16}));
        QCOMPARE(c, 0xC0C0C0u);
    }

    void ClickSelectsWithoutClosingAndOkAccepts() {
        TCouleurF f;
        bool ouverte = false;
        const Couleur c = Choisir(f, 0x00FF00, [&] {
            // Fifth cell of the bottom row: navy.
            QTest::mouseClick(f.zAffiche, Qt::LeftButton, {}, QPoint(4 * 28 + 10, 28 + 10));
            ouverte = f.isVisible();
            QTest::mouseClick(f.OkBout, Qt::LeftButton);
        });
        QVERIFY(ouverte);
        QCOMPARE(c, 0x800000u);
        QCOMPARE(f.Resultat(), 13);
    }

    void CancelAfterAClickKeepsTheStartingColour() {
        TCouleurF f;
        const Couleur c = Choisir(f, 0xFF00FF, [&] {
            QTest::mouseClick(f.zAffiche, Qt::LeftButton, {}, QPoint(200, 50));
            QTest::mouseClick(f.AnnulBout, Qt::LeftButton);
        });
        QCOMPARE(c, 0xFF00FFu);
    }

    void SelectionFrameBlinks() {
        TCouleurF f;
        QImage avant, apres;
        Choisir(f, 0xFFFFFF, [&] {
            avant = f.zAffiche->grab().toImage();
            QTest::qWait(350);
            apres = f.zAffiche->grab().toImage();
            // Rejecting closes the palette so ChoixCouleur returns.
            f.reject();
        });
        // The blink changes the picture within 350 ms.
        QVERIFY(avant != apres);
        // Only the frame of cell 8 changes.
        for (int y = 0; y < avant.height(); ++y)
            for (int x = 0; x < 7 * 28; ++x)
                QCOMPARE(avant.pixel(x, y), apres.pixel(x, y));
    }
};

QTEST_MAIN(TestCouleurF)
#include "test_couleurf.moc"
