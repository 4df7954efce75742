/*
 * Puts the supply's clamped voltage on a channel as DC, with no wave.
 */
#include "ModeleAlim.h"

namespace ulka {

void ModeleAlim::EnvoieSignal(EtatBanc& e, bool voieA) const {
    const std::int32_t u = ulka::Borner(UmCont, UmContMin, UmContMax);
    (voieA ? e.TypeWaveA : e.TypeWaveB) = WaveAucune;
    (voieA ? e.UmContA : e.UmContB) = u;
}

} // namespace ulka
