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

} // namespace
