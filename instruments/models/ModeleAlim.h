#pragma once
// Setting of one variable DC supply (-12 V .. +12 V).

#include "Bornes.h"

#include <cstdint>

namespace ulka {

struct ModeleAlim {
    static constexpr std::int32_t UmContMin = -12000000, UmContMax = 12000000; // µV

    std::int32_t UmCont = 0;

    void Borner() { UmCont = ulka::Borner(UmCont, UmContMin, UmContMax); }
    bool operator==(const ModeleAlim&) const = default;
};

} // namespace ulka
