#pragma once
// The instantaneous voltage each oscilloscope channel receives at simulation time t, after coupling
// and (channel B) inversion. Pure functions of the bench record.

#include "EtatBanc.h"

#include <cstdint>
#include <limits>

namespace ulka {

std::int32_t TensionVoieA(const EtatBanc& e, double t);
std::int32_t TensionVoieB(const EtatBanc& e, double t);

// Lowest and highest voltage of a channel over a time span; empty when min > max.
struct Plage {
    std::int32_t min = std::numeric_limits<std::int32_t>::max();
    std::int32_t max = std::numeric_limits<std::int32_t>::min();
    void Inclure(std::int32_t u) {
        if (u < min) min = u;
        if (u > max) max = u;
    }
};

// The extremes a channel reaches strictly inside (t1, t2): at the crests, troughs and jumps of its wave
// (computed from the wave's shape, not by sampling). With the voltages at t1 and t2 they give the
// channel's exact lowest and highest voltage over [t1, t2]. Empty when no crest or jump lies inside.
Plage ExtremesInterieursA(const EtatBanc& e, double t1, double t2);
Plage ExtremesInterieursB(const EtatBanc& e, double t1, double t2);

// ADD with two sines of one frequency: the sum the screen draws (each channel scaled to pixels) is
// itself a sine. When its crest (trough) comes strictly inside (t1, t2), the instant it does, else NaN.
// Only meaningful when SommeSinusoidale holds.
struct InstantsSomme {
    double crete, creux;
};
bool SommeSinusoidale(const EtatBanc& e);
InstantsSomme InstantsExtremesSomme(const EtatBanc& e, double t1, double t2);

// The channel's voltage repeats with its period (a wave is connected and reaches the screen); a flat
// channel has no period that a column could span.
bool VoieAlternativeA(const EtatBanc& e);
bool VoieAlternativeB(const EtatBanc& e);

} // namespace ulka
