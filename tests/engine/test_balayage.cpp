#include "BancTest.h"
#include "engine/Arrondi.h"
#include "engine/Balayage.h"
#include "engine/Tension.h"

#include <gtest/gtest.h>

using namespace ulka;
using namespace ulka::test;

namespace {

TEST(Balayage, NormalSweepStartsAtTheTriggerAndStepsByRepeatedAddition) {
    EtatBanc e = BancPret(8, 4);
    SinusA(e, 3000000, 1000);
    SinusB(e, 2000000, 1000);
    e.OnFlag = true;
    e.ChoixCanal = CanalDual;
    EtapeMoteur(e, 100.0003);
    ASSERT_TRUE(e.DeclencheFlag);
    EXPECT_EQ(e.TempsCourant, 100.0003) << "the clock is restored after the sweep";
    e.AjoutContinuFlag = false;
    const double debut = ChercherDeclenchement(e, 100.0003);
    e.AjoutContinuFlag = true;
    double t = debut;
    for (int i = 0; i < e.EcranW; ++i) {
        ASSERT_EQ(e.EchantillonsA[i], TensionVoieA(e, t)) << i;
        ASSERT_EQ(e.EchantillonsB[i], TensionVoieB(e, t)) << i;
        t += e.PasTemps;
    }
}

TEST(Balayage, OnlyDisplayedChannelsAreSampledAndNothingWhileOff) {
    EtatBanc e = BancPret(8, 4);
    SinusA(e, 3000000, 1000);
    SinusB(e, 3000000, 1000);
    std::fill(e.EchantillonsA.begin(), e.EchantillonsA.end(), 7);
    std::fill(e.EchantillonsB.begin(), e.EchantillonsB.end(), 7);
    EtapeMoteur(e, 100.0);
    EXPECT_EQ(e.EchantillonsA[10], 7) << "off: buffers keep their contents";
    e.OnFlag = true;
    e.ChoixCanal = CanalYA;
    EtapeMoteur(e, 100.0);
    const double debut = ChercherDeclenchement(e, 100.0);
    EXPECT_NEAR(e.EchantillonsA[10], TensionVoieA(e, debut + 10 * e.PasTemps), 2);
    EXPECT_EQ(e.EchantillonsB[10], 7);
    e.ChoixCanal = CanalAdd;
    EtapeMoteur(e, 100.0);
    EXPECT_NEAR(e.EchantillonsB[10], TensionVoieB(e, debut + 10 * e.PasTemps), 2);
}

TEST(Balayage, WideScreensGrowTheBuffers) {
    EtatBanc e = BancPret(8, 4);
    FixerDimensionEcran(e, 2700, 2160); // a 3840 x 2160 monitor in full screen
    CalculerTousDerives(e);
    SinusA(e, 3000000, 1000);
    e.OnFlag = true;
    ASSERT_GE(e.EchantillonsA.size(), 2700u);
    EtapeMoteur(e, 100.0);
    EXPECT_NEAR(e.EchantillonsA[2699], TensionVoieA(e, ChercherDeclenchement(e, 100.0) + 2699 * e.PasTemps),
                2)
        << "the last column is sampled like the others";
}

TEST(BalayageLent, RestartsOnPowerOnWhenTooLongAndAfterMidnight) {
    EtatBanc e = BancPret(2, 4); // 0.1 s/div: one sweep lasts 1 s
    ASSERT_TRUE(e.BalayageLentFlag);
    SinusA(e, 3000000, 1);
    e.OnFlag = true;
    RelancerHorloge(e);
    EtapeMoteur(e, 1000.0);
    EXPECT_DOUBLE_EQ(e.DureeBalayage, 1.0);
    EXPECT_EQ(e.TempsEcoule, 0.0);
    EXPECT_EQ(e.PositionsX[0], 0) << "the sweep starts again from the left edge";

    EtapeMoteur(e, 1000.041);
    EXPECT_NEAR(e.TempsEcoule, 0.041, 1e-9);
    EXPECT_EQ(e.PositionsX[0], Nint(250 * 0.041));
    EXPECT_NEAR(e.PositionsX[99], Nint(250 * (0.041 + 99 * 0.00041)), 1);
    EXPECT_DOUBLE_EQ(e.TempsCourant, 1000.041);

    for (int k = 2; k <= 24; ++k)
        EtapeMoteur(e, 1000.0 + 0.041 * k);
    EXPECT_NEAR(e.TempsEcoule, 0.984, 1e-9);
    EtapeMoteur(e, 1000.0 + 0.041 * 25); // 1.025 s > 1 s: restart
    EXPECT_EQ(e.TempsEcoule, 0.0);

    EtapeMoteur(e, 1000.2);
    EtapeMoteur(e, 0.01); // midnight: the time of day went back
    EXPECT_EQ(e.TempsEcoule, 0.0);
    EXPECT_GE(e.PositionsX[99], 0);
}

TEST(BalayageLent, PositionsAreRoundedToTheNearestPixel) {
    EtatBanc e = BancPret(2, 4); // one sweep lasts 1 s over 250 pixels
    SinusA(e, 3000000, 1);
    e.OnFlag = true;
    RelancerHorloge(e);
    EtapeMoteur(e, 1000.0);
    EtapeMoteur(e, 1000.043); // 10.75 pixels in, 0.1075 pixel per step
    double s = 0.043;
    for (int i = 0; i < NbPositionsLentes; ++i) {
        ASSERT_EQ(e.PositionsX[i], Nint(250 * s)) << i;
        s += 0.01 * 0.043;
    }
    EXPECT_EQ(e.PositionsX[0], 11) << "10.75 rounds up";
    EXPECT_EQ(e.PositionsX[99], 21) << "21.39 rounds down";
}

TEST(BalayageLent, ATriggerAheadOfTheClockIsWaitedForNotSearchedAgain) {
    // 5 Hz at 0.1 s/div: switched on at a crest, the next upward crossing lies 0.15 s ahead, beyond
    // the next three refreshes.
    EtatBanc e = BancPret(2, 4);
    SinusA(e, 3000000, 5);
    e.OnFlag = true;
    e.ChoixCanal = CanalYA;
    RelancerHorloge(e);
    EtapeMoteur(e, 1000.05);
    ASSERT_TRUE(e.DeclencheFlag);
    const double declenchement = e.TempsCourant;
    EXPECT_NEAR(declenchement, 1000.2, 1e-3);
    for (double t : {1000.091, 1000.132}) {
        EtapeMoteur(e, t);
        EXPECT_NEAR(e.TempsEcoule, t - declenchement, 1e-9) << "no restart at " << t;
        EXPECT_TRUE(e.AttenteDeclenchement) << t;
    }
    // This refresh's stretch (from the clock over one clock step) reaches past the trigger: the spot
    // starts from the left edge at the trigger's time.
    EtapeMoteur(e, 1000.173);
    EXPECT_NEAR(e.TempsEcoule, 1000.173 - declenchement, 1e-9);
    EXPECT_FALSE(e.AttenteDeclenchement);
    const double avance = 1000.214 - declenchement;
    EXPECT_EQ(e.PositionsX[0], 0);
    EXPECT_EQ(e.PositionsX[99], Nint(250 * 0.99 * avance));
    EXPECT_EQ(e.EchantillonsA[0], TensionVoieA(e, declenchement));
    EXPECT_NEAR(e.EchantillonsA[0], 0, 40000) << "the sweep starts within a pixel of the crossing";
    // Then it runs on from where that stretch ended.
    EtapeMoteur(e, 1000.214);
    EXPECT_NEAR(e.TempsEcoule, avance, 1e-9);
    EXPECT_EQ(e.PositionsX[0], Nint(250 * avance));
    EXPECT_EQ(e.EchantillonsA[0], TensionVoieA(e, 1000.214));
    // Midnight is told from the clock readings: the time of day going back restarts the sweep.
    EtapeMoteur(e, 0.02);
    EXPECT_EQ(e.TempsEcoule, 0.0);
}

TEST(BalayageLent, RestartTakesTheTriggerTimeAndKeepsIt) {
    EtatBanc e = BancPret(5, 4); // 10 ms/div
    ASSERT_TRUE(e.BalayageLentFlag);
    SinusA(e, 3000000, 50);
    e.OnFlag = true;
    e.ChoixCanal = CanalYA;
    RelancerHorloge(e);
    EtapeMoteur(e, 500.005); // a quarter period after an upward crossing
    ASSERT_TRUE(e.DeclencheFlag);
    EXPECT_NEAR(e.TempsCourant, 500.02, 5e-5) << "next upward crossing";
    EXPECT_NEAR(e.EchantillonsA[0], 0, 50000) << "the sweep starts at the crossing";
}

TEST(BalayageLent, FlagFollowsTheTenDivisionDuration) {
    EtatBanc e = BancPret(5, 4);
    EXPECT_TRUE(e.BalayageLentFlag); // 10 ms/div at 100 %
    e.BdtVarPC = 98;
    CalculerBDT(e);
    EXPECT_FALSE(e.BalayageLentFlag);
    e.BdtVarPC = 100;
    e.BDTIndex = 6;
    CalculerBDT(e);
    EXPECT_FALSE(e.BalayageLentFlag);
    e.RelancerBalayageFlag = false;
    e.BDTIndex = 5;
    CalculerBDT(e);
    EXPECT_TRUE(e.RelancerBalayageFlag) << "applying a slow time base restarts the sweep";
}

TEST(XY, PeriodFollowsTheSlowerOrTheOnlyMovingChannel) {
    EtatBanc e = BancPret(8, 4);
    e.ChoixCanal = CanalXY;
    e.OnFlag = true;
    SinusB(e, 2000000, 200);
    e.UmA = 0; // A flat: one period of B
    EtapeMoteur(e, 50.0);
    EtapeMoteur(e, 50.041);
    EXPECT_FALSE(e.XYLentFlag);
    EXPECT_NEAR(e.EchantillonsB[25], TensionVoieB(e, 50.041 + 25 * 0.01 * 0.005), 2);

    SinusA(e, 2000000, 100);
    e.CouplB = CouplageGND; // B flat: one period of A
    EtapeMoteur(e, 50.082);
    EXPECT_NEAR(e.EchantillonsA[25], TensionVoieA(e, 50.082 + 25 * 0.01 * 0.01), 2);

    e.CouplB = CouplageDC; // both move: the larger period (A's)
    EtapeMoteur(e, 50.123);
    EXPECT_NEAR(e.EchantillonsB[50], TensionVoieB(e, 50.123 + 50 * 0.01 * 0.01), 2);
}

TEST(XY, TenHertzSamplesSlowlyElevenHertzDoesNot) {
    EtatBanc e = BancPret(8, 4);
    e.ChoixCanal = CanalXY;
    e.OnFlag = true;
    SinusA(e, 2000000, 10);
    EtapeMoteur(e, 50.0);
    EtapeMoteur(e, 50.041);
    EXPECT_TRUE(e.XYLentFlag) << "the stored period of 10 Hz is more than 0.1 s";
    // The 40 samples run back over the 41 ms since the previous refresh.
    EXPECT_NEAR(e.EchantillonsA[39], TensionVoieA(e, 50.041 + 39 * (50.0 - 50.041) * 0.025), 2);
    SinusA(e, 2000000, 11);
    EtapeMoteur(e, 50.082);
    EXPECT_FALSE(e.XYLentFlag);
}

} // namespace
