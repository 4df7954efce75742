// The accessories' models: what each one writes into the bench, and the voltages the channels then see.

#include "instruments/models/ModeleAlim.h"
#include "instruments/models/ModeleDynamo.h"
#include "instruments/models/ModelePiles.h"
#include "instruments/models/ModelePlaquette.h"

#include "engine/Tension.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace ulka;

namespace {

// A bench whose channels hold distinct leftovers, so that a field written to the wrong channel shows.
EtatBanc BancTemoin() {
    EtatBanc e;
    e.UmA = 111;
    e.UmB = 222;
    e.UmContA = 333;
    e.UmContB = 444;
    e.FreqA = 555.0;
    e.FreqB = 666.0;
    // The periods match 1/f of the leftover frequencies, the same relation the models keep when
    // they write a channel.
    e.PeriodeA = 1.0 / 555.0;
    e.PeriodeB = 1.0 / 666.0;
    e.TypeWaveA = WaveTriangle;
    e.TypeWaveB = WaveCarre;
    return e;
}

struct Extremes {
    std::int32_t min, max;
};

// Lowest and highest value of a channel over `periodes` periods of 50 Hz, finely sampled.
template <typename F> Extremes Balayer(F tension, double periodes = 2.0) {
    // Starts crossed, min at INT32_MAX and max at INT32_MIN, so the first sample sets both.
    Extremes x{INT32_MAX, INT32_MIN};
    for (int k = 0; k <= 4000; ++k) {
        // 4001 samples from t = 1000 s, a whole number of 50 Hz periods, spread over periodes × 20
        // ms: with the default 2, one sample every 10 µs.
        const double t = 1000.0 + periodes * 0.02 * k / 4000.0;
        const std::int32_t v = tension(t);
        x.min = std::min(x.min, v);
        x.max = std::max(x.max, v);
    }
    return x;
}

} // namespace

// One spin step is 0.2 V: 1.3 V steps down to 1.1 V, while 11.9 V up and −11.9 V down stop on the
// ±12 V ends instead of passing them.
TEST(ModeleAlim, SpinClampsAtBothEndsAndTheKnobTruncatesTowardZero) {
    ModeleAlim a;
    a.UmCont = 11900000;
    a.Pas(+1);
    EXPECT_EQ(a.UmCont, 12000000);
    a.UmCont = -11900000;
    a.Pas(-1);
    EXPECT_EQ(a.UmCont, -12000000);
    a.UmCont = 1300000;
    a.Pas(-1);
    EXPECT_EQ(a.UmCont, 1100000);
    a.UmCont = -500;
    // PositionPotar truncates toward zero rather than flooring: −500 reads 0, and only a larger
    // magnitude such as −1999 gives −1.
    EXPECT_EQ(a.PositionPotar(), 0);
    a.UmCont = -1999;
    EXPECT_EQ(a.PositionPotar(), -1);
}

TEST(ModeleAlim, SupplyIsAFlatLineInDcAndZeroInAc) {
    EtatBanc e = BancTemoin();
    ModeleAlim b;
    b.UmCont = -7300000;
    // The second argument false picks channel B: its wave type becomes none and its DC field takes
    // the setting, while channel A's witnesses stay put.
    b.EnvoieSignal(e, false);
    EXPECT_EQ(e.TypeWaveB, WaveAucune);
    EXPECT_EQ(e.UmContB, -7300000);
    EXPECT_EQ(e.UmB, 222); // the amplitude is left alone
    EXPECT_EQ(e.TypeWaveA, WaveTriangle);
    EXPECT_EQ(e.UmContA, 333);
    e.CouplB = CouplageDC;
    // Under DC coupling the flat level comes back at any time; under AC coupling a level with no
    // alternating part gives 0.
    EXPECT_EQ(TensionVoieB(e, 0.0123), -7300000);
    e.CouplB = CouplageAC;
    EXPECT_EQ(TensionVoieB(e, 0.0123), 0);

    // A value from a file beyond the range is clamped before it reaches the channel.
    ModeleAlim a;
    a.UmCont = 99000000;
    // true picks channel A; the 99 V from a file arrives there as the 12 V end, and channel B
    // still holds the −7.3 V written above.
    a.EnvoieSignal(e, true);
    EXPECT_EQ(e.UmContA, 12000000);
    EXPECT_EQ(e.UmContB, -7300000);
}

TEST(ModeleDynamo, FrequencyAndAmplitudeFollowTheSpeed) {
    struct Cas {
        std::int32_t vitesse;
        double freq;
        std::int32_t um;
    };
    // Frequency is speed/15 (600 → 40 Hz, 2500 → 166.666667 Hz) and amplitude speed × 10600/3
    // truncated (1234 → 4360133); a stopped wheel still gets 0.00001 Hz and 1, so 1/f stays
    // finite.
    for (const Cas& c : {Cas{2500, 166.666667, 8833333}, Cas{600, 40.0, 2120000}, Cas{0, 0.00001, 1},
                         Cas{1234, 82.266667, 4360133}}) {
        EtatBanc e = BancTemoin();
        ModeleDynamo d;
        d.VitesseDynamo = c.vitesse;
        // Argument 2 writes channel B; the DC level and channel A keep their witnesses.
        d.EnvoieSignal(e, 2);
        EXPECT_NEAR(e.FreqB, c.freq, 1e-6) << c.vitesse;
        EXPECT_DOUBLE_EQ(e.PeriodeB, 1.0 / e.FreqB);
        EXPECT_EQ(e.UmB, c.um) << c.vitesse;
        EXPECT_EQ(e.TypeWaveB, WaveDynamo);
        EXPECT_EQ(e.UmContB, 444); // DC component untouched
        EXPECT_EQ(e.UmA, 111);
        EXPECT_EQ(e.TypeWaveA, WaveTriangle);
    }
    EtatBanc e = BancTemoin();
    ModeleDynamo d;
    d.VitesseDynamo = 600;
    // Argument 1 writes the same numbers to channel A instead, leaving channel B's amplitude at
    // its witness.
    d.EnvoieSignal(e, 1);
    EXPECT_EQ(e.UmA, 2120000);
    EXPECT_EQ(e.FreqA, 40.0);
    EXPECT_EQ(e.UmB, 222);
}

TEST(ModeleDynamo, StoppedWheelGivesAFlatTraceAndTheSpinClamps) {
    EtatBanc e;
    ModeleDynamo d;
    d.EnvoieSignal(e, 1);
    // The floor frequency of a stopped wheel gives a period of 1/0.00001 = 100000 s.
    EXPECT_DOUBLE_EQ(e.PeriodeA, 100000.0);
    // Over 40 ms of that period, with an amplitude of 1, every sample stays within ±1 of zero: a
    // flat trace.
    const Extremes x = Balayer([&](double t) { return TensionVoieA(e, t); });
    EXPECT_LE(std::abs(x.min), 1);
    EXPECT_LE(std::abs(x.max), 1);

    d.VitesseDynamo = 2490;
    // 2490 plus one step stops at 2500, and 10 minus one step stops at 0.
    d.Pas(+1);
    EXPECT_EQ(d.VitesseDynamo, 2500);
    d.VitesseDynamo = 10;
    d.Pas(-1);
    EXPECT_EQ(d.VitesseDynamo, 0);
    d.VitesseDynamo = 40000; // from a damaged file
    // Frequence() reads the speed as clamped to 2500: 2500/15 = 166.666667 Hz, not 40000/15.
    EXPECT_NEAR(d.Frequence(), 166.666667, 1e-6);
}

TEST(ModelePiles, VoltageByModelStateAndPolarity) {
    EtatBanc e = BancTemoin();
    ModelePiles p;
    p.PileModele = 1;
    p.PileEtat = 2;
    p.PileInverse = true;
    // Model 1 in state 2 is 1.4 V; reversed polarity makes it −1.4 V, written to channel B as a
    // plain DC level with no wave.
    p.EnvoieSignal(e, 2);
    EXPECT_EQ(e.UmContB, -1400000);
    EXPECT_EQ(e.TypeWaveB, WaveAucune);
    EXPECT_EQ(e.UmContA, 333);
    p.PileModele = 2;
    p.PileEtat = 1;
    p.PileInverse = false;
    // Model 2 in state 1 gives 9 V on channel A; the −1.4 V on B from the previous call remains.
    p.EnvoieSignal(e, 1);
    EXPECT_EQ(e.UmContA, 9000000);
    EXPECT_EQ(e.TypeWaveA, WaveAucune);
    EXPECT_EQ(e.UmContB, -1400000);
    // Out-of-range values from a file read as the nearest model and state.
    p.PileModele = 7;
    p.PileEtat = -3;
    // Model 7 reads as the last model, 2, and state −3 as the first, 0: that cell's 9.8 V.
    EXPECT_EQ(p.Tension(), 9800000);
}

TEST(ModelePiles, ModelSpinTurnsRound) {
    ModelePiles p;
    p.PileModele = 2;
    // Three models, 0 to 2: next after 2 wraps to 0, previous from 0 wraps to 2, and an
    // out-of-range 9 also moves on to 0.
    p.ModeleSuivant();
    EXPECT_EQ(p.PileModele, 0);
    p.ModelePrecedent();
    EXPECT_EQ(p.PileModele, 2);
    p.ModelePrecedent();
    EXPECT_EQ(p.PileModele, 1);
    p.PileModele = 9;
    p.ModeleSuivant();
    EXPECT_EQ(p.PileModele, 0);
}

TEST(ModelePlaquette, HalfWaveTwelveVoltsRealDiodesOnTheResistor) {
    EtatBanc e = BancTemoin();
    ModelePlaquette m;
    m.TensionIndex = 2;
    m.DiodeIdealeFlag = false;
    m.SondeResistance = true;
    // Half-wave (second argument true) with the probe on the resistor fills channel B: UmB is the
    // 16.97 V crest of index 2, UmContB its 31 % mean (16970000 × 31 / 100 = 5260700), and
    // SeuilDiode the 0.6 V drop of real diodes.
    m.Calcule(e, true);
    EXPECT_EQ(e.UmB, 16970000);
    EXPECT_EQ(e.UmContB, 5260700);
    EXPECT_EQ(e.SeuilDiode, 600000);
    EXPECT_EQ(e.TypeWaveB, WaveMonoAlternance);
    EXPECT_EQ(e.FreqB, 50.0);
    EXPECT_EQ(e.PeriodeB, 0.02);
    EXPECT_EQ(e.TypeWaveA, WaveAucune); // no probe on the transformer
    EXPECT_EQ(e.UmContA, 0);

    e.CouplB = CouplageDC;
    const Extremes x = Balayer([&](double t) { return TensionVoieB(e, t); });
    // The highest drawn value is crest less drop, 16970000 − 600000 = 16370000; the slack of 200
    // covers samples that miss the exact top.
    EXPECT_NEAR(x.max, 16370000, 200);
    EXPECT_EQ(x.min, 0); // the negative half-period
    // The quarter period of 50 Hz at a whole second: the peak exactly.
    EXPECT_EQ(TensionVoieB(e, 1000.005), 16370000);
    // At three quarters of a period the diode blocks: 0 in DC.
    EXPECT_EQ(TensionVoieB(e, 1000.015), 0);
    e.CouplB = CouplageAC;
    // AC takes off the mean, so the blocked half lies at −5260700.
    EXPECT_EQ(TensionVoieB(e, 1000.015), -5260700);

    // With the capacitor: a flat 16.37 V in DC, 0 in AC.
    m.CondoFlag = true;
    // With the capacitor Calcule writes no wave, only the DC level of crest minus drop, so the
    // sweep finds a single value.
    m.Calcule(e, true);
    EXPECT_EQ(e.TypeWaveB, WaveAucune);
    EXPECT_EQ(e.UmContB, 16370000);
    e.CouplB = CouplageDC;
    const Extremes lisse = Balayer([&](double t) { return TensionVoieB(e, t); });
    EXPECT_EQ(lisse.min, 16370000);
    EXPECT_EQ(lisse.max, 16370000);
    e.CouplB = CouplageAC;
    EXPECT_EQ(TensionVoieB(e, 1000.005), 0);
}

TEST(ModelePlaquette, HalfWaveTransformerProbeIsChannelAAndBothProbesMayBeOn) {
    EtatBanc e = BancTemoin();
    ModelePlaquette m;
    m.TensionIndex = 5;
    // The second argument is the same half-wave choice Calcule takes; on half-wave the transformer
    // probe is channel A and the resistor probe channel B, so both stay on.
    m.PoserSondeTransfo(true, true);
    m.PoserSondeResistance(true, true);
    EXPECT_TRUE(m.SondeTransfo);
    EXPECT_TRUE(m.SondeResistance);
    m.Calcule(e, true);
    EXPECT_EQ(e.TypeWaveA, WaveSinus);
    // Index 5 is the 33941000 crest, passed on unrectified as a 50 Hz sine; the default ideal
    // diodes leave SeuilDiode at 0.
    EXPECT_EQ(e.UmA, 33941000);
    EXPECT_EQ(e.FreqA, 50.0);
    EXPECT_EQ(e.PeriodeA, 0.02);
    EXPECT_EQ(e.TypeWaveB, WaveMonoAlternance);
    EXPECT_EQ(e.SeuilDiode, 0);
}

TEST(ModelePlaquette, FullWaveSixVoltsIdealOnTheResistor) {
    EtatBanc e = BancTemoin();
    ModelePlaquette m;
    m.PoserSondeResistance(true, false);
    // Full wave puts the resistor probe on channel A: the default index's 8485000 crest and a mean
    // of 63 % of it, 8485000 × 63 / 100 = 5345550; channel B is cleared.
    m.Calcule(e, false);
    EXPECT_EQ(e.TypeWaveA, WaveDoubleAlternance);
    EXPECT_EQ(e.UmA, 8485000);
    EXPECT_EQ(e.UmContA, 5345550);
    EXPECT_EQ(e.TypeWaveB, WaveAucune);
    EXPECT_EQ(e.UmContB, 0);
    e.CouplA = CouplageDC;
    // With ideal diodes the trace is |crest × sin(2π·50·t)| within 1, checked at times in both
    // half-periods.
    for (double t : {1000.0013, 1000.0051, 1000.0127, 1000.0168}) {
        const double attendu = std::fabs(8485000.0 * std::sin(2 * M_PI * 50.0 * t));
        EXPECT_NEAR(TensionVoieA(e, t), attendu, 1.0) << t;
    }
    // The probes of the bridge are both channel A: each one takes the other off.
    m.PoserSondeTransfo(true, false);
    EXPECT_FALSE(m.SondeResistance);
    m.PoserSondeResistance(true, false);
    EXPECT_FALSE(m.SondeTransfo);
    // Taking one off leaves the other as it is.
    m.PoserSondeTransfo(false, false);
    EXPECT_TRUE(m.SondeResistance);

    // Smoothed, with real diodes: the DC level on channel A.
    m.CondoFlag = true;
    m.DiodeIdealeFlag = false;
    // Smoothed full wave: crest minus 0.6 V, 7885000, as a plain DC level.
    m.Calcule(e, false);
    EXPECT_EQ(e.TypeWaveA, WaveAucune);
    EXPECT_EQ(e.UmContA, 8485000 - 600000);
}

TEST(ModelePlaquette, NoProbeMeansNothingOnEitherChannelAndTheIndexIsClamped) {
    EtatBanc e = BancTemoin();
    ModelePlaquette m;
    m.TensionIndex = 42;
    // TensionCrete clamps the index: 42 reads as 5 (33941000) and −1 as 0 (8485000).
    EXPECT_EQ(m.TensionCrete(), 33941000);
    m.TensionIndex = -1;
    EXPECT_EQ(m.TensionCrete(), 8485000);
    m.Calcule(e, false);
    EXPECT_EQ(e.TypeWaveA, WaveAucune);
    EXPECT_EQ(e.TypeWaveB, WaveAucune);
    EXPECT_EQ(e.UmContA, 0);
    EXPECT_EQ(e.UmContB, 0);
    e.TypeWaveA = WaveDoubleAlternance;
    e.UmContB = 7;
    // RetirerPlaquette clears the board's fields whatever they held, here a rectified wave on A
    // and 7 on B.
    RetirerPlaquette(e);
    EXPECT_EQ(e.TypeWaveA, WaveAucune);
    EXPECT_EQ(e.UmContB, 0);
}
