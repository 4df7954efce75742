#pragma once
// The instantaneous voltage each oscilloscope channel receives at simulation time t, after coupling
// and (channel B) inversion. Pure functions of the bench record.

#include "EtatBanc.h"

#include <cstdint>

namespace ulka {

std::int32_t TensionVoieA(const EtatBanc& e, double t);
std::int32_t TensionVoieB(const EtatBanc& e, double t);

} // namespace ulka
