#include "BancTest.h"
#include "engine/Arrondi.h"
#include "engine/Balayage.h"
#include "engine/Couleurs.h"
#include "engine/EcranOscillo.h"
#include "engine/Rafraichissement.h"
#include "engine/Tension.h"
#include "engine/Trait.h"

#include <gtest/gtest.h>

#include <numeric>

using namespace ulka;
using namespace ulka::test;

namespace {

constexpr QRgb Noir = 0xFF000000;
constexpr QRgb Gris = 0xFF808080;
constexpr QRgb Blanc = 0xFFFFFFFF;
constexpr QRgb VertPlein = 0xFF00FF00;

QRgb Px(const QImage& im, int x, int y) {
    return im.pixel(x, y);
}

// Rows of column x painted in colour c.
std::vector<int> Rangees(const QImage& im, int x, QRgb c) {
    std::vector<int> r;
    for (int y = 0; y < im.height(); ++y)
        if (im.pixel(x, y) == c) r.push_back(y);
    return r;
}

struct Scene {
    EtatBanc e = BancPret(8, 4);
    EcranOscillo ecran;
    Scene() {
        ecran.CreerBitmaps();
        ecran.DessinerGraticule(e);
    }
    void Rafraichir(double t) { CalculerEtDessiner(e, ecran, t); }
    bool EcranVide() const { return ecran.BitmapEcran() == ecran.BitmapGraticule(); }
};

// Painted pixels of the picture that are not on the empty screen.
std::vector<QPoint> Trace(const Scene& s) {
    std::vector<QPoint> r;
    const QImage& im = s.ecran.BitmapEcran();
    const QImage& g = s.ecran.BitmapGraticule();
    for (int y = 0; y < im.height(); ++y)
        for (int x = 0; x < im.width(); ++x)
            if (im.pixel(x, y) != g.pixel(x, y)) r.emplace_back(x, y);
    return r;
}

TEST(Graticule, GeometryOfTheSmallScreen) {
    Scene s;
    const QImage& g = s.ecran.BitmapGraticule();
    ASSERT_EQ(g.size(), QSize(250, 200));
    EXPECT_EQ(Px(g, 0, 0), Blanc);
    EXPECT_EQ(Px(g, 249, 199), Blanc);
    EXPECT_EQ(Px(g, 12, 12), Noir);
    // Division lines every 25 pixels, from 1 to the far edge, the far end point left out.
    for (int k = 1; k <= 9; ++k) {
        EXPECT_EQ(Px(g, 25 * k, 1), Gris) << k;
        EXPECT_EQ(Px(g, 25 * k, 198), Gris) << k;
        EXPECT_EQ(Px(g, 25 * k, 199), Blanc) << k;
        EXPECT_EQ(Px(g, 25 * k + 1, 12), Noir) << k;
    }
    for (int k = 1; k <= 7; ++k)
        EXPECT_EQ(Px(g, 248, 25 * k), Gris) << k;
    // Ticks every 5 pixels on the axes: from DemiH + 2 up to DemiH - 2 (DemiH - 3 not painted).
    std::vector<int> tick;
    for (int y : Rangees(g, 5, Gris))
        if (y > 90 && y < 110) tick.push_back(y);
    EXPECT_EQ(tick, (std::vector<int>{98, 99, 100, 101, 102}));
    EXPECT_EQ(Px(g, 122, 5), Noir);
    EXPECT_EQ(Px(g, 123, 5), Gris);
    EXPECT_EQ(Px(g, 127, 5), Gris);
    EXPECT_EQ(Px(g, 128, 5), Noir);
}

TEST(Traces, SineTriggeredAtZeroStartsAtTheCentreGoingUpOnePeriodPerDivision) {
    Scene s;
    SinusA(s.e, 3000000, 1000);
    s.e.OnFlag = true;
    s.e.ChoixCanal = CanalYA;
    s.Rafraichir(36000.0003);
    ASSERT_TRUE(s.e.DeclencheFlag);
    const QImage& im = s.ecran.BitmapEcran();
    const int yA = s.e.DemiH;
    auto y = [&](int i) { return yA - Nint(s.e.EchantillonsA[i] / s.e.MicroVoltsPixelA); };
    EXPECT_NEAR(y(0), yA, 1) << "starts on the centre line";
    EXPECT_LT(y(3), y(0)) << "going up";
    for (int k = 1; k <= 8; ++k)
        EXPECT_NEAR(y(25 * k), yA, 1) << "back on the centre after " << k << " divisions";
    EXPECT_NEAR(y(6), yA - 75, 1) << "3 V peak at 1 V/div: three divisions";
    // Each column shows its sample: the drawing agrees with the plain reference.
    for (int x = 2; x < 249; ++x) {
        const std::vector<int> r = Rangees(im, x, VertPlein);
        ASSERT_FALSE(r.empty()) << x;
        EXPECT_TRUE(std::find(r.begin(), r.end(), y(x - 1)) != r.end()) << x;
    }
}

TEST(Traces, NothingIsDrawnWhenOffOrTriggeredWithoutTrigger) {
    Scene s;
    SinusA(s.e, 3000000, 2);
    SinusB(s.e, 3000000, 2);
    for (int mode : {CanalYA, CanalYB, CanalDual, CanalXY, CanalAdd}) {
        s.e.ChoixCanal = mode;
        s.e.OnFlag = false;
        s.Rafraichir(100.0);
        EXPECT_TRUE(s.EcranVide()) << "off, mode " << mode;
    }
    s.e.OnFlag = true;
    s.e.ChoixCanal = CanalDual;
    s.e.AutoTriggerFlag = false;
    s.Rafraichir(100.0);
    EXPECT_TRUE(s.EcranVide()) << "2 Hz never triggers";
    s.e.AutoTriggerFlag = true;
    s.Rafraichir(100.0);
    // Automatic sweep: the 2 Hz trace (both channels alike) runs across the whole screen from the
    // clock's time, rising from the centre by 9 pixels over the 10 ms.
    const QImage& im = s.ecran.BitmapEcran();
    for (int x = 2; x < 249; ++x) { // the last point is not painted
        const int y =
            s.e.DemiH - Nint(TensionVoieA(s.e, 100.0 + (x - 1) * s.e.PasTemps) / s.e.MicroVoltsPixelA);
        const std::vector<int> r = Rangees(im, x, VertPlein);
        EXPECT_TRUE(std::find(r.begin(), r.end(), y) != r.end()) << x;
    }
    EXPECT_EQ(Rangees(im, 1, VertPlein), std::vector<int>{100});
    EXPECT_EQ(Rangees(im, 248, VertPlein), std::vector<int>{91});
}

TEST(Traces, HorizontalPositionShiftsTheWholeTrace) {
    Scene s;
    SinusA(s.e, 3000000, 1000);
    s.e.OnFlag = true;
    s.e.ChoixCanal = CanalYA;
    s.e.DecalBDTPC = 1000;
    s.Rafraichir(100.0);
    const QImage& im = s.ecran.BitmapEcran();
    const QImage& g = s.ecran.BitmapGraticule();
    for (int x = 0; x <= 125; ++x)
        ASSERT_EQ(im.copy(x, 0, 1, 200), g.copy(x, 0, 1, 200)) << x;
    EXPECT_FALSE(Rangees(im, 127, VertPlein).empty());
    s.e.DecalBDTPC = -1000;
    s.Rafraichir(100.0);
    for (int x = 125; x < 250; ++x)
        ASSERT_EQ(im.copy(x, 0, 1, 200), g.copy(x, 0, 1, 200)) << x;
    EXPECT_FALSE(Rangees(im, 120, VertPlein).empty());
}

TEST(Traces, PositionsCouplingAndFarOffTracesAreClipped) {
    Scene s;
    s.e.OnFlag = true;
    s.e.ChoixCanal = CanalYA;
    s.e.DecalAPC = 1000; // zero line on the top edge
    s.Rafraichir(100.0);
    EXPECT_EQ(Rangees(s.ecran.BitmapEcran(), 100, VertPlein), std::vector<int>{0});
    s.e.DecalAPC = -500;
    s.e.CouplA = CouplageGND;
    SinusA(s.e, 3000000, 1000);
    s.Rafraichir(100.0);
    EXPECT_EQ(Rangees(s.ecran.BitmapEcran(), 100, VertPlein), std::vector<int>{150});
    // Huge signals and extreme positions only ever paint inside the picture: a trace entirely above
    // the screen leaves the empty screen, in every mode.
    s.e.CouplA = CouplageDC;
    s.e.UmA = 2000000000;
    s.e.UmContA = 2000000000;
    s.e.SensAIndex = 11;
    CalculerSensA(s.e);
    s.e.DecalAPC = -1250;
    s.e.IndexFocus = 4;
    CalculerSpot(s.e);
    for (int mode : {CanalYA, CanalAdd}) {
        s.e.ChoixCanal = mode;
        s.Rafraichir(100.041);
        EXPECT_TRUE(s.EcranVide()) << "mode " << mode;
    }
    // XY: A swings from 0 to far off the right edge, B is flat: what shows is B's zero row (pen of
    // five pixels) from the left edge, where A's troughs touch it.
    s.e.ChoixCanal = CanalXY;
    s.Rafraichir(100.082);
    const std::vector<QPoint> xy = Trace(s);
    ASSERT_FALSE(xy.empty());
    for (const QPoint& p : xy)
        ASSERT_TRUE(p.y() >= 97 && p.y() <= 102) << p.x() << "," << p.y();
    EXPECT_EQ(Px(s.ecran.BitmapEcran(), 248, 100), VertPlein);
}

TEST(Traces, IntensityPicksTheColourAndFocusTheWidth) {
    Scene s;
    s.e.OnFlag = true;
    s.e.ChoixCanal = CanalYA;
    s.e.IndexIntensity = 1;
    s.Rafraichir(100.0);
    EXPECT_EQ(Px(s.ecran.BitmapEcran(), 60, 100), qRgb(0, 30, 0));
    s.e.IndexIntensity = 10;
    for (int focus : {-4, 4, 0}) {
        s.e.IndexFocus = focus;
        CalculerSpot(s.e);
        s.Rafraichir(100.0);
        EXPECT_EQ(Rangees(s.ecran.BitmapEcran(), 60, VertPlein).size(),
                  static_cast<std::size_t>(std::abs(focus) + 1))
            << focus;
    }
}

TEST(Traces, DualDrawsBOverAAndAddSumsBeforeRounding) {
    Scene s;
    s.e.OnFlag = true;
    s.e.TBColor = 0x000000FF; // red
    CalculerCouleurs(s.e);
    s.e.ChoixCanal = CanalDual;
    s.Rafraichir(100.0);
    EXPECT_EQ(Px(s.ecran.BitmapEcran(), 60, 100), qRgb(255, 0, 0));
    s.e.ChoixCanal = CanalAdd;
    s.e.TypeWaveA = s.e.TypeWaveB = WaveAucune;
    s.e.UmContA = 1020000; // 25.5 px at 1 V/div
    s.e.UmContB = 1020000;
    s.e.DecalAPC = 200;
    s.e.DecalBPC = -200; // zero line back on the centre
    s.Rafraichir(100.0);
    EXPECT_EQ(Rangees(s.ecran.BitmapEcran(), 60, VertPlein), std::vector<int>{100 - 51})
        << "not 100 - 26 - 26";
}

TEST(Traces, SlowAndXyDrawingsAreSkippedOnceAfterPowerOn) {
    Scene s;
    SinusA(s.e, 3000000, 200);
    SinusB(s.e, 3000000, 200);
    s.e.ChoixCanal = CanalXY;
    s.e.OnFlag = true;
    s.Rafraichir(100.0);
    // In phase: the figure is the diagonal through the centre, three divisions each way.
    auto diagonale = [&s] {
        for (const QPoint& p : Trace(s))
            if (std::abs((p.x() - 125) + (p.y() - 100)) > 2) return false;
        return !Trace(s).empty();
    };
    EXPECT_TRUE(diagonale());
    s.e.SauterTraceFlag = true;
    s.e.DephaseB = M_PI / 2;
    s.Rafraichir(100.041);
    EXPECT_TRUE(diagonale()) << "skipped: the picture stays";
    EXPECT_FALSE(s.e.SauterTraceFlag);
    s.Rafraichir(100.082);
    // A quarter period apart: the circle of three divisions' radius.
    EXPECT_FALSE(diagonale());
    EXPECT_FALSE(Rangees(s.ecran.BitmapEcran(), 125 + 75, VertPlein).empty());
    EXPECT_FALSE(Rangees(s.ecran.BitmapEcran(), 125 - 75, VertPlein).empty());
    // The normal sweep never skips.
    s.e.ChoixCanal = CanalYA;
    s.e.SauterTraceFlag = true;
    s.Rafraichir(100.123);
    EXPECT_TRUE(s.e.SauterTraceFlag);
}

TEST(Traces, XyFigureIsCentredOnThePositionsScaledByTheHalfHeight) {
    Scene s;
    s.e.ChoixCanal = CanalXY;
    s.e.OnFlag = true;
    SinusA(s.e, 2000000, 100);
    SinusB(s.e, 2000000, 100);
    s.e.DephaseB = M_PI / 2; // a circle of two divisions' radius
    s.e.DecalAPC = 400;      // 40 pixels right (a vertical position: thousandths of half the height)
    s.e.DecalBPC = -300;     // 30 pixels down
    s.Rafraichir(100.0);
    s.Rafraichir(100.041);
    const int xc = 125 + 40, yc = 100 + 30;
    int gauche = 250, droite = -1, haut = 200, bas = -1;
    for (const QPoint& p : Trace(s)) {
        gauche = std::min(gauche, p.x()), droite = std::max(droite, p.x());
        haut = std::min(haut, p.y()), bas = std::max(bas, p.y());
    }
    EXPECT_NEAR(gauche, xc - 50, 1);
    EXPECT_NEAR(droite, xc + 50, 1);
    EXPECT_NEAR(haut, yc - 50, 1);
    EXPECT_NEAR(bas, yc + 50, 1);
    EXPECT_EQ(Px(s.ecran.BitmapEcran(), xc, yc), Noir) << "the centre stays empty";
}

TEST(Traces, XyFigureIsClosedBackToItsFirstPoint) {
    // A at 100 Hz, B at 150 Hz from its crest: the samples span one period of A and a period and a
    // half of B, so the last point lies near B's trough and the closing line runs up the screen.
    Scene s;
    s.e.ChoixCanal = CanalXY;
    s.e.OnFlag = true;
    SinusA(s.e, 2000000, 100);
    SinusB(s.e, 2000000, 150);
    s.e.DephaseB = M_PI / 2;
    s.e.DecalAPC = -200; // 20 pixels left
    s.e.DecalBPC = 100;  // 10 pixels up
    s.Rafraichir(100.0);
    const int xc = 125 - 20, yc = 100 - 10;
    // Between point 99 (x about xc - 3, y about yc + 50) and point 0 (xc, yc - 50), a quarter of the
    // way up from the bottom, where the figure itself only passes at xc - 49, xc + 17 and xc + 49.
    // The closing line runs up the columns xc - 3 to xc: every row between yc - 45 and yc + 45 has a
    // pixel there (the figure itself crosses those columns only near the centre, diagonally).
    const QImage& im = s.ecran.BitmapEcran();
    for (int y = yc - 45; y <= yc + 45; ++y) {
        bool peint = false;
        for (int x = xc - 4; x <= xc + 1; ++x)
            peint = peint || im.pixel(x, y) == VertPlein;
        EXPECT_TRUE(peint) << y;
    }
}

TEST(TracesLentes, EachRefreshDrawsOnlyTheStretchSinceTheLastOne) {
    Scene s;
    s.e = BancPret(2, 4); // 0.1 s/div: the spot crosses the screen in 1 s
    s.ecran.DessinerGraticule(s.e);
    SinusA(s.e, 3000000, 1);
    s.e.ChoixCanal = CanalYA;
    s.e.OnFlag = true;
    s.e.DecalBDTPC = 200; // 25 pixels right
    s.e.DecalAPC = 300;   // zero line 30 pixels up
    RelancerHorloge(s.e);
    s.Rafraichir(1000.25); // restart at a crest of the 1 Hz sine
    s.Rafraichir(1000.291);
    s.Rafraichir(1000.332);
    // The stretch covers 0.082 s to 0.123 s of the sweep: x from 25 + 20.5 to 25 + 30.7, the point
    // before it one pixel to the left (a still spot shows), the last point itself left out.
    const int x0 = s.e.PositionsX[0] + 25 - 1, x99 = s.e.PositionsX[99] + 25;
    EXPECT_EQ(x0, 25 + Nint(250 * 0.082) - 1);
    EXPECT_EQ(x99, 25 + Nint(250 * (0.082 + 0.99 * 0.041)));
    int gauche = 250, droite = -1;
    for (const QPoint& p : Trace(s))
        gauche = std::min(gauche, p.x()), droite = std::max(droite, p.x());
    EXPECT_EQ(gauche, x0);
    EXPECT_LE(droite, x99);
    EXPECT_GE(droite, x99 - 1);
    // Each sample stands at its position and height.
    s.e.DecalAPC = -500; // zero line at 150: the crest at 75, on the screen
    s.Rafraichir(1000.373);
    const QImage& im = s.ecran.BitmapEcran();
    auto point = [&s](int i) {
        return QPoint(s.e.PositionsX[i] + 25, 150 - Nint(s.e.EchantillonsA[i] / s.e.MicroVoltsPixelA));
    };
    for (int i = 1; i < 99; ++i) {
        if (point(i) == point(99)) continue; // the end is left out
        EXPECT_EQ(im.pixel(point(i)), VertPlein) << i;
    }
}

TEST(TracesLentes, ATriggerAheadOfTheClockShowsNothingThenEveryColumnIsSwept) {
    // 5 Hz at 0.1 s/div, switched on at a crest: the trigger lies 0.15 s ahead.
    Scene s;
    s.e = BancPret(2, 4);
    s.ecran.DessinerGraticule(s.e);
    SinusA(s.e, 3000000, 5);
    s.e.ChoixCanal = CanalYA;
    s.e.OnFlag = true;
    RelancerHorloge(s.e);
    s.e.SauterTraceFlag = true; // as on power-on: the first picture is not drawn
    s.Rafraichir(1000.05);
    std::vector<bool> balayees(250, false);
    for (int k = 1; k <= 28; ++k) { // one sweep (1 s) from the trigger on
        s.Rafraichir(1000.05 + 0.041 * k);
        if (k <= 2) {
            EXPECT_TRUE(s.EcranVide()) << "the clock has not reached the trigger, refresh " << k;
        }
        for (const QPoint& p : Trace(s))
            balayees[static_cast<std::size_t>(p.x())] = true;
    }
    for (int x = 1; x < 249; ++x)
        EXPECT_TRUE(balayees[static_cast<std::size_t>(x)]) << "column " << x << " never swept";
}

TEST(Bandes, AFiftyKilohertzSineFillsTheBandBetweenItsPeaksAutoOrTriggered) {
    for (bool automatique : {true, false}) {
        Scene s;
        s.e = BancPret(6, 4); // 5 ms/div: 200 us per column, ten periods
        s.ecran.DessinerGraticule(s.e);
        SinusA(s.e, 3000000, 50000);
        s.e.ChoixCanal = CanalYA;
        s.e.OnFlag = true;
        s.e.AutoTriggerFlag = automatique;
        s.Rafraichir(36000.0000037);
        EXPECT_TRUE(s.e.DeclencheFlag) << "the search finds the fast signal";
        EXPECT_TRUE(s.e.BandeA);
        const QImage& im = s.ecran.BitmapEcran();
        std::vector<int> bande(151);
        std::iota(bande.begin(), bande.end(), 25); // 3 V at 1 V/div: rows 25 to 175
        for (int x = 1; x < 250; ++x)
            ASSERT_EQ(Rangees(im, x, VertPlein), bande) << x << (automatique ? " auto" : " triggered");
        EXPECT_EQ(Rangees(im, 0, VertPlein), std::vector<int>{});
    }
}

TEST(Bandes, OnlyWhereAColumnSpansMoreThanHalfAPeriodAndExactlyBetweenTheExtremes) {
    Scene s;
    s.e = BancPret(6, 4); // 200 us per column
    s.ecran.DessinerGraticule(s.e);
    s.e.ChoixCanal = CanalYA;
    s.e.OnFlag = true;
    SinusA(s.e, 3000000, 2500); // a column is exactly half a period: still the trace
    s.Rafraichir(36000.0);
    EXPECT_FALSE(s.e.BandeA);
    const std::vector<int> trace = Rangees(s.ecran.BitmapEcran(), 100, VertPlein);
    EXPECT_LE(trace.size(), 151u);
    // 3 kHz: 0.6 period per column, so each column covers part of the wave: its band runs from the
    // lowest to the highest value of its 200 us, ends included.
    SinusA(s.e, 3000000, 3000);
    s.Rafraichir(36000.0);
    ASSERT_TRUE(s.e.BandeA);
    const double debut = ChercherDeclenchement(s.e, 36000.0);
    const QImage& im = s.ecran.BitmapEcran();
    for (int i = 0; i < 248; ++i) {
        double t = debut;
        for (int k = 0; k < i; ++k)
            t += s.e.PasTemps;
        int haut = 1000, bas = -1000;
        for (int j = 0; j <= 2000; ++j) {
            const int y = 100 - Nint(TensionVoieA(s.e, t + s.e.PasTemps * j / 2000.0) / s.e.MicroVoltsPixelA);
            haut = std::min(haut, y), bas = std::max(bas, y);
        }
        const std::vector<int> r = Rangees(im, i + 1, VertPlein);
        ASSERT_FALSE(r.empty()) << i;
        EXPECT_EQ(r.front(), haut) << i;
        EXPECT_EQ(r.back(), bas) << i;
        EXPECT_EQ(static_cast<int>(r.size()), bas - haut + 1) << i;
    }
}

TEST(Bandes, TakeTheTraceColourIntensityFocusAndPositions) {
    Scene s;
    s.e = BancPret(6, 4);
    s.ecran.DessinerGraticule(s.e);
    SinusA(s.e, 1000000, 50000); // 1 V: 25 pixels each way
    SinusB(s.e, 2000000, 20000); // 2 V: 50 pixels each way
    s.e.TBColor = 0x000000FF;    // red
    s.e.IndexIntensity = 1;
    CalculerCouleurs(s.e);
    s.e.DecalAPC = 400;  // zero line at 60
    s.e.DecalBPC = -300; // zero line at 130
    s.e.IndexFocus = -2; // pen of 3 pixels
    CalculerSpot(s.e);
    s.e.ChoixCanal = CanalDual;
    s.e.OnFlag = true;
    s.e.DecalBDTPC = -200; // 25 pixels left: columns 100 to 249 stay empty... of the last 25
    s.Rafraichir(36000.0);
    const QImage& im = s.ecran.BitmapEcran();
    const QRgb vertFaible = qRgb(0, 30, 0), rougeFaible = qRgb(30, 0, 0);
    // B (over A) from 130 - 50 - 1 to 130 + 50 + 1; A shows above it, from 60 - 25 - 1 down to B.
    std::vector<int> b(103), a(79 - (60 - 26));
    std::iota(b.begin(), b.end(), 79);
    std::iota(a.begin(), a.end(), 60 - 26);
    for (int x = 5; x < 220; ++x) {
        ASSERT_EQ(Rangees(im, x, rougeFaible), b) << x;
        ASSERT_EQ(Rangees(im, x, vertFaible), a) << x;
    }
    for (int x = 227; x < 249; ++x)
        ASSERT_TRUE(Rangees(im, x, rougeFaible).empty() && Rangees(im, x, vertFaible).empty()) << x;
}

TEST(Bandes, EachRefreshRepaintsAllThatTheLastOneLeft) {
    // Bands and traces that move, shrink and change mode from one refresh to the next: every picture must
    // be the one a fresh screen draws in that state, whatever the previous one held.
    struct Reglage {
        int decalH, decalA, decalB, focus, canal;
        double freqB;
    };
    const Reglage suite[] = {{0, 0, 0, 0, CanalDual, 50000},         {-300, 250, -400, 0, CanalDual, 45000},
                             {350, -500, 200, -3, CanalDual, 60000}, {-150, 600, -700, 2, CanalDual, 700},
                             {0, 100, -100, 0, CanalAdd, 50000},     {-600, -200, 300, 4, CanalYB, 30000},
                             {200, -900, 900, -1, CanalDual, 55000}};
    Scene s;
    s.e = BancPret(6, 4); // 5 ms/div
    s.ecran.DessinerGraticule(s.e);
    SinusA(s.e, 3000000, 50000);
    s.e.OnFlag = true;
    double t = 36000.0;
    for (const Reglage& r : suite) {
        SinusB(s.e, 2000000, r.freqB);
        s.e.TypeWaveB = WaveTriangle;
        s.e.DecalBDTPC = r.decalH, s.e.DecalAPC = r.decalA, s.e.DecalBPC = r.decalB;
        s.e.IndexFocus = r.focus;
        CalculerSpot(s.e);
        s.e.ChoixCanal = r.canal;
        t += 0.041;
        Scene neuve;
        neuve.e = s.e;
        neuve.ecran.DessinerGraticule(neuve.e);
        s.Rafraichir(t);
        neuve.Rafraichir(t);
        EXPECT_TRUE(s.e.BandeA || s.e.BandeB) << r.decalH;
        ASSERT_EQ(s.ecran.BitmapEcran(), neuve.ecran.BitmapEcran()) << r.decalH;
    }
}

TEST(Bandes, AddShowsTheSumsBandAndXyKeepsItsFigure) {
    Scene s;
    s.e = BancPret(6, 4);
    s.ecran.DessinerGraticule(s.e);
    SinusA(s.e, 2000000, 50000); // 2 V: 50 pixels each way
    s.e.TypeWaveB = WaveAucune;  // 1 V DC on B lifts the sum by 25 pixels
    s.e.UmContB = 1000000;
    s.e.ChoixCanal = CanalAdd;
    s.e.OnFlag = true;
    s.Rafraichir(36000.0);
    std::vector<int> somme(101);
    std::iota(somme.begin(), somme.end(), 100 - 25 - 50);
    for (int x = 1; x < 250; ++x)
        ASSERT_EQ(Rangees(s.ecran.BitmapEcran(), x, VertPlein), somme) << x;
    // A slow B under a fast A: the band follows B.
    SinusB(s.e, 1000000, 100);
    s.e.MoinsYBFlag = true;
    s.Rafraichir(36000.0);
    const double debut = ChercherDeclenchement(s.e, 36000.0);
    for (int x : {13, 60, 111, 180}) {
        const double t = debut + (x - 1) * s.e.PasTemps;
        const std::vector<int> r = Rangees(s.ecran.BitmapEcran(), x, VertPlein);
        ASSERT_FALSE(r.empty()) << x;
        const double b = TensionVoieB(s.e, t) / s.e.MicroVoltsPixelB;
        // B moves by up to 3 pixels within a column.
        EXPECT_NEAR(r.front(), 100 - 50 - b, 4) << x;
        EXPECT_NEAR(r.back(), 100 + 50 - b, 4) << x;
    }
    // XY draws its figure as before: 50 kHz on A alone is the horizontal line of two divisions.
    s.e.ChoixCanal = CanalXY;
    s.e.CouplB = CouplageGND;
    s.Rafraichir(36000.041);
    int gauche = 250, droite = -1;
    for (const QPoint& p : Trace(s)) {
        EXPECT_NEAR(p.y(), 100, 1);
        gauche = std::min(gauche, p.x()), droite = std::max(droite, p.x());
    }
    EXPECT_EQ(gauche, 75);
    EXPECT_EQ(droite, 175);
}

TEST(Bandes, AddOfTwoSinesOfOneFrequencyIsTheirExactSum) {
    Scene s;
    s.e = BancPret(6, 4);
    s.ecran.DessinerGraticule(s.e);
    SinusA(s.e, 2000000, 50000);
    SinusB(s.e, 2000000, 50000);
    s.e.ChoixCanal = CanalAdd;
    s.e.OnFlag = true;
    s.e.MoinsYBFlag = true; // A - B of one signal: nothing but the zero line
    s.Rafraichir(36000.0);
    ASSERT_TRUE(s.e.BandeA);
    for (int x = 1; x < 249; ++x)
        ASSERT_EQ(Rangees(s.ecran.BitmapEcran(), x, VertPlein), std::vector<int>{100}) << x;
    // A quarter period apart, 2 V and 1.4 V: the sum peaks at 25 x sqrt(2^2 + 1.4^2) = 61 pixels.
    s.e.MoinsYBFlag = false;
    s.e.DephaseB = M_PI / 2;
    s.e.UmB = 1400000;
    s.Rafraichir(36000.0);
    std::vector<int> bande(123);
    std::iota(bande.begin(), bande.end(), 100 - 61);
    for (int x = 1; x < 249; ++x)
        ASSERT_EQ(Rangees(s.ecran.BitmapEcran(), x, VertPlein), bande) << x;
    // 3 kHz, 0.6 period per column: each column's band is the sum's own extent over its span.
    SinusA(s.e, 2000000, 3000);
    SinusB(s.e, 1400000, 3000);
    s.e.DephaseB = 2.2;
    s.Rafraichir(36000.0);
    const double debut = ChercherDeclenchement(s.e, 36000.0);
    double t = debut;
    for (int i = 0; i < 248; ++i) {
        int haut = 1000, bas = -1000;
        for (int j = 0; j <= 2000; ++j) {
            const double u = t + s.e.PasTemps * j / 2000.0;
            const int y = 100 - Nint(TensionVoieA(s.e, u) / s.e.MicroVoltsPixelA +
                                     TensionVoieB(s.e, u) / s.e.MicroVoltsPixelB);
            haut = std::min(haut, y), bas = std::max(bas, y);
        }
        const std::vector<int> r = Rangees(s.ecran.BitmapEcran(), i + 1, VertPlein);
        ASSERT_FALSE(r.empty()) << i;
        EXPECT_EQ(r.front(), haut) << i;
        EXPECT_EQ(r.back(), bas) << i;
        t += s.e.PasTemps;
    }
}

TEST(Bandes, TheSlowSweepShowsBandsToo) {
    Scene s;
    s.e = BancPret(2, 4); // 0.1 s/div: 0.41 ms between points
    s.ecran.DessinerGraticule(s.e);
    SinusA(s.e, 3000000, 5000);
    s.e.ChoixCanal = CanalYA;
    s.e.OnFlag = true;
    RelancerHorloge(s.e);
    s.Rafraichir(1000.0);
    s.Rafraichir(1000.041);
    s.Rafraichir(1000.082);
    ASSERT_TRUE(s.e.BandeA);
    std::vector<int> bande(151);
    std::iota(bande.begin(), bande.end(), 25);
    for (int x = s.e.PositionsX[0]; x <= s.e.PositionsX[99]; ++x)
        EXPECT_EQ(Rangees(s.ecran.BitmapEcran(), x, VertPlein), bande) << x;
    EXPECT_TRUE(Rangees(s.ecran.BitmapEcran(), s.e.PositionsX[99] + 2, VertPlein).empty());
}

} // namespace

namespace {

std::vector<QPoint> Peints(const QImage& im) {
    std::vector<QPoint> r;
    for (int y = 0; y < im.height(); ++y)
        for (int x = 0; x < im.width(); ++x)
            if (im.pixel(x, y) != Noir) r.emplace_back(x, y);
    return r;
}

QImage Vierge() {
    QImage im(20, 20, QImage::Format_RGB32);
    im.fill(Noir);
    return im;
}

TEST(Trait, FirstPointPaintedLastOneNotInEveryDirection) {
    QImage im = Vierge();
    Trait(im, {2, 5}, {12, 5}, Blanc);
    EXPECT_EQ(Peints(im).front(), QPoint(2, 5));
    EXPECT_EQ(Peints(im).back(), QPoint(11, 5));
    im = Vierge();
    Trait(im, {12, 5}, {2, 5}, Blanc);
    EXPECT_EQ(Peints(im).front(), QPoint(3, 5));
    EXPECT_EQ(Peints(im).back(), QPoint(12, 5));
    im = Vierge();
    Trait(im, {5, 12}, {5, 7}, Blanc);
    EXPECT_EQ(Peints(im).size(), 5u);
    EXPECT_EQ(Peints(im).back(), QPoint(5, 12));
    im = Vierge();
    Trait(im, {3, 3}, {3, 3}, Blanc);
    EXPECT_TRUE(Peints(im).empty());
}

TEST(Trait, PolylineKeepsEveryVertexButTheLast) {
    QImage im = Vierge();
    const QPoint creux[] = {{2, 2}, {5, 10}, {8, 2}}; // the bottom of a trough
    Polyligne(im, creux, 3, Blanc, 1);
    EXPECT_EQ(im.pixel(5, 10), Blanc);
    EXPECT_EQ(im.pixel(2, 2), Blanc);
    EXPECT_EQ(im.pixel(8, 2), Noir);
    // Each step of a steep segment moves one row: no gaps.
    for (int y = 2; y < 10; ++y)
        EXPECT_FALSE(Rangees(im, 2, Blanc).empty() && Rangees(im, 3, Blanc).empty()) << y;
}

TEST(Trait, WidePensStampARoundSpotAndClip) {
    QImage im = Vierge();
    const QPoint p[] = {{10, 10}, {10, 10}};
    Polyligne(im, p, 2, Blanc, 5);
    EXPECT_EQ(Peints(im).size(), 21u) << "5 x 5 without its corners";
    EXPECT_EQ(im.pixel(8, 8), Noir);
    EXPECT_EQ(im.pixel(8, 9), Blanc);
    im = Vierge();
    Polyligne(im, p, 2, Blanc, 3);
    EXPECT_EQ(Peints(im).size(), 9u);
    im = Vierge();
    const QPoint loin[] = {{-100000, -5}, {100000, 25}, {19, -1000000}};
    Polyligne(im, loin, 3, Blanc, 5);
    for (const QPoint& q : Peints(im))
        EXPECT_TRUE(im.rect().contains(q));
}

} // namespace

namespace {

// Band runs of a 40-column picture, with the empty margin columns the pen needs at both ends.
struct Runs {
    static constexpr int Marge = LargeurMaxTrait, Nb = 40 + 2 * Marge;
    std::vector<int> haut = std::vector<int>(Nb, 1), bas = std::vector<int>(Nb, 0);
    void Colonne(int x, int h, int b) {
        haut[static_cast<std::size_t>(x + Marge)] = h, bas[static_cast<std::size_t>(x + Marge)] = b;
    }
    PlanBandes Plan(const QImage& im, QRgb c, int largeur) {
        return PreparerBandes(im, -Marge, haut.data(), bas.data(), Nb, c, largeur);
    }
};

TEST(Trait, ABandUnderTheNextOneIsLeftOutOnlyWhereThatOneCovers) {
    QImage motif(40, 30, QImage::Format_RGB32); // every pixel distinct, so a missed or extra one shows
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            motif.setPixel(x, y, 0xFF000000u | static_cast<QRgb>(y * 40 + x));
    constexpr QRgb CouleurA = 0xFF00FF11, CouleurB = 0xFF2233FF;
    for (const bool trouDansA : {false, true}) {
        Runs a, b;
        for (int x = 0; x < 40; ++x)
            if (!(trouDansA && x == 17)) a.Colonne(x, 5 + x % 3, 20 + x % 4);
        for (int x = 12; x < 37; ++x) // partly off the top of the picture
            b.Colonne(x, x < 30 ? 9 + x % 2 : -4, 25 - x % 5);
        for (const int largeur : {1, 2, 5, 9}) {
            QImage seul = motif, sous = motif;
            Runs a1 = a, b1 = b, a2 = a, b2 = b;
            const PlanBandes pa1 = a1.Plan(seul, CouleurA, largeur), pb1 = b1.Plan(seul, CouleurB, largeur);
            const PlanBandes pa2 = a2.Plan(sous, CouleurA, largeur), pb2 = b2.Plan(sous, CouleurB, largeur);
            if (largeur == 1) { // wider pens close the hole
                ASSERT_EQ(trouDansA, pa1.coeurHaut > pa1.coeurBas);
            }
            ASSERT_TRUE(pb1.DansCoeur(15));
            PeindreBandes(seul, pa1, nullptr);
            PeindreBandes(seul, pb1, nullptr);
            PeindreBandes(sous, pa2, &pb2);
            PeindreBandes(sous, pb2, nullptr);
            EXPECT_EQ(seul, sous) << trouDansA << " " << largeur;
            if (largeur > 1) continue;
            for (int y = 0; y < 30; ++y)
                for (int x = 0; x < 40; ++x) {
                    const auto k = static_cast<std::size_t>(x + Runs::Marge);
                    const bool dansB = b.haut[k] <= y && y <= b.bas[k],
                               dansA = a.haut[k] <= y && y <= a.bas[k];
                    const QRgb attendu = dansB ? CouleurB : dansA ? CouleurA : motif.pixel(x, y);
                    ASSERT_EQ(sous.pixel(x, y), attendu) << x << "," << y << " " << trouDansA;
                }
        }
    }
}

} // namespace
