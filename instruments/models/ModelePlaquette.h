#pragma once
// Settings of the rectifier board. The half-wave / full-wave choice belongs to the connections
// (the main window owns it), see Connexions.h.

#include "Bornes.h"

#include <array>
#include <cstdint>

namespace ulka {

struct ModelePlaquette {
    // Peak secondary voltage in µV by TensionIndex (6, 9, 12, 15, 18, 24 V RMS).
    static constexpr std::array<std::int32_t, 6> TensionsCrete{8485000,  12727000, 16970000,
                                                               21213000, 25455000, 33941000};

    bool CondoFlag = false;
    bool SymboleDiodeFlag = true;
    bool DiodeIdealeFlag = true;
    std::int32_t TensionIndex = 0;

    // Probes, not stored anywhere: both off whenever the board is shown.
    bool SondeTransfo = false;
    bool SondeResistance = false;

    void Borner() {
        TensionIndex = ulka::Borner(TensionIndex, 0, static_cast<std::int32_t>(TensionsCrete.size()) - 1);
    }
    bool operator==(const ModelePlaquette&) const = default;
};

} // namespace ulka
