#pragma once
// Window coordinates kept by the settings store ("Fenetres") and, for 24 of them, by exercises.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace ulka {

struct PositionsFenetres {
    // Defaults of a first run, for an 800 x 600 desktop, with a window manager's frame of up to 1 pixel
    // and a caption of up to 24. At the first screen size nothing covers the oscilloscope's screen and
    // the windows that can be shown together stand apart: the generators or supplies side by side at
    // the bottom, the batteries (and the board, which is shown alone) under the screen, the dynamo right
    // of it (only its top rows over the bottom of the front panel), the voltmeter and stopwatch in the
    // right-hand column. The statement window takes that column from the top: the voltmeter and
    // stopwatch, kept on top, stand over it when opened in piloted mode (an exercise stores its own
    // layout). At the second size the screen is still clear; at the third the batteries and the board
    // cover its last rows; at the largest only the voltmeter, stopwatch and statement window keep off it.
    std::int32_t ScopeX = 2, ScopeY = 78;
    std::int32_t GbfAX = 0, GbfAY = 490;
    std::int32_t GbfBX = 400, GbfBY = 490;
    std::int32_t AlimAX = 0, AlimAY = 490;
    std::int32_t AlimBX = 400, AlimBY = 490;
    std::int32_t PilesX = 2, PilesY = 360;
    std::int32_t DynamoX = 408, DynamoY = 298;
    std::int32_t PlaqueX = 2, PlaqueY = 360;
    std::int32_t ExoX = 590, ExoY = 104, ExoW = 208, ExoH = 350; // statement window (its inside)
    std::int32_t MultiX = 650, MultiY = 100;
    std::int32_t BuildX = 296, BuildY = 273;   // exercise editor
    std::int32_t SeanceX = 230, SeanceY = 280; // session editor
    std::int32_t ChronoX = 650, ChronoY = 240;

    bool operator==(const PositionsFenetres&) const = default;
};

struct ClePosition {
    std::string_view nom; // key name in the settings store
    std::int32_t PositionsFenetres::*champ;
};

// All 28 keys, in the order in which the settings store writes them.
extern const std::array<ClePosition, 28> ClesPositions;

// The 24 coordinates that an exercise stores, in file order (the two editors' places are left out).
extern const std::array<ClePosition, 24> PositionsExercice;

} // namespace ulka
