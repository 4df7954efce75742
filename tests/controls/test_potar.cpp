// The rotary knob: angle maths, property clamping, what is drawn, and the mouse events it reports.

#include "controls/CouleursPanneau.h"
#include "controls/PotarGeometrie.h"
#include "controls/TPotar.h"

#include <QSignalSpy>
#include <QtTest>
#include <cmath>

using namespace ulka;

namespace {

// A tick or the pointer: a black plus whose four corners are the grey-text colour.
bool PointDessine(const QImage& image, QPoint c, QRgb gris) {
    // Masks the alpha byte off, so only the RGB of each pixel is compared.
    auto px = [&](int dx, int dy) { return image.pixel(c.x() + dx, c.y() + dy) & 0xFFFFFF; };
    // Needs a one-pixel margin so the 3 by 3 neighbourhood read below stays inside the picture; a
    // point on the border is reported as not drawn.
    if (!image.rect().adjusted(1, 1, -1, -1).contains(c)) return false;
    // The centre and its four side neighbours must be pure black.
    for (auto [dx, dy] : {std::pair{0, 0}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}})
        if (px(dx, dy) != 0) return false;
    // The four diagonal corners must match the grey exactly, so a solid black area such as the
    // disc outline is never taken for a dot.
    for (auto [dx, dy] : {std::pair{-1, -1}, {1, -1}, {-1, 1}, {1, 1}})
        if (px(dx, dy) != (gris & 0xFFFFFF)) return false;
    return true;
}

// Every dot of the picture whose centre lies farther than `rayonMin` from the knob's centre.
QVector<QPoint> PointsHorsDisque(const QImage& image, QRgb gris, double rayonMin) {
    QVector<QPoint> points;
    // Integer division happens before the conversion: 44 pixels give 22, and 31 pixels give 15
    // rather than 15.5. The width serves for both axes, so the picture is taken to be square.
    const double c = image.width() / 2;
    // Rows and columns start at 1 and stop one short of the edge, so each candidate has the full
    // neighbourhood PointDessine reads.
    for (int y = 1; y < image.height() - 1; ++y)
        for (int x = 1; x < image.width() - 1; ++x)
            if (std::hypot(x - c, y - c) > rayonMin && PointDessine(image, {x, y}, gris))
                points.append({x, y});
    return points;
}

// Converting to RGB32 gives every test the same pixel layout, whatever format the grab produces.
QImage Capture(TPotar& k) {
    return k.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Reads the grey from the knob's own palette, so the expected corner colour follows that palette.
QRgb Gris(const TPotar& k) {
    return CouleurTexteGris(k.palette()).rgb();
}

// The time-base knob of the front panel.
void RegleBaseDeTemps(TPotar& k) {
    // Values 0 to 17 are spread over 300 degrees from 240, with a tick at every value: 18 ticks,
    // the count the tick tests below expect.
    k.resize(44, 44);
    k.setBevelWidth(3);
    k.setStartAngle(240);
    k.setPlageAngle(300);
    k.setMin(0);
    k.setMax(17);
    k.setShowMultipleTicks(true);
    k.setTickStep(1);
}

} // namespace

// QTEST_MAIN runs every private slot in turn. Each slot ending in _data supplies rows to the slot
// of the same name, which reads them with QFETCH.
class TestPotar : public QObject {
    Q_OBJECT

  private slots:
    // Every row fits angle = start - (value - min) * range / (max - min), counted anticlockwise
    // from the right, then x = c + r cos and y = c - r sin, with c = width / 2. Example: 44 wide
    // and value 0 give 240 degrees, so x = 22 - 10 = 12 and y = 22 + 17.3, which gives 39.
    void pointSuitLAngleDeLaValeur_data() {
        QTest::addColumn<int>("largeur");
        QTest::addColumn<int>("depart");
        QTest::addColumn<int>("plage");
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        QTest::addColumn<int>("valeur");
        QTest::addColumn<int>("rayon");
        QTest::addColumn<QPoint>("attendu");
        QTest::newRow("defaut min en bas") << 31 << 270 << 270 << 0 << 100 << 0 << 5 << QPoint(15, 20);
        QTest::newRow("defaut max a droite") << 31 << 270 << 270 << 0 << 100 << 100 << 5 << QPoint(20, 15);
        // Value 50 gives 270 - 135 = 135 degrees, so x and y are both 15 - 3.5, which lands on 11.
        QTest::newRow("defaut milieu en haut a gauche")
            << 31 << 270 << 270 << 0 << 100 << 50 << 5 << QPoint(11, 11);
        QTest::newRow("base de temps premier") << 44 << 240 << 300 << 0 << 17 << 0 << 20 << QPoint(12, 39);
        QTest::newRow("base de temps dernier") << 44 << 240 << 300 << 0 << 17 << 17 << 20 << QPoint(32, 39);
        // 0 is halfway through -1000..1000, so the angle is 225 - 135 = 90 degrees: straight up,
        // at y = 18 - 16 = 2.
        QTest::newRow("cadrage zero en haut")
            << 36 << 225 << 270 << -1000 << 1000 << 0 << 16 << QPoint(18, 2);
        // With min equal to max there is no span to divide by. The point stays at the start angle,
        // 0 degrees, 10 to the right of 15.
        QTest::newRow("plage vide reste au depart") << 31 << 0 << 270 << 5 << 5 << 5 << 10 << QPoint(25, 15);
    }
    void pointSuitLAngleDeLaValeur() {
        QFETCH(int, largeur);
        QFETCH(int, depart);
        QFETCH(int, plage);
        QFETCH(int, min);
        QFETCH(int, max);
        QFETCH(int, valeur);
        QFETCH(int, rayon);
        QFETCH(QPoint, attendu);
        // Only the width is passed, so the centre is width / 2 on both axes.
        QCOMPARE(PointPotar(largeur, depart, plage, min, max, valeur, rayon), attendu);
    }

    void pointeurAuxExtremitesDuBoutonParDefaut() {
        TPotar k;
        // The default knob is 31 by 31 over 0..100 at position 0. Its pointer lies 5 from the
        // centre, which is c - 2 - 8 with c = 15.
        QCOMPARE(k.size(), QSize(31, 31));
        QCOMPARE(k.PointeurPosition(), QPoint(15, 20)); // 270 degrees: straight down
        QVERIFY(PointDessine(Capture(k), QPoint(15, 20), Gris(k)));
        k.setPosition(100);
        QCOMPARE(k.PointeurPosition(), QPoint(20, 15)); // 0 degrees: to the right
        const QImage image = Capture(k);
        QVERIFY(PointDessine(image, QPoint(20, 15), Gris(k)));
        // The spot the pointer left must no longer hold a dot, so moving the pointer does not
        // leave the old one painted.
        QVERIFY(!PointDessine(image, QPoint(15, 20), Gris(k)));
    }

    // The expected values show the clamping on a default 0..100 knob. Min stays below Max (100
    // becomes 99), and Max stays above Min (-5 becomes 1). Position and TickValue stay within
    // Min..Max, and TickStep is at least 1. StartAngle stays within 0..360 and PlageAngle within
    // 90..360. BevelWidth is stored as given.
    void settersBornentLesValeurs_data() {
        QTest::addColumn<QByteArray>("propriete");
        QTest::addColumn<int>("valeur");
        QTest::addColumn<int>("attendu");
        QTest::newRow("Min egal a Max") << QByteArray("Min") << 100 << 99;
        QTest::newRow("Max sous Min") << QByteArray("Max") << -5 << 1;
        QTest::newRow("Position trop haute") << QByteArray("Position") << 500 << 100;
        QTest::newRow("Position trop basse") << QByteArray("Position") << -3 << 0;
        QTest::newRow("TickStep nul") << QByteArray("TickStep") << 0 << 1;
        QTest::newRow("TickStep negatif") << QByteArray("TickStep") << -7 << 1;
        QTest::newRow("StartAngle trop grand") << QByteArray("StartAngle") << 400 << 360;
        QTest::newRow("StartAngle negatif") << QByteArray("StartAngle") << -10 << 0;
        QTest::newRow("PlageAngle trop petit") << QByteArray("PlageAngle") << 30 << 90;
        QTest::newRow("PlageAngle trop grand") << QByteArray("PlageAngle") << 400 << 360;
        QTest::newRow("TickValue hors plage") << QByteArray("TickValue") << 200 << 100;
        QTest::newRow("BevelWidth libre") << QByteArray("BevelWidth") << -1 << -1;
    }
    void settersBornentLesValeurs() {
        QFETCH(QByteArray, propriete);
        QFETCH(int, valeur);
        QFETCH(int, attendu);
        TPotar k;
        // QObject::setProperty returns true only for a declared property, so a misspelt name fails
        // here instead of creating a dynamic property.
        QVERIFY(k.setProperty(propriete.constData(), valeur));
        QCOMPARE(k.property(propriete.constData()).toInt(), attendu);
        Capture(k); // any value must still draw
    }

    void bornesEntrainentLaPosition() {
        TPotar k;
        k.setPosition(50);
        // Lowering Max below the current position drags the position down with it.
        k.setMax(40);
        QCOMPARE(k.Position(), 40);
        k.setMin(45); // at or above Max: one below it
        QCOMPARE(k.Min(), 39);
        // Min 39 still sits below the position, so the position stays at 40.
        QCOMPARE(k.Position(), 40);
        k.setMin(-10);
        k.setPosition(-10);
        // Raising Min above the position -10 drags the position up to 0.
        k.setMin(0);
        QCOMPARE(k.Position(), 0);
    }

    // Radius 17 lies between the pointer, at 22 - 2 - 8 = 12 from the centre, and the ticks, at 22
    // - 2 = 20, so only tick dots are counted.
    void aucunTickSansShowTick() {
        for (bool multiples : {false, true}) {
            TPotar k;
            RegleBaseDeTemps(k);
            k.setShowMultipleTicks(multiples);
            k.setShowTick(false);
            QVERIFY(k.PositionsTicks().isEmpty());
            QVERIFY(PointsHorsDisque(Capture(k), Gris(k), 17).isEmpty());
            k.setShowTick(true);
            // Multiple mode gives a tick for each of the 18 values; single mode gives one tick.
            QCOMPARE(PointsHorsDisque(Capture(k), Gris(k), 17).size(), multiples ? 18 : 1);
        }
    }

    void boutonBaseDeTempsMontreDixHuitTicks() {
        TPotar k;
        RegleBaseDeTemps(k);
        const QVector<QPoint> calcules = k.PositionsTicks();
        QCOMPARE(calcules.size(), 18);
        // Centre of the 44-pixel knob.
        const int c = 22;
        QVERIFY(calcules.first().x() < c && calcules.first().y() > c); // lower left
        QVERIFY(calcules.last().x() > c && calcules.last().y() > c);   // lower right
        QCOMPARE(calcules.first(), QPoint(12, 39));
        QCOMPARE(calcules.last(), QPoint(32, 39));

        const QImage image = Capture(k);
        for (const QPoint& p : calcules)
            QVERIFY2(PointDessine(image, p, Gris(k)),
                     qPrintable(QString("tick %1,%2").arg(p.x()).arg(p.y())));
        QVector<QPoint> lus = PointsHorsDisque(image, Gris(k), 17);
        QVector<QPoint> attendus = calcules;
        // Orders by row, then column, so the scanned dots and the computed ones compare equal
        // whatever order each list was built in.
        auto ordre = [](QPoint a, QPoint b) { return std::pair(a.y(), a.x()) < std::pair(b.y(), b.x()); };
        std::sort(lus.begin(), lus.end(), ordre);
        std::sort(attendus.begin(), attendus.end(), ordre);
        QCOMPARE(lus, attendus); // the picture holds those 18 dots and no others
    }

    void tickUniqueSurLaValeurMarquee() {
        TPotar k; // horizontal position knob: zero straight up
        // A width of 36, start 225 and the default 270-degree range put 0, the middle of
        // -1000..1000, at 90 degrees. The tick sits at radius 18 - 2 = 16.
        k.resize(36, 36);
        k.setStartAngle(225);
        k.setMin(-1000);
        k.setMax(1000);
        k.setTickValue(0);
        QCOMPARE(k.PositionsTicks(), QVector<QPoint>{QPoint(18, 2)});
        // Radius 14 keeps the tick at 16 and drops the pointer, which sits at 18 - 2 - 8 = 8.
        const QVector<QPoint> lus = PointsHorsDisque(Capture(k), Gris(k), 14);
        QCOMPARE(lus, QVector<QPoint>{QPoint(18, 2)});
    }

    void anneauEclaireEnHautAGauche() {
        TPotar k;
        RegleBaseDeTemps(k);
        const QImage image = Capture(k);
        // The samples lie about 15.6 and 14.1 from the centre (22, 22) on the ring, 8.5 on the
        // face and 17 on the outline.
        QCOMPARE(image.pixel(11, 11) & 0xFFFFFF, 0xFFFFFFu);          // lit half of the ring
        QCOMPARE(image.pixel(32, 32) & 0xFFFFFF, Gris(k) & 0xFFFFFF); // shaded half
        const QRgb face = CouleurFaceBouton(k.palette()).rgb() & 0xFFFFFF;
        QCOMPARE(image.pixel(16, 28) & 0xFFFFFF, face);
        QCOMPARE(image.pixel(5, 21) & 0xFFFFFF, 0u); // black outline of the disc
    }

    void fondRefaitQuandLaTailleChange() {
        TPotar k;
        // The first grab paints at 31 by 31, so the grab after the resize shows whether the
        // drawing follows the new size rather than reusing the old one.
        Capture(k);
        k.resize(60, 60);
        const QImage image = Capture(k);
        QCOMPARE(image.size(), QSize(60, 60));
        QVERIFY(PointDessine(image, QPoint(30, 58), Gris(k))); // tick at 0, radius c - 2
        QVERIFY(PointDessine(image, QPoint(30, 50), Gris(k))); // pointer, radius c - 2 - 8
        QCOMPARE(k.PointeurPosition(), QPoint(30, 50));
    }

    void grandePlageNeBloquePas() {
        TPotar k;
        // Max - min is then 2^32 - 1, which is beyond int, so the value and tick maths must
        // neither overflow nor loop forever.
        k.setMin(std::numeric_limits<int>::min());
        k.setMax(std::numeric_limits<int>::max());
        k.setShowMultipleTicks(true);
        // Stepping by INT_MAX from INT_MIN gives INT_MIN, -1 and INT_MAX - 1; one more step would
        // pass Max.
        k.setTickStep(std::numeric_limits<int>::max());
        QCOMPARE(k.PositionsTicks().size(), 3); // min, -1, max - 1... and no wrap-around past max
        k.setTickStep(1);
        // A step of 1 over that span would give about four billion ticks, so the count is capped
        // at NbTicksMax.
        QCOMPARE(k.PositionsTicks().size(), NbTicksMax);
        k.setPosition(std::numeric_limits<int>::max());
        // The top of the range still maps to 0 degrees: 5 to the right of the centre.
        QCOMPARE(k.PointeurPosition(), QPoint(20, 15));
        Capture(k);
    }

    void appuisSourisSignales() {
        QWidget fenetre;
        fenetre.resize(100, 100);
        // Parented to the window, which owns the knob and deletes it.
        auto* k = new TPotar(&fenetre);
        k->move(20, 30);
        fenetre.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
        QSignalSpy bas(k, &TPotar::OnMouseDown);
        QSignalSpy haut(k, &TPotar::OnMouseUp);
        QSignalSpy clic(k, &TPotar::OnClick);
        QSignalSpy double_(k, &TPotar::OnDblClick);

        // A right press still reports OnMouseDown, carrying the button and the point in global
        // screen coordinates.
        QTest::mousePress(k, Qt::RightButton, {}, QPoint(10, 12));
        QCOMPARE(bas.size(), 1);
        QCOMPARE(bas[0][0].value<Qt::MouseButton>(), Qt::RightButton);
        QCOMPARE(bas[0][1].toPoint(), k->mapToGlobal(QPoint(10, 12)));
        QTest::mouseRelease(k, Qt::RightButton, {}, QPoint(10, 12));
        QCOMPARE(haut.size(), 1);
        QCOMPARE(haut[0][0].value<Qt::MouseButton>(), Qt::RightButton);
        QCOMPARE(clic.size(), 0); // only the left button clicks

        // mouseClick sends a press and a release at the same point.
        QTest::mouseClick(k, Qt::LeftButton, {}, QPoint(3, 25));
        QCOMPARE(bas.size(), 2);
        QCOMPARE(bas[1][0].value<Qt::MouseButton>(), Qt::LeftButton);
        QCOMPARE(bas[1][1].toPoint(), k->mapToGlobal(QPoint(3, 25)));
        QCOMPARE(clic.size(), 1);

        QTest::mousePress(k, Qt::LeftButton, {}, QPoint(15, 15));
        QTest::mouseRelease(k, Qt::LeftButton, {}, QPoint(60, 15)); // let go outside: no click
        QCOMPARE(clic.size(), 1);
        // Every release counts as a mouse-up, even outside the knob: the right release, the left
        // click and this one make three.
        QCOMPARE(haut.size(), 3);

        QTest::mouseDClick(k, Qt::LeftButton, {}, QPoint(15, 15));
        QCOMPARE(double_.size(), 1);
        QCOMPARE(k->Position(), 0); // the knob itself never moves
    }

    void settersNEmettentRien() {
        TPotar k;
        QSignalSpy bas(&k, &TPotar::OnMouseDown);
        QSignalSpy haut(&k, &TPotar::OnMouseUp);
        QSignalSpy clic(&k, &TPotar::OnClick);
        QSignalSpy double_(&k, &TPotar::OnDblClick);
        // Changing position, range, ticks and angles from code must not raise any mouse signal.
        k.setPosition(40);
        k.setMin(10);
        k.setMax(60);
        k.setTickValue(20);
        k.setShowMultipleTicks(true);
        k.setStartAngle(90);
        QCOMPARE(bas.size() + haut.size() + clic.size() + double_.size(), 0);
    }
};

QTEST_MAIN(TestPotar)
#include "test_potar.moc"
