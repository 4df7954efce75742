#pragma once
// The program's modes of use (the value of ModeCourant).

#include <cstdint>

namespace ulka {

enum ModeUtilisation : std::uint8_t {
    ModeLibre = 0,
    ModeConstruction = 1,  // exercise editor open
    ModeEditeurSeance = 2, // session editor open
    ModePilote = 3,
    ModeUniformisation = 4,
    ModeRecherche = 5,
};

} // namespace ulka
