/*
 * Resets both channels to the nothing-connected defaults the record starts with.
 */
#include "EtatBanc.h"

namespace ulka {

void DeconnecterVoies(EtatBanc& e) {
    e.UmA = e.UmB = 0;
    e.UmContA = e.UmContB = 0;
    e.TypeWaveA = e.TypeWaveB = WaveAucune;
    e.FreqA = e.FreqB = 1000.0;
    e.PeriodeA = e.PeriodeB = 0.001;
}

} // namespace ulka
