#pragma once
// Where a loaded statement goes, by the mode of use.

#include "instruments/models/ModeCourant.h"

#include <cstdint>

namespace ulka {

enum class CibleEnonce {
    EditeurExercices, // the exercise editor's statement box
    FenetreEnonce,    // the statement window (cleared first when shown)
};

constexpr CibleEnonce CibleEnonceSelonMode(std::uint8_t modeCourant) {
    return modeCourant == ModeConstruction || modeCourant == ModeUniformisation
               ? CibleEnonce::EditeurExercices
               : CibleEnonce::FenetreEnonce;
}

} // namespace ulka
