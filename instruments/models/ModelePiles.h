#pragma once
// Settings of the battery group: which of the three models, how worn, which way round; and the
// constant voltage it puts on its channel.

#include "Bornes.h"

#include "engine/EtatBanc.h"

#include <array>
#include <cstdint>

namespace ulka {

struct ModelePiles {
    static constexpr std::int32_t NbModeles = 3;
    static constexpr std::int32_t NbEtats = 3; // new, half-used, used

    // Voltages in µV by model, then by state.
    static constexpr std::array<std::array<std::int32_t, NbEtats>, NbModeles> Tensions{{
        {4920000, 4500000, 4000000}, // flat battery
        {1600000, 1500000, 1400000}, // round cell
        {9800000, 9000000, 8000000}, // rectangular battery with snap terminals
    }};

    std::int32_t PileModele = 0;
    std::int32_t PileEtat = 0;
    bool PileInverse = false;

    void Borner() {
        PileModele = ulka::Borner(PileModele, 0, NbModeles - 1);
        PileEtat = ulka::Borner(PileEtat, 0, NbEtats - 1);
    }
    // The spin turns round: up from the last model gives the first, down from the first the last.
    void ModeleSuivant() { PileModele = (ulka::Borner(PileModele, 0, NbModeles - 1) + 1) % NbModeles; }
    void ModelePrecedent() {
        PileModele = (ulka::Borner(PileModele, 0, NbModeles - 1) + NbModeles - 1) % NbModeles;
    }

    // Voltage on the channel, negative when reversed. Out-of-range settings read as the nearest.
    std::int32_t Tension() const;

    // Wave 3 and the voltage as DC component, on channel A when `voie` is 1, otherwise on channel B.
    void EnvoieSignal(EtatBanc& e, std::int32_t voie) const;

    bool operator==(const ModelePiles&) const = default;
};

} // namespace ulka
