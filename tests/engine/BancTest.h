#pragma once
// Small builders shared by the engine tests.

#include "engine/Couleurs.h"
#include "engine/Derives.h"
#include "engine/EtatBanc.h"

namespace ulka::test {

// A bench on the 250 x 200 screen with its derived values computed.
inline EtatBanc BancPret(int bdtIndex = 8, int sensIndex = 4) {
    EtatBanc e;
    e.BDTIndex = bdtIndex;
    e.SensAIndex = e.SensBIndex = sensIndex;
    e.DecalAPC = e.DecalBPC = 0;
    AppliquerDimensionIndex(e);
    CalculerTousDerives(e);
    CalculerCouleurs(e);
    e.RelancerBalayageFlag = false;
    return e;
}

inline void SinusA(EtatBanc& e, std::int32_t um, double freq) {
    e.TypeWaveA = WaveSinus;
    e.UmA = um;
    e.FreqA = freq;
    e.PeriodeA = 1.0 / freq;
}

inline void SinusB(EtatBanc& e, std::int32_t um, double freq) {
    e.TypeWaveB = WaveSinus;
    e.UmB = um;
    e.FreqB = freq;
    e.PeriodeB = 1.0 / freq;
}

} // namespace ulka::test
