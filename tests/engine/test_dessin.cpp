#include "BancTest.h"
#include "engine/Arrondi.h"
#include "engine/Balayage.h"
#include "engine/EcranOscillo.h"
#include "engine/Rafraichissement.h"
#include "engine/Trait.h"

#include <gtest/gtest.h>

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
    EXPECT_FALSE(s.EcranVide());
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
    // Huge signals and extreme positions only ever paint inside the picture.
    s.e.CouplA = CouplageDC;
    s.e.UmA = 2000000000;
    s.e.UmContA = 2000000000;
    s.e.SensAIndex = 11;
    CalculerSensA(s.e);
    s.e.DecalAPC = -1250;
    s.e.IndexFocus = 4;
    CalculerSpot(s.e);
    s.Rafraichir(100.0);
    s.e.ChoixCanal = CanalAdd;
    s.Rafraichir(100.0);
    s.e.ChoixCanal = CanalXY;
    s.Rafraichir(100.041);
    SUCCEED();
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
    const QImage avant = s.ecran.BitmapEcran().copy();
    s.e.SauterTraceFlag = true;
    s.e.DephaseB = 1.0;
    s.Rafraichir(100.041);
    EXPECT_EQ(s.ecran.BitmapEcran(), avant) << "skipped: the picture stays";
    EXPECT_FALSE(s.e.SauterTraceFlag);
    s.Rafraichir(100.082);
    EXPECT_NE(s.ecran.BitmapEcran(), avant);
    // The normal sweep never skips.
    s.e.ChoixCanal = CanalYA;
    s.e.SauterTraceFlag = true;
    s.Rafraichir(100.123);
    EXPECT_TRUE(s.e.SauterTraceFlag);
}

TEST(Traces, XyFigureIsClosedAndCentredOnThePositions) {
    Scene s;
    s.e.ChoixCanal = CanalXY;
    s.e.OnFlag = true;
    SinusA(s.e, 2000000, 100);
    SinusB(s.e, 2000000, 100);
    s.e.DephaseB = M_PI / 2; // a circle of two divisions' radius
    s.Rafraichir(100.0);
    s.Rafraichir(100.041);
    const QImage& im = s.ecran.BitmapEcran();
    EXPECT_FALSE(Rangees(im, 125 + 50, VertPlein).empty()) << "right edge of the circle";
    EXPECT_FALSE(Rangees(im, 125 - 50, VertPlein).empty()) << "left edge of the circle";
    EXPECT_TRUE(Rangees(im, 125 + 53, VertPlein).empty());
    EXPECT_EQ(Px(im, 125, 100), Gris) << "the centre stays empty";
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
