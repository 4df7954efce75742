#pragma once
// Clamping shared by the instrument models: every setting that a file or a caller may hand over
// outside its range is brought back to the nearest end.

#include <algorithm>
#include <cstdint>

namespace ulka {

inline std::int32_t Borner(std::int32_t v, std::int32_t bas, std::int32_t haut) {
    return std::clamp(v, bas, haut);
}

} // namespace ulka
