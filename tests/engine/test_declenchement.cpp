#include "BancTest.h"
#include "engine/Balayage.h"
#include "engine/Tension.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace ulka;
using namespace ulka::test;

namespace {

double Declencher(EtatBanc& e, double t0) {
    e.TempsCourant = t0;
    e.AjoutContinuFlag = false;
    const double t = ChercherDeclenchement(e, t0);
    e.AjoutContinuFlag = true;
    return t;
}

TEST(Declenchement, SignalsBelowFiveHertzNeverTrigger) {
    EtatBanc e = BancPret(0);
    SinusA(e, 3000000, 4.9);
    EXPECT_EQ(Declencher(e, 100.0), 100.0);
    EXPECT_FALSE(e.DeclencheFlag);
    SinusA(e, 3000000, 5.0);
    Declencher(e, 100.0);
    EXPECT_TRUE(e.DeclencheFlag);
    e.FreqA = std::nan("");
    EXPECT_EQ(Declencher(e, 100.0), 100.0);
    EXPECT_FALSE(e.DeclencheFlag);
}

TEST(Declenchement, LevelIsComputedWithoutOverflow) {
    EtatBanc e = BancPret(8, 0); // 20 V/div: level 100 is 80 V
    SinusA(e, 20000000, 1000);
    e.TriggerLevel = 100;
    Declencher(e, 100.0);
    EXPECT_FALSE(e.DeclencheFlag);
    e.TriggerLevel = -100;
    e.FmFlag = false;
    Declencher(e, 100.0);
    EXPECT_FALSE(e.DeclencheFlag);
    e.TriggerLevel = 20; // 16 V: a 20 V peak crosses it
    e.FmFlag = true;
    Declencher(e, 100.0);
    EXPECT_TRUE(e.DeclencheFlag);
}

TEST(Declenchement, LevelAtHalfScaleNeedsALargeEnoughSignal) {
    EtatBanc e = BancPret(8, 4); // 1 V/div, level 50 -> 2 V
    e.TriggerLevel = 50;
    SinusA(e, 1000000, 1000);
    Declencher(e, 100.0);
    EXPECT_FALSE(e.DeclencheFlag);
    SinusA(e, 3000000, 1000);
    const double t = Declencher(e, 100.0);
    ASSERT_TRUE(e.DeclencheFlag);
    EXPECT_GT(TensionVoieA(e, t), 2000000);
    EXPECT_LE(TensionVoieA(e, t - 0.1 * e.PasTemps), 2000000);
}

TEST(Declenchement, RisingAndFallingEdges) {
    EtatBanc e = BancPret(8, 4);
    SinusA(e, 3000000, 1000);
    e.CouplA = CouplageAC;
    const double t0 = 100.00025; // at the top of the wave
    const double montant = Declencher(e, t0);
    ASSERT_TRUE(e.DeclencheFlag);
    EXPECT_GT(TensionVoieA(e, montant), 0);
    EXPECT_NEAR(std::fmod(montant, 0.001), 0.0, 2 * e.PasTemps); // next upward zero crossing
    e.FmFlag = false;
    const double descendant = Declencher(e, t0);
    ASSERT_TRUE(e.DeclencheFlag);
    EXPECT_LT(TensionVoieA(e, descendant), 0);
    EXPECT_NEAR(std::fmod(descendant, 0.001), 0.0005, 2 * e.PasTemps);
}

TEST(Declenchement, FineStepWhenAPeriodFitsInHalfTheScreenCoarseOtherwise) {
    // 1 kHz at 1 ms/div: a tenth of a pixel (4 us); at 0.1 ms/div: a thousandth of a period (1 us).
    for (const auto& [bdt, pas] : {std::pair{8, 0.1 * 0.001 * 10 / 250}, std::pair{11, 1e-6}}) {
        EtatBanc e = BancPret(bdt, 4);
        SinusA(e, 3000000, 1000);
        const double t0 = 100.0001; // rising, above zero: next crossing one period minus 0.1 ms later
        const double t = Declencher(e, t0);
        ASSERT_TRUE(e.DeclencheFlag) << bdt;
        const double n = (t - t0) / pas;
        EXPECT_NEAR(n, std::round(n), 1e-4) << "the trigger falls on the search grid, bdt " << bdt;
        EXPECT_NEAR(t - t0, 0.0009, pas + 1e-12) << bdt;
    }
}

TEST(Declenchement, DcSourcesAndFlatChannelsNeverTrigger) {
    EtatBanc e = BancPret(8, 4);
    e.TypeWaveA = WaveAucune;
    e.UmContA = 5000000;
    e.TriggerLevel = 10;
    Declencher(e, 100.0);
    EXPECT_FALSE(e.DeclencheFlag);
    // Trigger on B: channel A's signal is ignored.
    SinusA(e, 3000000, 1000);
    e.TrigVoieA = false;
    e.TriggerLevel = 0;
    Declencher(e, 100.0);
    EXPECT_FALSE(e.DeclencheFlag);
    SinusB(e, 3000000, 1000);
    Declencher(e, 100.0);
    EXPECT_TRUE(e.DeclencheFlag);
}

TEST(Declenchement, ATriggerExactlyAtTheStartIsNotReported) {
    EtatBanc e = BancPret(8, 4);
    e.TypeWaveA = WaveCarre;
    e.UmA = 1000000;
    e.FreqA = 1000;
    e.PeriodeA = 0.001;
    // Square going up at t = 100.001 (f wraps from > 0.5 to 0). Starting just before it finds it.
    const double t = Declencher(e, 100.0009995);
    EXPECT_TRUE(e.DeclencheFlag);
    EXPECT_GT(t, 100.0009995);
}

TEST(Declenchement, TheSearchCoversOnePointTwoPeriods) {
    // A square of period 2^-7 s rising exactly at the start: that edge is not reported, the next one,
    // a period later, is first sampled a little more than one period after the start.
    EtatBanc e = BancPret(7, 4); // 2 ms/div: a tenth of a pixel, 8 us, does not divide the period
    e.TypeWaveA = WaveCarre;
    e.UmA = 1000000;
    e.PeriodeA = 0.0078125;
    e.FreqA = 128;
    const double t0 = 100.0; // 12800 periods exactly
    const double t = Declencher(e, t0);
    ASSERT_TRUE(e.DeclencheFlag);
    EXPECT_GT(t, t0 + e.PeriodeA);
    EXPECT_LT(t, t0 + e.PeriodeA + 8e-6);
}

TEST(Declenchement, SweepsSearchWithoutTheDcComponent) {
    // 1 V peak riding on 2 V in DC coupling: with its DC the signal never crosses level 0.
    for (bool lent : {false, true}) {
        EtatBanc e = BancPret(lent ? 5 : 8, 4);
        SinusA(e, 1000000, lent ? 50 : 1000);
        e.UmContA = 2000000;
        e.CouplA = CouplageDC;
        e.OnFlag = true;
        e.ChoixCanal = CanalYA;
        RelancerHorloge(e);
        EtapeMoteur(e, 100.0003);
        EXPECT_TRUE(e.DeclencheFlag) << lent;
        EXPECT_NEAR(e.EchantillonsA[0], 2000000, 40000) << "the sweep starts at the AC part's crossing";
        EXPECT_GT(e.EchantillonsA[1], e.EchantillonsA[0]) << "going up";
        EXPECT_TRUE(e.AjoutContinuFlag) << "the DC component is back for the samples";
    }
}

TEST(Declenchement, APixelSpanningPeriodsSearchesWithATenthOfAPeriod) {
    // 50 kHz at 5 ms/div: a tenth of a pixel (20 us) is a whole period, which would step over every
    // crossing; a tenth of a period (2 us) finds it.
    EtatBanc e = BancPret(6, 4);
    SinusA(e, 3000000, 50000);
    const double t0 = 36000.000003; // 0.15 period after an upward crossing
    const double t = Declencher(e, t0);
    ASSERT_TRUE(e.DeclencheFlag);
    const double n = (t - t0) / 2e-6;
    EXPECT_NEAR(n, std::round(n), 1e-3) << "on a grid of a tenth of a period";
    EXPECT_GT(t - t0, 0.85 * e.PeriodeA);
    EXPECT_LE(t - t0, 0.95 * e.PeriodeA + 1e-9);
    // Where a pixel spans less than a period, the tenth of a pixel stays (nothing drawn exactly moves).
    EtatBanc f = BancPret(6, 4);
    SinusA(f, 3000000, 4000); // 250 us: a pixel is 200 us
    const double tf = Declencher(f, t0);
    ASSERT_TRUE(f.DeclencheFlag);
    const double nf = (tf - t0) / 20e-6;
    EXPECT_NEAR(nf, std::round(nf), 1e-3);
}

} // namespace
