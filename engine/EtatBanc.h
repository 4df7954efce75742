#pragma once
// The one record of the simulated bench: what each channel receives, the oscilloscope's settings,
// the values derived from them, and the working state of the sweep.
// Units: voltages in microvolts (int32), times in seconds, frequencies in hertz, angles in radians,
// screen quantities in pixels, colours as 0x00BBGGRR values.

#include <array>
#include <cstdint>
#include <vector>

namespace ulka {

using Couleur = std::uint32_t; // 0x00BBGGRR

// Wave codes of a channel description.
enum TypeWave : std::int32_t {
    WaveSinus = 0,
    WaveCarre = 1,
    WaveTriangle = 2,
    WaveAucune = 3, // DC only, or nothing connected
    WaveDynamo = 4,
    WaveMonoAlternance = 5,   // half-wave rectified, channel B
    WaveDoubleAlternance = 6, // full-wave rectified, channel A
};

// Display modes (ChoixCanal).
enum Canal : std::int32_t { CanalYA = 0, CanalYB = 1, CanalDual = 2, CanalXY = 3, CanalAdd = 4 };

// Couplings (CouplA, CouplB).
enum Couplage : std::int32_t { CouplageAC = 0, CouplageDC = 1, CouplageGND = 2 };

// Buffers hold at least this many samples; they grow with the screen width (see AjusterTampons).
inline constexpr int NbEchantillonsMin = 2000;
inline constexpr int NbPositionsLentes = 100;
inline constexpr int NbIntensites = 10;

struct EtatBanc {
    // Defaults are those of a first run (no stored settings).

    // 1. Channel signal description
    std::int32_t UmA = 0, UmB = 0;
    std::int32_t UmContA = 0, UmContB = 0;
    double FreqA = 1000.0, FreqB = 1000.0;
    double PeriodeA = 0.001, PeriodeB = 0.001;
    std::int32_t TypeWaveA = WaveAucune, TypeWaveB = WaveAucune;
    double DephaseB = 0.0;
    bool Synchrone = true;
    std::int32_t SeuilDiode = 0; // 600000 with real diodes

    // 2. Oscilloscope settings
    std::int32_t ChoixCanal = CanalDual;
    std::int32_t SensAIndex = 3, SensBIndex = 3;
    std::int32_t CouplA = CouplageDC, CouplB = CouplageDC;
    std::int32_t DecalAPC = 500, DecalBPC = -500;
    bool MoinsYBFlag = false;
    std::int32_t BDTIndex = 0;
    std::int32_t BdtVarPC = 100;
    std::int32_t DecalBDTPC = 0;
    std::int32_t TriggerLevel = 0;
    bool FmFlag = true;
    bool AutoTriggerFlag = true;
    bool TrigVoieA = true;
    std::int32_t IndexIntensity = 10;
    std::int32_t IndexFocus = 0;
    std::int32_t DimensionIndex = 0;
    Couleur TAColor = 0x0000FF00, TBColor = 0x0000FF00;
    Couleur FColor = 0x00000000, GColor = 0x00808080, BColor = 0x00FFFFFF;
    bool CouplageNoSymboleFlag = true;
    bool LabelSupFlag = true;
    bool SpinSupFlag = true;

    // 3. Derived values (recomputed by Derives.h; the defaults match the settings above)
    std::int32_t EcranW = 250, EcranH = 200;
    std::int32_t DemiW = 125, DemiH = 100;
    std::int32_t MicroVoltsDivA = 2000000, MicroVoltsDivB = 2000000;
    double MicroVoltsPixelA = 80000.0, MicroVoltsPixelB = 80000.0;
    double SecParDiv = 0.5;
    double PasTemps = 0.02;
    bool BalayageLentFlag = true;
    std::int32_t EpaisseurTrait = 1;
    std::array<Couleur, NbIntensites> CouleursA{}, CouleursB{};

    // 4. Run-time state
    bool OnFlag = false;
    double TempsCourant = 0.0;
    double TempsPrecedent = 0.0;
    bool DeclencheFlag = false;
    bool AjoutContinuFlag = true;
    bool XYLentFlag = false;
    double DureeBalayage = 0.0, TempsEcoule = 0.0;
    bool RelancerBalayageFlag = false;
    std::array<std::int32_t, NbPositionsLentes> PositionsX{};
    std::vector<std::int32_t> EchantillonsA = std::vector<std::int32_t>(NbEchantillonsMin, 0);
    std::vector<std::int32_t> EchantillonsB = std::vector<std::int32_t>(NbEchantillonsMin, 0);
    bool SauterTraceFlag = false;
    // Clock reading of the last slow-sweep step: TempsPrecedent may lie ahead of it (a trigger found
    // ahead of the clock), so only the readings tell that the time of day went back.
    double LectureHorloge = 0.0;
    // Slow sweep: the clock has not reached the trigger of this sweep yet, there is no spot to draw.
    bool AttenteDeclenchement = false;

    // Bands. Where the time between two drawn points spans more than half a period of a displayed
    // signal, one sample per point would alias the signal into a false slow wave; point i is then drawn
    // as the band the signal covers between its time and the next point's. BandeA: the A trace (the sum
    // in ADD) is drawn as bands; BandeB: the B trace. MinA/MaxA, MinB/MaxB: the extremes per point, in
    // microvolts. In ADD, the sum's band runs from the scaled sum of MinA and MinB to that of MaxA and
    // MaxB (see EchantillonnerVoies).
    bool BandeA = false, BandeB = false;
    std::vector<std::int32_t> MinA = std::vector<std::int32_t>(NbEchantillonsMin, 0);
    std::vector<std::int32_t> MaxA = std::vector<std::int32_t>(NbEchantillonsMin, 0);
    std::vector<std::int32_t> MinB = std::vector<std::int32_t>(NbEchantillonsMin, 0);
    std::vector<std::int32_t> MaxB = std::vector<std::int32_t>(NbEchantillonsMin, 0);
};

// Puts a channel in the nothing-connected state (no amplitude, no DC, wave 3) at 1000 Hz.
void DeconnecterVoies(EtatBanc& e);

} // namespace ulka
