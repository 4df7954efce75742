/*
 * Looks up fine-adjust targets by code with a linear scan of the 14-entry table, and clamps bar
 * positions into each target's range.
 */
#include "CiblesReglage.h"

#include <algorithm>

namespace ulka {

const DefCible* TrouverCible(int code) {
    for (const auto& c : TableCibles)
        if (c.code == code) return &c;
    return nullptr;
}

int PositionOuverture(const DefCible& c, std::int32_t valeur) {
    return std::clamp(static_cast<int>(valeur / c.echelle), c.min, c.max);
}

int PositionCentre(const DefCible& c) {
    return std::clamp(c.centre, c.min, c.max);
}

} // namespace ulka
