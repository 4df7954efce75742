/*
 * Tests the values derived from the bench state: pixel scales and time step from the control
 * tables, clamping of out-of-range indices, the full-screen size rule, and the text and shape of
 * each table.
 */
#include "BancTest.h"
#include "engine/Tables.h"

#include <gtest/gtest.h>

using namespace ulka;
using namespace ulka::test;

namespace {

TEST(Derives, ScaleAndTimeStepOnTheSmallScreen) {
    // 5 mV/div over 25 pixels per division gives 5000 / 25 = 200 µV per pixel; 1 ms/div across 10
    // divisions of 250 pixels gives 0.01 / 250 s per pixel.
    EtatBanc e = BancPret(8, 11); // 1 ms/div, 5 mV/div
    EXPECT_DOUBLE_EQ(e.MicroVoltsPixelA, 200.0);
    EXPECT_DOUBLE_EQ(e.PasTemps, 0.01 / 250);
    EXPECT_DOUBLE_EQ(e.SecParDiv, 0.001);
    // The variable base scales the time per division: 40 gives 0.001 × 0.4 = 0.0004 s.
    e.BdtVarPC = 40;
    CalculerBDT(e);
    EXPECT_DOUBLE_EQ(e.SecParDiv, 0.0004);
    e.IndexFocus = -4;
    CalculerSpot(e);
    EXPECT_EQ(e.EpaisseurTrait, 5);
    e.IndexFocus = 3;
    CalculerSpot(e);
    EXPECT_EQ(e.EpaisseurTrait, 4);
}

TEST(Derives, StrayIndicesAreClampedIntoTheirTables) {
    EtatBanc e = BancPret();
    // Each index lies outside its table and is pulled to the nearer end: 99 to 17 (1 µs/div), -3
    // to 0, 12 to 11.
    e.BDTIndex = 99;
    e.SensAIndex = -3;
    e.SensBIndex = 12;
    e.DimensionIndex = -1;
    e.IndexIntensity = 0;
    e.BdtVarPC = 1000;
    AppliquerDimensionIndex(e);
    CalculerTousDerives(e);
    EXPECT_EQ(e.BDTIndex, 17);
    EXPECT_DOUBLE_EQ(e.SecParDiv, 0.000001);
    EXPECT_EQ(e.SensAIndex, 0);
    EXPECT_EQ(e.SensBIndex, 11);
    EXPECT_EQ(e.DimensionIndex, 0);
    EXPECT_EQ(e.EcranW, 250);
    EXPECT_EQ(e.IndexIntensity, 1);
    EXPECT_EQ(e.BdtVarPC, 100);
}

TEST(Derives, FullScreenKeepsTenByEightWholePixelDivisions) {
    // The division side is the smaller of w/10 and h/8: 768/8 = 95 gives 950 × 760, while 1000/10
    // = 100 gives 1000 × 800.
    EXPECT_EQ(TaillePleinEcran(1024, 768), (TailleEcran{950, 760}));
    EXPECT_EQ(TaillePleinEcran(800, 600), (TailleEcran{750, 600}));
    EXPECT_EQ(TaillePleinEcran(1920, 1080), (TailleEcran{1350, 1080}));
    EXPECT_EQ(TaillePleinEcran(1000, 2000), (TailleEcran{1000, 800}));
    EXPECT_EQ(TaillePleinEcran(3840, 2160), (TailleEcran{2700, 2160}));
    const TailleEcran t = TaillePleinEcran(1024, 768);
    // Centering margins: (1024 - 950) / 2 = 37 and (768 - 760) / 2 = 4.
    EXPECT_EQ((1024 - t.w) / 2, 37);
    EXPECT_EQ((768 - t.h) / 2, 4);
}

TEST(Derives, TablesKeepTheirListTexts) {
    EXPECT_EQ(TableBasesTemps[3].texte, " 50  ms/div");
    EXPECT_EQ(TableBasesTemps[17].texte, " 1us/div");
    EXPECT_EQ(TableSensibilites[5].texte, " 0,5 V/div");
    for (const auto& d : TableDimensions) {
        EXPECT_EQ(d.ecranW / 10, d.ecranH / 8) << "square divisions";
    }
}

} // namespace
