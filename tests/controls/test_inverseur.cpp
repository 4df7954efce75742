// The coupling switch: a three-position lever (0 top, 1 middle, 2 bottom) driven by keys and the mouse.

#include "controls/InverseurCouplage.h"

#include <QSignalSpy>
#include <QTest>

using namespace ulka;

namespace {

// Bright metal of the lever inside a band of rows, within the dark mounting plate.
int Metal(const QImage& im, int haut, int bas) {
    // Counts near-white pixels (grey level at least 225) in columns 5 to 16 between the two rows,
    // both included; an empty band means the lever does not point there.
    int n = 0;
    for (int y = haut; y <= bas; ++y)
        for (int x = 5; x <= 16; ++x)
            if (qGray(im.pixel(x, y)) >= 225) ++n;
    return n;
}

// Renders the widget off screen and converts it to RGB32, so pixel() returns plain colours.
QImage Image(InverseurCouplage& i) {
    return i.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

class TestInverseur : public QObject {
    Q_OBJECT
  private slots:
    void KeysStepBetweenTheThreePositions() {
        InverseurCouplage i;
        QSignalSpy changes(&i, &InverseurCouplage::Change);
        // The switch starts in the middle; StrongFocus lets it take focus by tab and by click.
        QCOMPARE(i.Position(), 1);
        QCOMPARE(i.focusPolicy(), Qt::StrongFocus);
        const struct {
            Qt::Key touche;
            int attendu;
        } pas[] = {{Qt::Key_Up, 0},     {Qt::Key_Up, 0},     {Qt::Key_Down, 1},    {Qt::Key_Right, 2},
                   {Qt::Key_Down, 2},   {Qt::Key_Left, 1},   {Qt::Key_Home, 0},    {Qt::Key_End, 2},
                   {Qt::Key_PageUp, 1}, {Qt::Key_PageUp, 0}, {Qt::Key_PageDown, 1}};
        QList<int> emis;
        for (const auto& p : pas) {
            const int avant = i.Position();
            QTest::keyClick(&i, p.touche);
            QCOMPARE(i.Position(), p.attendu);
            // Only key presses that really move the lever must emit Change, carrying the new
            // position.
            if (p.attendu != avant) emis.append(p.attendu);
        }
        QCOMPARE(changes.size(), emis.size());
        for (int k = 0; k < emis.size(); ++k)
            QCOMPARE(changes.at(k).at(0).toInt(), emis.at(k));
    }

    void SettingFromCodeClampsAndRaisesNoEvent() {
        InverseurCouplage i;
        QSignalSpy changes(&i, &InverseurCouplage::Change);
        // setPosition clamps into 0..2 and, unlike user input, emits no Change.
        i.setPosition(5);
        QCOMPARE(i.Position(), 2);
        i.setPosition(-3);
        QCOMPARE(i.Position(), 0);
        QCOMPARE(changes.size(), 0);
    }

    void ClicksStepTowardsThePointAndTheLeverDrags() {
        InverseurCouplage i;
        i.resize(22, 40);
        QSignalSpy changes(&i, &InverseurCouplage::Change);
        // In a 40-pixel-high switch, y = 2 and y = 38 lie above and below the lever. Each click
        // moves it one position toward the point, and a click past the end does nothing, hence 3
        // changes from 4 clicks.
        QTest::mouseClick(&i, Qt::LeftButton, {}, QPoint(11, 2)); // above the lever: one step up
        QCOMPARE(i.Position(), 0);
        QTest::mouseClick(&i, Qt::LeftButton, {}, QPoint(11, 38)); // below: one step down, not two
        QCOMPARE(i.Position(), 1);
        QTest::mouseClick(&i, Qt::LeftButton, {}, QPoint(11, 38));
        QCOMPARE(i.Position(), 2);
        QTest::mouseClick(&i, Qt::LeftButton, {}, QPoint(11, 38));
        QCOMPARE(i.Position(), 2);
        QCOMPARE(changes.size(), 3);

        // Drag the lever's tip from the bottom to the top: it passes the middle on the way.
        QTest::mousePress(&i, Qt::LeftButton, {}, i.PointeLevier(2));
        QCOMPARE(i.Position(), 2);
        QTest::mouseMove(&i, QPoint(11, 20));
        QCOMPARE(i.Position(), 1);
        QTest::mouseMove(&i, QPoint(11, 4));
        QCOMPARE(i.Position(), 0);
        QTest::mouseRelease(&i, Qt::LeftButton, {}, QPoint(11, 4));
        // Each of the two moves changes the position, bringing the total to 5, so the drag emits
        // at every position it passes, not only on release.
        QCOMPARE(changes.size(), 5);
        QCOMPARE(changes.last().at(0).toInt(), 0);

        // The right button does nothing.
        QTest::mouseClick(&i, Qt::RightButton, {}, QPoint(11, 38));
        QCOMPARE(i.Position(), 0);
        // The wheel: towards the top when turned away from the user.
        QWheelEvent bas(QPointF(11, 20), i.mapToGlobal(QPointF(11, 20)), {}, {0, -120}, Qt::NoButton, {},
                        Qt::NoScrollPhase, false);
        QApplication::sendEvent(&i, &bas);
        QCOMPARE(i.Position(), 1);
    }

    void DisabledSwitchIgnoresKeysAndClicks() {
        InverseurCouplage i;
        i.resize(22, 40);
        i.setEnabled(false);
        QTest::keyClick(&i, Qt::Key_Home);
        QTest::mouseClick(&i, Qt::LeftButton, {}, QPoint(11, 38));
        // Position stays at its default of 1.
        QCOMPARE(i.Position(), 1);
    }

    void TheLeverPointsAtItsPositionWithoutAnyBlueFill() {
        InverseurCouplage i;
        i.resize(22, 40);
        i.setPosition(0);
        QImage im = Image(i);
        // At the top position, rows 3..12 hold at least 6 bright pixels and rows 26..36 none; the
        // bottom position is the mirror, and the middle position shows in rows 16..23.
        QVERIFY(Metal(im, 3, 12) >= 6);
        QCOMPARE(Metal(im, 26, 36), 0);
        i.setPosition(2);
        im = Image(i);
        QVERIFY(Metal(im, 26, 36) >= 6);
        QCOMPARE(Metal(im, 3, 12), 0);
        i.setPosition(1);
        im = Image(i);
        QVERIFY(Metal(im, 16, 23) >= 4);
        QCOMPARE(Metal(im, 3, 12) + Metal(im, 27, 36), 0);
        for (int y = 0; y < im.height(); ++y)
            for (int x = 0; x < im.width(); ++x) {
                const QRgb p = im.pixel(x, y);
                // Blue may exceed red by at most 24 anywhere in the image.
                QVERIFY2(qBlue(p) <= qRed(p) + 24, qPrintable(QStringLiteral("bleu en %1,%2").arg(x).arg(y)));
            }
        // Disabled, the metal dims.
        i.setEnabled(false);
        // Disabled, the switch draws no pixel with a grey level of 225 or more in any of its 40
        // rows.
        QCOMPARE(Metal(Image(i), 0, 39), 0);
    }
};

QTEST_MAIN(TestInverseur)
#include "test_inverseur.moc"
