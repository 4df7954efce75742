#pragma once
// Settings of the rectifier board and the voltages its probes put on the channels. The half-wave /
// full-wave choice belongs to the connections (the main window owns it), see Connexions.h.

#include "Bornes.h"

#include "engine/EtatBanc.h"

#include <array>
#include <cstdint>

namespace ulka {

struct ModelePlaquette {
    // Peak secondary voltage in µV by TensionIndex (6, 9, 12, 15, 18, 24 V RMS).
    static constexpr std::array<std::int32_t, 6> TensionsCrete{8485000,  12727000, 16970000,
                                                               21213000, 25455000, 33941000};
    static constexpr std::array<std::int32_t, 6> TensionsEfficaces{6, 9, 12, 15, 18, 24}; // V
    static constexpr std::int32_t SeuilReel = 600000; // µV, one threshold for the bridge as well
    static constexpr double FrequenceSecteur = 50.0;
    // Mean of the rectified wave in hundredths of the peak, whatever the threshold.
    static constexpr std::int32_t MoyenneSimple = 31, MoyenneDouble = 63;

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

    // Peak of the secondary for the (clamped) TensionIndex.
    std::int32_t TensionCrete() const;
    std::int32_t SeuilDiode() const { return DiodeIdealeFlag ? 0 : SeuilReel; }

    // Puts a probe on; in full-wave both probes are channel A, so each one takes the other off.
    void PoserSondeTransfo(bool posee, bool simpleAlternance);
    void PoserSondeResistance(bool posee, bool simpleAlternance);

    // Writes both channels' descriptions and the diode threshold for the probes as they stand.
    void Calcule(EtatBanc& e, bool simpleAlternance) const;

    bool operator==(const ModelePlaquette&) const = default;
};

// What the board leaves on the channels when it goes away: nothing on either.
void RetirerPlaquette(EtatBanc& e);

} // namespace ulka
