#pragma once
// Window coordinates kept by the settings store ("Fenetres") and, for 24 of them, by exercises.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace ulka {

struct PositionsFenetres {
    // Defaults of a first run.
    std::int32_t ScopeX = 2, ScopeY = 78;
    std::int32_t GbfAX = 2, GbfAY = 316;
    std::int32_t GbfBX = 2, GbfBY = 418;
    std::int32_t AlimAX = 2, AlimAY = 316;
    std::int32_t AlimBX = 2, AlimBY = 418;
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
