#pragma once
// Rounding helpers shared by the engine and the windows.

#include <cmath>
#include <cstdint>
#include <limits>

namespace ulka {

// Nearest integer, halves to the even neighbour. Out-of-range values saturate; NaN gives 0.
inline std::int32_t Nint(double x) {
    constexpr double haut = static_cast<double>(std::numeric_limits<std::int32_t>::max());
    constexpr double bas = static_cast<double>(std::numeric_limits<std::int32_t>::min());
    if (!(x > bas)) return x != x ? 0 : std::numeric_limits<std::int32_t>::min();
    if (!(x < haut)) return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::lrint(x)); // default rounding mode: to nearest, ties to even
}

// Fractional part with the sign of x.
inline double Frac(double x) {
    return x - std::trunc(x);
}

// Saturating conversion of a 64-bit intermediate to the 32-bit microvolt type.
inline std::int32_t Sature32(std::int64_t v) {
    if (v > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    if (v < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(v);
}

} // namespace ulka
