#pragma once
// The quantities the fine-adjust bar can set: one entry per continuous knob of the bench. The table is
// fixed; a window binds an entry to the field it holds and to the apply operation it runs afterwards.

#include <array>
#include <cstdint>
#include <functional>

namespace ulka {

struct DefCible {
    int code;
    const char* legende; // window caption while the bar is open (UTF-8)
    int min, max;
    int petitPas, grandPas;
    int echelle; // field = position x echelle; opening position = field / echelle, truncated
    int centre;  // position given by the centre button, before clamping into the range
};

// Code 4 is not used.
inline constexpr std::array<DefCible, 14> TableCibles{{
    {0, " Amplitude du signal A", 0, 10000, 25, 100, 1000, 0},
    {1, " Fréquence du signal A", 1, 1200, 1, 5, 1, 1},
    {2, " Composante continue A", -10000, 10000, 25, 100, 1000, 0},
    {3, " Amplitude du signal B", 0, 10000, 25, 100, 1000, 0},
    {5, " Fréquence du signal B", 1, 1200, 1, 5, 1, 0},
    {6, " Composante continue B", -10000, 10000, 25, 100, 1000, 0},
    {7, " Cadrage horizontal", -1000, 1000, 5, 20, 1, 0},
    {8, " Cadrage Voie A", -1250, 1250, 5, 20, 1, 0},
    {9, " Cadrage Voie B", -1250, 1250, 5, 20, 1, 0},
    {10, " Niveau de déclenchement", -100, 100, 1, 5, 1, 0},
    {11, " Base de temps variable", 40, 100, 1, 2, 1, 100},
    {12, " Tension continue voie A", -12000, 12000, 25, 100, 1000, 0},
    {13, " Vitesse de rotation", 0, 250, 1, 10, 10, 0},
    {14, " Tension continue voie B", -12000, 12000, 25, 100, 1000, 0},
}};

// The entry of a code, or nullptr for an unknown one (4, -1, ...).
const DefCible* TrouverCible(int code);

// Bar position when the bar opens on a field value: the value / echelle (truncated toward zero),
// clamped into the range.
int PositionOuverture(const DefCible& c, std::int32_t valeur);
// Position given by the centre button, clamped into the range.
int PositionCentre(const DefCible& c);

} // namespace ulka
