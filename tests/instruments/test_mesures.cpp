// The voltmeter's reading and display split, and the stopwatch's count, against values worked out
// by hand.

#include "instruments/models/LectureVoltmetre.h"
#include "instruments/models/ModeleChrono.h"

#include <gtest/gtest.h>

using namespace ulka;

namespace {

// A powered scope at clock 36000 s; with OnFlag false the meter reads 0, as the last voltmeter
// test shows.
EtatBanc Allume() {
    EtatBanc e;
    e.OnFlag = true;
    e.TempsCourant = 36000.0;
    return e;
}

// Fills the wave fields of the channel picked by voieA, keeping the period at 1/freq.
void Signal(EtatBanc& e, bool voieA, std::int32_t type, std::int32_t um, std::int32_t uc, double freq) {
    (voieA ? e.TypeWaveA : e.TypeWaveB) = type;
    (voieA ? e.UmA : e.UmB) = um;
    (voieA ? e.UmContA : e.UmContB) = uc;
    (voieA ? e.FreqA : e.FreqB) = freq;
    (voieA ? e.PeriodeA : e.PeriodeB) = 1.0 / freq;
}

// −7 is the previous reading passed in; it only comes back when the meter is switched off, so it
// never shows in these results. The third argument true selects DC, false AC.
std::int32_t DC(EtatBanc& e, std::int32_t voie) {
    return MesureVoltmetre(e, voie, true, -7);
}
std::int32_t AC(EtatBanc& e, std::int32_t voie) {
    return MesureVoltmetre(e, voie, false, -7);
}

} // namespace

TEST(Voltmetre, GeneratorWavesInDcAndAc) {
    EtatBanc e = Allume();
    Signal(e, true, WaveSinus, 3000000, 1250000, 1000.0);
    EXPECT_EQ(DC(e, VoltmetreVoieA), 1250000); // the mean: the offset
    EXPECT_EQ(AC(e, VoltmetreVoieA), 0);       // 1 kHz is outside 20..500 Hz
    Signal(e, true, WaveSinus, 3000000, 1250000, 50.0);
    EXPECT_EQ(AC(e, VoltmetreVoieA), 2121326); // 3 V x 0.70710856...: not 2121320 (1/sqrt 2)
    Signal(e, true, WaveTriangle, 3000000, 0, 100.0);
    EXPECT_EQ(AC(e, VoltmetreVoieA), 1732052); // 3 V x 0.57735053...: not 1732051 (1/sqrt 3)
    Signal(e, true, WaveCarre, 3000000, 0, 100.0);
    EXPECT_EQ(AC(e, VoltmetreVoieA), 3000000);
    // Channel B is read from its own fields.
    Signal(e, false, WaveSinus, 5000000, -2000000, 50.0);
    // 5 V × 0.70710856... = 3535543, read from B's own fields, while A still reads its 3 V square.
    EXPECT_EQ(AC(e, VoltmetreVoieB), 3535543);
    EXPECT_EQ(DC(e, VoltmetreVoieB), -2000000);
    EXPECT_EQ(AC(e, VoltmetreVoieA), 3000000);
}

TEST(Voltmetre, AcBandwidthExcludesItsEnds) {
    EtatBanc e = Allume();
    // 20 and 500 Hz themselves read 0 while 20.01 and 499.99 Hz read the full 2121326: the band is
    // open at both ends.
    for (const auto& [freq, lu] : {std::pair{20.0, 0}, {20.01, 2121326}, {499.99, 2121326}, {500.0, 0}}) {
        Signal(e, true, WaveSinus, 3000000, 0, freq);
        EXPECT_EQ(AC(e, VoltmetreVoieA), lu) << freq;
    }
}

TEST(Voltmetre, SupplyAndDynamo) {
    EtatBanc e = Allume();
    Signal(e, true, WaveAucune, 0, 7300000, 1000.0);
    // A level with no wave reads its value in DC and 0 in AC, whatever the frequency.
    EXPECT_EQ(DC(e, VoltmetreVoieA), 7300000);
    EXPECT_EQ(AC(e, VoltmetreVoieA), 0);
    Signal(e, true, WaveAucune, 0, -4100000, 50.0);
    EXPECT_EQ(AC(e, VoltmetreVoieA), 0); // in the band, but nothing alternating
    Signal(e, false, WaveDynamo, 4000000, 0, 60.0);
    // A 4 V dynamo wave reads with the sine factor, 4000000 × 0.70710856... = 2828434; its mean is
    // 0.
    EXPECT_EQ(AC(e, VoltmetreVoieB), 2828434);
    EXPECT_EQ(DC(e, VoltmetreVoieB), 0);
}

TEST(Voltmetre, RectifiedWavesWithAndWithoutCapacitor) {
    EtatBanc e = Allume();
    e.SeuilDiode = 600000;
    // Half-wave, 6 V, real diodes, probe on the resistor: channel B.
    Signal(e, false, WaveMonoAlternance, 8485000, 8485000 * 31 / 100, 50.0);
    // Half-wave AC is (crest − drop)/2: (8485000 − 600000)/2 = 3942500; DC is the 31 % mean,
    // 2630350.
    EXPECT_EQ(AC(e, VoltmetreVoieB), 3942500);
    EXPECT_EQ(DC(e, VoltmetreVoieB), 2630350);
    e.SeuilDiode = 0;
    // With ideal diodes there is no drop: 8485000/2 = 4242500.
    EXPECT_EQ(AC(e, VoltmetreVoieB), 4242500);
    // Full-wave on channel A.
    e.SeuilDiode = 600000;
    Signal(e, true, WaveDoubleAlternance, 8485000, 8485000 * 63 / 100, 50.0);
    // Full-wave AC is the sine reading of the crest less the drop: 8485000 × 0.70710856... =
    // 5999816, minus 600000; DC is the 63 % mean.
    EXPECT_EQ(AC(e, VoltmetreVoieA), 5999816 - 600000);
    EXPECT_EQ(DC(e, VoltmetreVoieA), 5345550);
    // Each rectified wave belongs to one channel only.
    Signal(e, false, WaveDoubleAlternance, 8485000, 0, 50.0);
    EXPECT_EQ(AC(e, VoltmetreVoieB), 0);
    Signal(e, true, WaveMonoAlternance, 8485000, 0, 50.0);
    EXPECT_EQ(AC(e, VoltmetreVoieA), 0);
    // With the capacitor the board puts a plain DC level.
    Signal(e, false, WaveAucune, 0, 8485000 - 600000, 1000.0);
    // Smoothed, only the DC level remains: crest minus drop, 7885000, and AC reads 0.
    EXPECT_EQ(DC(e, VoltmetreVoieB), 7885000);
    EXPECT_EQ(AC(e, VoltmetreVoieB), 0);
}

TEST(Voltmetre, SlowSignalInDcIsFollowedAtTheLatestRefresh) {
    EtatBanc e = Allume();
    Signal(e, true, WaveSinus, 2000000, 500000, 2.0);
    e.CouplA = CouplageAC;      // the scope's coupling does not matter to the meter
    e.TempsCourant = 36000.125; // a quarter period: the crest
    // 2 Hz is slow, so DC follows the instant value: at a quarter period 0.5 + 2 = 2.5 V.
    EXPECT_EQ(DC(e, VoltmetreVoieA), 2500000);
    e.TempsCourant = 36000.375; // three quarters: the trough
    // At three quarters, 0.5 − 2 = −1.5 V.
    EXPECT_EQ(DC(e, VoltmetreVoieA), -1500000);
    EXPECT_EQ(e.CouplA, CouplageAC); // left as it was
    // 5 Hz still counts as slow; no amplitude means the plain DC component.
    Signal(e, true, WaveSinus, 2000000, 500000, 5.0);
    e.TempsCourant = 36000.05;
    // 0.05 s past the whole second is a quarter period of 5 Hz: the crest again.
    EXPECT_EQ(DC(e, VoltmetreVoieA), 2500000);
    Signal(e, true, WaveSinus, 0, 500000, 2.0);
    EXPECT_EQ(DC(e, VoltmetreVoieA), 500000);
    // Channel B's display inversion is the scope's, not the meter's.
    Signal(e, false, WaveSinus, 2000000, 300000, 2.0);
    e.MoinsYBFlag = true;
    e.TempsCourant = 36000.125;
    // The inversion flag is ignored: 0.3 + 2 = 2.3 V at the crest, and the flag stays set.
    EXPECT_EQ(DC(e, VoltmetreVoieB), 2300000);
    EXPECT_TRUE(e.MoinsYBFlag);
}

TEST(Voltmetre, OffScopeReadsZeroAndNoChannelKeepsTheReading) {
    EtatBanc e = Allume();
    Signal(e, true, WaveCarre, 3000000, 1000000, 100.0);
    // VoltmetreEteint hands back the previous reading unchanged; a switched-off scope reads 0 in
    // both modes even with a signal on A.
    EXPECT_EQ(MesureVoltmetre(e, VoltmetreEteint, true, 4321), 4321);
    e.OnFlag = false;
    EXPECT_EQ(MesureVoltmetre(e, VoltmetreVoieA, true, 4321), 0);
    EXPECT_EQ(MesureVoltmetre(e, VoltmetreVoieA, false, 4321), 0);
}

TEST(Voltmetre, DisplaySplit) {
    struct Cas {
        std::int32_t lecture;
        std::array<int, 4> chiffres;
        int point;
        bool negatif;
        const char* unite;
    };
    for (const Cas& c : std::initializer_list<Cas>{
             {2000000, {0, 2, 0, 0}, 2, false, " V"},
             {0, {0, 0, 0, 0}, 2, false, "mV"},
             {3535543, {0, 3, 5, 4}, 2, false, " V"},
             {-150000, {1, 5, 0, 0}, 3, true, "mV"},
             {3942500, {0, 3, 9, 4}, 2, false, " V"},
             {2630350, {0, 2, 6, 3}, 2, false, " V"},
             {1234567, {1, 2, 3, 5}, 1, false, " V"},
             {25000000, {0, 2, 5, 0}, 3, false, " V"},
             {-19999, {2, 0, 0, 0}, 2, true, "mV"},
             {199999, {2, 0, 0, 0}, 3, false, "mV"},
             {-2147483647 - 1, {9, 9, 9, 9}, 3, true, " V"},
         }) {
        // point counts the digits before the decimal point: 1234567 shows 1.235 V, 25000000 shows
        // 025.0 V, −150000 shows 150.0 mV with the sign held apart. Readings round on the last
        // digit (3535543 → 3.54, 199999 → 200.0 mV), and the lowest int32 shows −999.9 V.
        const AffichageVoltmetre a = DecouperLecture(c.lecture);
        EXPECT_EQ(a.chiffres, c.chiffres) << c.lecture;
        EXPECT_EQ(a.point, c.point) << c.lecture;
        EXPECT_EQ(a.negatif, c.negatif) << c.lecture;
        EXPECT_EQ(a.unite, QString::fromLatin1(c.unite)) << c.lecture;
    }
}

TEST(Chrono, LateTicksStillShowTheRightTenths) {
    ModeleChrono c;
    c.Ouvrir(50);
    c.Demarrer(36000.0);
    c.Avance(36003.27); // ticks may arrive whenever: the clock decides
    // The count comes from clock time less the start, so a single late tick still shows it: 3.27 s
    // gives 33 tenths.
    EXPECT_EQ(c.Dixiemes, 33);
    c.Avance(36000.0 + 1234.5);
    EXPECT_EQ(c.Dixiemes, 12345);
    // 12345 tenths is 20 minutes, 34 seconds and 5 tenths.
    EXPECT_EQ(c.Minutes(), 20);
    EXPECT_EQ(c.Secondes(), 34);
    EXPECT_EQ(c.DixiemeSeul(), 5);
}

TEST(Chrono, StopThenStartResumes) {
    ModeleChrono c;
    c.Ouvrir(50);
    c.Demarrer(100.0);
    c.Avance(103.2);
    c.Arreter();
    EXPECT_FALSE(c.Marche);
    // Arreter keeps the 32 tenths; a new start resumes from them, and 1.05 s more reaches 42.
    c.Demarrer(500.0);
    c.Avance(500.0);
    EXPECT_EQ(c.Dixiemes, 32);
    c.Avance(501.05);
    EXPECT_EQ(c.Dixiemes, 42);
}

TEST(Chrono, AlarmRingsAtEveryIntervalWhenEnabled) {
    ModeleChrono c;
    c.Ouvrir(50);
    c.Alarme = true;
    c.Demarrer(0.5);
    std::vector<int> sonneries;
    for (int d = 1; d <= 160; ++d)
        if (c.Avance(0.5 + d / 10.0)) sonneries.push_back(c.Dixiemes);
    // With a 50-tenth interval the alarm rings at 5, 10 and 15 s of the 16 counted, and the next
    // one is set to 200.
    EXPECT_EQ(sonneries, (std::vector<int>{50, 100, 150}));
    EXPECT_EQ(c.ProchaineAlarme, 200);
}

TEST(Chrono, AlarmTimesAdvanceWhileDisabled) {
    ModeleChrono c;
    c.Ouvrir(50);
    c.Demarrer(0.0);
    std::vector<int> sonneries;
    for (int d = 1; d <= 120; ++d) {
        if (d == 70) c.BasculerAlarme(); // enabled at 7 s
        if (c.Avance(d / 10.0)) sonneries.push_back(c.Dixiemes);
    }
    // The 5 s alarm passes unrung while disabled, yet the next one still moves on to 10 s, so
    // enabling at 7 s rings only at 100.
    EXPECT_EQ(sonneries, (std::vector<int>{100}));
}

TEST(Chrono, FlashLastsFourDrawingsAndStopEndsIt) {
    ModeleChrono c;
    c.Ouvrir(10);
    c.Alarme = true;
    c.Demarrer(0.0);
    ASSERT_TRUE(c.Avance(1.0));
    std::vector<bool> rouge;
    for (int i = 0; i < 5; ++i) {
        rouge.push_back(c.Rouge());
        c.FinDessin();
    }
    // Red shows for four drawings after the alarm, and the fifth FinDessin leaves it off.
    EXPECT_EQ(rouge, (std::vector<bool>{true, true, true, true, false}));
    ASSERT_TRUE(c.Avance(2.0));
    c.Arreter();
    // After Arreter a single drawing end leaves no red.
    c.FinDessin();
    EXPECT_FALSE(c.Rouge());
}

TEST(Chrono, IntervalStepsResetTheCount) {
    ModeleChrono c;
    c.Ouvrir(50);
    c.Demarrer(0.0);
    c.Avance(4.2);
    // IntervallePlus adds 10 tenths (50 → 60), clears and stops the count, and moves the next
    // alarm to the new interval.
    c.IntervallePlus();
    EXPECT_EQ(c.IntervalleAlarme, 60);
    EXPECT_EQ(c.Dixiemes, 0);
    EXPECT_FALSE(c.Marche);
    EXPECT_EQ(c.ProchaineAlarme, 60);
    c.IntervalleAlarme = 10;
    c.Demarrer(10.0);
    c.Avance(12.0);
    // 10 is the lowest interval and 1000 the highest: steps beyond them are refused, yet still
    // clear the count.
    c.IntervalleMoins();
    EXPECT_EQ(c.IntervalleAlarme, 10);
    EXPECT_EQ(c.Dixiemes, 0);
    c.IntervalleAlarme = 1000;
    c.IntervallePlus();
    EXPECT_EQ(c.IntervalleAlarme, 1000);
}

TEST(Chrono, RestartsAfterMidnightAndAfterTheLargestCount) {
    ModeleChrono c;
    c.Ouvrir(50);
    c.Demarrer(86399.5);
    c.Avance(86399.9);
    EXPECT_EQ(c.Dixiemes, 4);
    // A clock time below the start is the next day: the count restarts from 0 with Depart at the
    // new time, still running.
    c.Avance(0.3); // the next day
    EXPECT_EQ(c.Dixiemes, 0);
    EXPECT_EQ(c.Depart, 0.3);
    EXPECT_TRUE(c.Marche);
    c.Avance(0.8);
    EXPECT_EQ(c.Dixiemes, 5);

    c.Raz();
    c.Demarrer(1000.0);
    c.Avance(1000.0 + 5999.9);
    EXPECT_EQ(c.Dixiemes, 59999);
    // 59999 tenths is the largest count; at 6000 s it starts over from 0 with the alarm back at
    // one interval.
    c.Avance(1000.0 + 6000.0);
    EXPECT_EQ(c.Dixiemes, 0);
    EXPECT_EQ(c.ProchaineAlarme, 50);
    c.Avance(1000.0 + 6001.0);
    EXPECT_EQ(c.Dixiemes, 10);
}
