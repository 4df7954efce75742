#include "BancTest.h"
#include "engine/Tension.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace ulka;
using namespace ulka::test;

namespace {

// Time at phase fraction f of a period p, away from the clock's origin.
double Instant(double f, double p) {
    return (1000.0 + f) * p;
}

TEST(Tension, TriangleReachesItsCornersAndIsContinuous) {
    EtatBanc e = BancPret();
    e.TypeWaveA = WaveTriangle;
    e.UmA = 1000000;
    e.PeriodeA = 0.5; // fractions below are exact multiples of the period
    e.FreqA = 2;
    e.CouplA = CouplageAC;
    EXPECT_EQ(TensionVoieA(e, 1000 * 0.5), 0);
    EXPECT_EQ(TensionVoieA(e, 1000.125), 1000000);
    EXPECT_EQ(TensionVoieA(e, 1000.25), 0);
    EXPECT_EQ(TensionVoieA(e, 1000.375), -1000000);
    // No jump anywhere: neighbouring samples a millionth of a period apart differ by a few microvolts.
    std::int32_t prec = TensionVoieA(e, 1000.0);
    for (int i = 1; i <= 100000; ++i) {
        const std::int32_t v = TensionVoieA(e, 1000.0 + i * 0.5e-5);
        ASSERT_LE(std::abs(v - prec), 50) << "at step " << i;
        prec = v;
    }
}

TEST(Tension, SquareHalfPeriodBelongsToTheHighHalf) {
    EtatBanc e = BancPret();
    e.TypeWaveA = WaveCarre;
    e.UmA = 2000000;
    e.FreqA = 0.5;
    e.PeriodeA = 2.0;
    e.CouplA = CouplageAC;
    EXPECT_EQ(TensionVoieA(e, 2001.0), 2000000);         // f = 0.5 exactly
    EXPECT_EQ(TensionVoieA(e, 2001.0 + 1e-9), -2000000); // just past it
    EXPECT_EQ(TensionVoieA(e, 2000.2), 2000000);
    EXPECT_EQ(TensionVoieA(e, 2001.9), -2000000);
}

TEST(Tension, SineAndDynamoFollowTheirFormulas) {
    EtatBanc e = BancPret();
    SinusA(e, 3000000, 50);
    e.CouplA = CouplageAC;
    const double t = Instant(0.25, 0.02);
    EXPECT_NEAR(TensionVoieA(e, t), 3000000, 1);
    e.TypeWaveA = WaveDynamo;
    const double t2 = 12.3456;
    const double attendu = (std::sin(2 * M_PI * 50 * t2) + 0.1 * std::sin(10 * M_PI * 50 * t2)) * 3000000;
    EXPECT_EQ(TensionVoieA(e, t2), std::lrint(attendu));
}

TEST(Tension, FullWaveRectifiedRemovesThresholdAndMean) {
    EtatBanc e = BancPret();
    e.TypeWaveA = WaveDoubleAlternance;
    e.UmA = 8485000;
    e.FreqA = 50;
    e.PeriodeA = 0.02;
    e.UmContA = 5000000;
    e.SeuilDiode = 600000;
    e.CouplA = CouplageAC;
    EXPECT_NEAR(TensionVoieA(e, Instant(0.25, 0.02)), 8485000 - 600000 - 5000000, 1);
    EXPECT_NEAR(TensionVoieA(e, Instant(0.75, 0.02)), 8485000 - 600000 - 5000000, 1); // |sin|
    EXPECT_EQ(TensionVoieA(e, Instant(0.001, 0.02)), -5000000);                       // below the threshold
    e.SeuilDiode = 0;
    EXPECT_NEAR(TensionVoieA(e, Instant(0.25, 0.02)), 8485000 - 5000000, 1);
    e.CouplA = CouplageDC;
    EXPECT_NEAR(TensionVoieA(e, Instant(0.25, 0.02)), 8485000, 1);
}

TEST(Tension, HalfWaveOnChannelBIsZeroOnNegativeHalves) {
    EtatBanc e = BancPret();
    e.TypeWaveB = WaveMonoAlternance;
    e.UmB = 8485000;
    e.FreqB = 50;
    e.PeriodeB = 0.02;
    e.UmContB = 2700000;
    e.SeuilDiode = 600000;
    e.CouplB = CouplageAC;
    EXPECT_EQ(TensionVoieB(e, Instant(0.75, 0.02)), -2700000);
    EXPECT_NEAR(TensionVoieB(e, Instant(0.25, 0.02)), 8485000 - 600000 - 2700000, 1);
    e.CouplB = CouplageDC;
    EXPECT_EQ(TensionVoieB(e, Instant(0.75, 0.02)), 0);
    // Each rectified wave belongs to one channel; on the other it shows nothing but its DC.
    e.TypeWaveA = WaveMonoAlternance;
    e.UmA = 8485000;
    e.UmContA = 1000;
    e.CouplA = CouplageDC;
    EXPECT_EQ(TensionVoieA(e, Instant(0.25, 0.02)), 1000);
}

TEST(Tension, CouplingDcComponentAndInversion) {
    EtatBanc e = BancPret();
    e.TypeWaveA = e.TypeWaveB = WaveAucune;
    e.UmContA = e.UmContB = 5000000;
    e.CouplA = e.CouplB = CouplageAC;
    EXPECT_EQ(TensionVoieA(e, 1.0), 0);
    e.CouplA = e.CouplB = CouplageDC;
    EXPECT_EQ(TensionVoieA(e, 1.0), 5000000);
    EXPECT_EQ(TensionVoieB(e, 1.0), 5000000);
    e.MoinsYBFlag = true;
    EXPECT_EQ(TensionVoieB(e, 1.0), -5000000);
    e.AjoutContinuFlag = false; // the trigger search's view: never the DC component
    EXPECT_EQ(TensionVoieA(e, 1.0), 0);
    EXPECT_EQ(TensionVoieB(e, 1.0), 0);
    e.AjoutContinuFlag = true;
    e.CouplA = e.CouplB = CouplageGND;
    SinusA(e, 3000000, 50);
    SinusB(e, 3000000, 50);
    EXPECT_EQ(TensionVoieA(e, 0.005), 0);
    EXPECT_EQ(TensionVoieB(e, 0.005), 0); // inverted or not
}

TEST(Tension, PhaseShiftsOnlyTheSineOfChannelB) {
    EtatBanc e = BancPret();
    SinusB(e, 1000000, 50);
    e.CouplB = CouplageAC;
    e.DephaseB = M_PI / 2;
    EXPECT_NEAR(TensionVoieB(e, 100.0), 1000000, 1); // sin(2*pi*5000 + pi/2)
    e.TypeWaveB = WaveTriangle;
    EXPECT_EQ(TensionVoieB(e, 100.0), 0); // the triangle starts at 0 whatever the phase
    // The half-wave board has its own mains: the generator's phase does not move it.
    e.TypeWaveB = WaveMonoAlternance;
    e.UmB = 8485000;
    e.UmContB = 2700000;
    e.SeuilDiode = 600000;
    e.DephaseB = 2.0;
    EXPECT_NEAR(TensionVoieB(e, Instant(0.25, 0.02)), 8485000 - 600000 - 2700000, 1);
    EXPECT_EQ(TensionVoieB(e, Instant(0.75, 0.02)), -2700000);
    EXPECT_EQ(TensionVoieB(e, Instant(0.001, 0.02)), -2700000) << "still below the threshold";
}

// The exact extremes over [t1, t2]: ends plus what the wave reaches inside.
Plage Extremes(const EtatBanc& e, bool voieA, double t1, double t2) {
    Plage p = voieA ? ExtremesInterieursA(e, t1, t2) : ExtremesInterieursB(e, t1, t2);
    p.Inclure(voieA ? TensionVoieA(e, t1) : TensionVoieB(e, t1));
    p.Inclure(voieA ? TensionVoieA(e, t2) : TensionVoieB(e, t2));
    return p;
}

TEST(Tension, ExtremesOverASpanAgreeWithADenseScanForEveryWave) {
    struct Cas {
        const char* nom;
        bool voieA;
        std::int32_t type, um, uc, couplage;
        double dephase;
        bool inverse;
        std::int32_t seuil;
    };
    const Cas cas[] = {
        {"sine A, DC", true, WaveSinus, 3000000, 1200000, CouplageDC, 0, false, 0},
        {"sine B, phase, inverted", false, WaveSinus, 2100000, -700000, CouplageDC, 1.3, true, 0},
        {"square A", true, WaveCarre, 1700000, 400000, CouplageDC, 0, false, 0},
        {"triangle B, AC", false, WaveTriangle, 2300000, 900000, CouplageAC, 0.4, false, 0},
        {"dynamo A", true, WaveDynamo, 2600000, 0, CouplageDC, 0, false, 0},
        {"half-wave B, real diode, phase ignored", false, WaveMonoAlternance, 8485000, 2700000, CouplageDC,
         2.0, false, 600000},
        {"half-wave B, AC, inverted", false, WaveMonoAlternance, 8485000, 2700000, CouplageAC, 0, true,
         600000},
        {"full-wave A, real diodes", true, WaveDoubleAlternance, 8485000, 5000000, CouplageAC, 0, false,
         600000},
        {"full-wave A, ideal, DC", true, WaveDoubleAlternance, 6000000, 3800000, CouplageDC, 0, false, 0},
    };
    const double freq = 50000, periode = 1.0 / freq;
    // Spans from a twentieth of a period to two periods, at start phases spread over a period.
    const double longueurs[] = {0.05, 0.3, 0.5, 0.51, 0.77, 1.0, 1.37, 2.0};
    for (const Cas& c : cas) {
        EtatBanc e = BancPret();
        (c.voieA ? e.TypeWaveA : e.TypeWaveB) = c.type;
        (c.voieA ? e.UmA : e.UmB) = c.um;
        (c.voieA ? e.UmContA : e.UmContB) = c.uc;
        (c.voieA ? e.CouplA : e.CouplB) = c.couplage;
        (c.voieA ? e.FreqA : e.FreqB) = freq;
        (c.voieA ? e.PeriodeA : e.PeriodeB) = periode;
        e.DephaseB = c.dephase;
        e.MoinsYBFlag = c.inverse;
        e.SeuilDiode = c.seuil;
        for (double l : longueurs)
            for (int k = 0; k < 23; ++k) {
                const double t1 = 36000.0 + (k / 23.0 + 0.013) * periode, t2 = t1 + l * periode;
                const Plage exacte = Extremes(e, c.voieA, t1, t2);
                Plage dense;
                for (int j = 0; j <= 4000; ++j) {
                    const double t = t1 + (t2 - t1) * j / 4000.0;
                    dense.Inclure(c.voieA ? TensionVoieA(e, t) : TensionVoieB(e, t));
                }
                // Never narrower than what a dense scan sees, never wider than the wave's steepest
                // slope (2 pi x 1.1 x Um per period, dynamo) allows between two scan points. A square's
                // jump is steeper than any slope, so both of its levels are seen by the scan as well.
                const double ecart = 7.0 * c.um * l / 4000 + 2;
                ASSERT_LE(exacte.min, dense.min) << c.nom << " l " << l << " k " << k;
                ASSERT_GE(exacte.max, dense.max) << c.nom << " l " << l << " k " << k;
                ASSERT_GE(exacte.min, dense.min - ecart) << c.nom << " l " << l << " k " << k;
                ASSERT_LE(exacte.max, dense.max + ecart) << c.nom << " l " << l << " k " << k;
            }
    }
}

TEST(Tension, OnlyConnectedWavesCountAsAlternating) {
    EtatBanc e = BancPret();
    EXPECT_FALSE(VoieAlternativeA(e)) << "nothing connected";
    SinusA(e, 1000000, 50);
    EXPECT_TRUE(VoieAlternativeA(e));
    e.CouplA = CouplageGND;
    EXPECT_FALSE(VoieAlternativeA(e));
    e.CouplA = CouplageAC;
    e.TypeWaveA = WaveMonoAlternance; // the half-wave belongs to B
    EXPECT_FALSE(VoieAlternativeA(e));
    e.TypeWaveB = WaveMonoAlternance;
    e.UmB = 1000000;
    EXPECT_TRUE(VoieAlternativeB(e));
    e.TypeWaveB = WaveAucune; // the smoothed board: a DC level only
    e.UmContB = 5000000;
    EXPECT_FALSE(VoieAlternativeB(e));
}

TEST(Tension, NintRoundsHalvesToEven) {
    EtatBanc e = BancPret();
    e.TypeWaveA = WaveTriangle;
    e.UmA = 1;
    e.PeriodeA = 1.0;
    e.FreqA = 1.0;
    e.CouplA = CouplageAC;
    EXPECT_EQ(TensionVoieA(e, 10.125), 0); // Nint(0.5) = 0, not 1
    EXPECT_EQ(TensionVoieA(e, 10.625), 0); // Nint(-2.5) + 2 = -2 + 2, not -3 + 2
}

} // namespace
