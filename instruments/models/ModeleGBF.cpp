/*
 * Computes the generator's frequency from its range and knob position, and copies its settings
 * into channel A or B.
 */
#include "ModeleGBF.h"

#include "Bornes.h"

namespace ulka {

double ModeleGBF::Freq() const {
    // Example: range 1000 and position 500 give 500 Hz nominal, before the factor is applied.
    const double nominale = static_cast<double>(static_cast<std::int64_t>(Gamme) * FreqPos) * 0.001;
    return nominale * 0.99990000999900009997;
}

void ModeleGBF::EnvoieSignal(EtatBanc& e, bool voieA) const {
    const double f = Freq();
    if (voieA) {
        e.UmA = Um;
        e.TypeWaveA = TypeWave;
        e.UmContA = UmCont;
        e.FreqA = f;
        e.PeriodeA = 1.0 / f;
    } else {
        e.UmB = Um;
        e.TypeWaveB = TypeWave;
        e.UmContB = UmCont;
        e.FreqB = f;
        e.PeriodeB = 1.0 / f;
    }
}

void ModeleGBF::Borner() {
    Um = ulka::Borner(Um, UmMin, UmMax);
    UmCont = ulka::Borner(UmCont, UmContMin, UmContMax);
    FreqPos = ulka::Borner(FreqPos, FreqPosMin, FreqPosMax);
    Gamme = GammeValide(Gamme);
    TypeWave = ulka::Borner(TypeWave, 0, TypeWaveMax);
}

std::int32_t GammeValide(std::int32_t g) {
    std::int32_t resultat = ModeleGBF::Gammes.front();
    // Relies on Gammes being ascending: g = 50 keeps 1 and then 10, and anything below 10 keeps 1.
    for (std::int32_t candidate : ModeleGBF::Gammes)
        if (candidate <= g) resultat = candidate;
    return resultat;
}

} // namespace ulka
