#pragma once
// Settings of one function generator, independent of its window, and the signal they put on the
// channel it drives.

#include "engine/EtatBanc.h"

#include <array>
#include <cstdint>

namespace ulka {

struct ModeleGBF {
    static constexpr std::int32_t UmMin = 0, UmMax = 10000000; // µV
    static constexpr std::int32_t UmContMin = -10000000, UmContMax = 10000000;
    static constexpr std::int32_t FreqPosMin = 1, FreqPosMax = 1200; // thousandths of the range
    static constexpr std::array<std::int32_t, 6> Gammes{1, 10, 100, 1000, 10000, 100000};
    static constexpr std::int32_t TypeWaveMax = 2; // 0 sine, 1 square, 2 triangle

    // Values of a freshly created generator window.
    std::int32_t Um = 0;
    std::int32_t UmCont = 0;
    std::int32_t FreqPos = 500;
    std::int32_t Gamme = 1000;
    std::int32_t TypeWave = WaveSinus;

    // Every frequency is one ten-thousandth below its nominal value; the two steps are each
    // rounded to a double so the result matches the instrument's own readout.
    double Freq() const;

    // Writes amplitude, DC offset, frequency, period and wave type into the channel's fields.
    void EnvoieSignal(EtatBanc& e, bool voieA) const;

    // Brings every setting into its range; a range that is not one of the six becomes the nearest
    // lower one (1 for anything below 10).
    void Borner();

    bool operator==(const ModeleGBF&) const = default;
};

// The range of the six that is the largest not above g (1 for g below 10).
std::int32_t GammeValide(std::int32_t g);

} // namespace ulka
