#pragma once

#include "shell/sons/FormatWav.h"

namespace ulka {

// Where decoded sounds go: the sound card, or a recorder in tests.
class SortieAudio {
  public:
    virtual ~SortieAudio() = default;
    virtual void Arreter() = 0;
    virtual void Jouer(const SonDecode& son) = 0;
};

} // namespace ulka
