#pragma once
// Window coordinates kept by the settings store ("Fenetres") and, for 24 of them, by exercises.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace ulka {

struct PositionsFenetres {
    // Defaults of a first run. On an 800 x 600 desktop the two channel sources stand side by side under
    // the oscilloscope, clear of its screen at the three smaller sizes (with a window manager's caption of
    // up to 30 pixels); at the largest size nothing fits beside or under the screen, and only their captions
    // cover its last rows.
    std::int32_t ScopeX = 2, ScopeY = 78;
    std::int32_t GbfAX = 0, GbfAY = 490;
    std::int32_t GbfBX = 400, GbfBY = 490;
    std::int32_t AlimAX = 0, AlimAY = 490;
    std::int32_t AlimBX = 400, AlimBY = 490;
    std::int32_t PilesX = 2, PilesY = 316;
    std::int32_t DynamoX = 150, DynamoY = 316;
    std::int32_t PlaqueX = 2, PlaqueY = 316;
    std::int32_t ExoX = 600, ExoY = 100, ExoW = 220, ExoH = 350; // statement window
    std::int32_t MultiX = 500, MultiY = 100;
    std::int32_t BuildX = 296, BuildY = 273;   // exercise editor
    std::int32_t SeanceX = 296, SeanceY = 273; // session editor
    std::int32_t ChronoX = 296, ChronoY = 273;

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
