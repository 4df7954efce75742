// The two-arrow spin button: one signal per click on each half, repeat while held, nothing when disabled.

#include "controls/SpinFleches.h"

#include <QSignalSpy>
#include <QtTest>

using namespace ulka;

namespace {

// The window is declared before spin, so it exists when spin is created as its child. The window
// then owns spin and deletes it when the bench goes away.
struct Banc {
    QWidget fenetre;
    SpinFleches* spin = new SpinFleches(&fenetre);
    Banc() {
        fenetre.resize(60, 60);
        spin->move(10, 10);
        // The window is shown so the tests can wait for it to be exposed and send real mouse
        // events.
        fenetre.show();
    }
};

// Points in the upper and lower halves of the 15 by 22 button: rows 0 to 10 belong to the upper
// arrow, and rows 11 to 21 to the lower one.
const QPoint Haut(7, 4);
const QPoint Bas(7, 17);

} // namespace

class TestSpinFleches : public QObject {
    Q_OBJECT

  private slots:
    // The rows cover both corners and the boundary: row 10 still belongs to the upper half, and
    // row 11 already to the lower.
    void clicDonneUnSeulSignal_data() {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<int>("hauts");
        QTest::addColumn<int>("bas");
        QTest::newRow("moitie haute") << Haut << 1 << 0;
        QTest::newRow("premiere ligne") << QPoint(0, 0) << 1 << 0;
        QTest::newRow("derniere ligne du haut") << QPoint(14, 10) << 1 << 0;
        QTest::newRow("premiere ligne du bas") << QPoint(0, 11) << 0 << 1;
        QTest::newRow("moitie basse") << Bas << 0 << 1;
        QTest::newRow("dernier pixel") << QPoint(14, 21) << 0 << 1;
    }
    void clicDonneUnSeulSignal() {
        QFETCH(QPoint, point);
        QFETCH(int, hauts);
        QFETCH(int, bas);
        Banc b;
        QVERIFY(QTest::qWaitForWindowExposed(&b.fenetre));
        QCOMPARE(b.spin->size(), QSize(15, 22));
        QSignalSpy h(b.spin, &SpinFleches::HautClic);
        QSignalSpy d(b.spin, &SpinFleches::BasClic);
        QTest::mouseClick(b.spin, Qt::LeftButton, {}, point);
        QCOMPARE(h.size(), hauts);
        QCOMPARE(d.size(), bas);
        QTest::mouseClick(b.spin, Qt::RightButton, {}, point); // only the left button works it
        QCOMPARE(h.size(), hauts);
        QCOMPARE(d.size(), bas);
    }

    // A click counts only when the release lands in the half that was pressed. Moving to the other
    // half, or leaving the button, gives nothing.
    void relacherAilleursNeCliquePas() {
        Banc b;
        QVERIFY(QTest::qWaitForWindowExposed(&b.fenetre));
        QSignalSpy h(b.spin, &SpinFleches::HautClic);
        QSignalSpy d(b.spin, &SpinFleches::BasClic);
        QTest::mousePress(b.spin, Qt::LeftButton, {}, Haut);
        QTest::mouseMove(b.spin, Bas);
        QTest::mouseRelease(b.spin, Qt::LeftButton, {}, Bas);
        QTest::mousePress(b.spin, Qt::LeftButton, {}, Bas);
        QTest::mouseRelease(b.spin, Qt::LeftButton, {}, QPoint(40, 17));
        QCOMPARE(h.size() + d.size(), 0);
    }

    void maintenirRepete() {
        Banc b;
        QVERIFY(QTest::qWaitForWindowExposed(&b.fenetre));
        QSignalSpy d(b.spin, &SpinFleches::BasClic);
        QSignalSpy h(b.spin, &SpinFleches::HautClic);
        QTest::mousePress(b.spin, Qt::LeftButton, {}, Bas);
        QTest::qWait(250); // timers never fire early: no repeat before 400 ms
        QCOMPARE(d.size(), 0);
        // QTRY polls the spy while the event loop runs, giving the repeat timer time to fire at
        // least three times.
        QTRY_VERIFY_WITH_TIMEOUT(d.size() >= 3, 5000);
        QTest::mouseRelease(b.spin, Qt::LeftButton, {}, Bas);
        const qsizetype apres = d.size();
        QTest::qWait(350);
        QCOMPARE(d.size(), apres); // repeats stop with the release
        QCOMPARE(h.size(), 0);
    }

    void repetitionSuspendueHorsDeLaMoitie() {
        Banc b;
        QVERIFY(QTest::qWaitForWindowExposed(&b.fenetre));
        QSignalSpy h(b.spin, &SpinFleches::HautClic);
        QSignalSpy d(b.spin, &SpinFleches::BasClic);
        QTest::mousePress(b.spin, Qt::LeftButton, {}, Haut);
        QTest::mouseMove(b.spin, Bas);
        // Held over the other half for 700 ms, past the 400 ms repeat delay, nothing fires. Moving
        // back resumes the repeats for the upper half.
        QTest::qWait(700);
        QCOMPARE(h.size() + d.size(), 0);
        QTest::mouseMove(b.spin, Haut);
        QTRY_VERIFY_WITH_TIMEOUT(h.size() >= 1, 5000);
        QTest::mouseRelease(b.spin, Qt::LeftButton, {}, Haut);
        QCOMPARE(d.size(), 0);
    }

    void desactiveNeDonneRien() {
        Banc b;
        QVERIFY(QTest::qWaitForWindowExposed(&b.fenetre));
        QSignalSpy h(b.spin, &SpinFleches::HautClic);
        QSignalSpy d(b.spin, &SpinFleches::BasClic);
        b.spin->setEnabled(false);
        // Clicks on a disabled button give no signal in either half.
        QTest::mouseClick(b.spin, Qt::LeftButton, {}, Haut);
        QTest::mouseClick(b.spin, Qt::LeftButton, {}, Bas);
        QCOMPARE(h.size() + d.size(), 0);

        // Disabled while held (restrictions applied by a handler): the repeats stop at once.
        b.spin->setEnabled(true);
        QTest::mousePress(b.spin, Qt::LeftButton, {}, Haut);
        b.spin->setEnabled(false);
        QTest::qWait(700);
        QTest::mouseRelease(b.spin, Qt::LeftButton, {}, Haut);
        QCOMPARE(h.size() + d.size(), 0);
    }

    void neprendPasLeFocus() {
        Banc b;
        QVERIFY(QTest::qWaitForWindowExposed(&b.fenetre));
        QCOMPARE(b.spin->focusPolicy(), Qt::NoFocus);
        // Clicking must not move focus to the button.
        QTest::mouseClick(b.spin, Qt::LeftButton, {}, Haut);
        QVERIFY(!b.spin->hasFocus());
    }

    void flechesNoiresGriseesSiDesactive() {
        SpinFleches s;
        // Black pixels inside each half, inside its two-pixel bevel.
        auto noirs = [&s](QRect zone) {
            const QImage i = s.grab().toImage().convertToFormat(QImage::Format_RGB32);
            int n = 0;
            for (int y = zone.top(); y <= zone.bottom(); ++y)
                for (int x = zone.left(); x <= zone.right(); ++x)
                    if ((i.pixel(x, y) & 0xFFFFFF) == 0) ++n;
            return n;
        };
        // Each zone is 11 by 7: columns 2 to 12, with rows 2 to 8 in the upper half and rows 13 to
        // 19 in the lower. That is two pixels in from each edge of its 11-row half.
        const QRect haut(2, 2, 11, 7), bas(2, 13, 11, 7);
        QCOMPARE(noirs(haut), 9); // arrows of 1 + 3 + 5 pixels
        QCOMPARE(noirs(bas), 9);
        s.setEnabled(false);
        // Once the button is disabled, no black pixel remains in either half.
        QCOMPARE(noirs(haut) + noirs(bas), 0);
    }
};

QTEST_MAIN(TestSpinFleches)
#include "test_spinfleches.moc"
