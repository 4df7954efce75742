#pragma once
// Setting of one variable DC supply (-12 V .. +12 V) and the constant voltage it puts on its channel.

#include "Bornes.h"

#include "engine/EtatBanc.h"

#include <cstdint>

namespace ulka {

struct ModeleAlim {
    static constexpr std::int32_t UmContMin = -12000000, UmContMax = 12000000; // µV
    static constexpr std::int32_t PasSpin = 200000;                            // one spin click, µV

    std::int32_t UmCont = 0;

    void Borner() { UmCont = ulka::Borner(UmCont, UmContMin, UmContMax); }
    // One spin click up (+1) or down (-1), clamped at the ends.
    void Pas(int sens) { UmCont = ulka::Borner(UmCont + sens * PasSpin, UmContMin, UmContMax); }
    // The knob shows millivolts, truncated toward zero (-500 µV shows 0).
    std::int32_t PositionPotar() const { return UmCont / 1000; }

    // No alternating part: wave 3 and the DC component; the amplitude is left as it is.
    void EnvoieSignal(EtatBanc& e, bool voieA) const;

    bool operator==(const ModeleAlim&) const = default;
};

} // namespace ulka
