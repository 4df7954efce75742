/*
 * Binds each settings key and each exercise-file key to a member of PositionsFenetres, so readers
 * and writers walk one table instead of naming each field.
 */
#include "PositionsFenetres.h"

namespace ulka {

using P = PositionsFenetres;

// Adding a coordinate needs a member, an entry here and a matching array size both here and in the
// header; a missing entry would leave a null member pointer at the end.
const std::array<ClePosition, 28> ClesPositions{{
    {"ScopeX", &P::ScopeX},   {"ScopeY", &P::ScopeY},   {"GbfAX", &P::GbfAX},     {"GbfAY", &P::GbfAY},
    {"GbfBX", &P::GbfBX},     {"GbfBY", &P::GbfBY},     {"AlimAX", &P::AlimAX},   {"AlimAY", &P::AlimAY},
    {"AlimBX", &P::AlimBX},   {"AlimBY", &P::AlimBY},   {"PilesX", &P::PilesX},   {"PilesY", &P::PilesY},
    {"DynamoX", &P::DynamoX}, {"DynamoY", &P::DynamoY}, {"PlaqueX", &P::PlaqueX}, {"PlaqueY", &P::PlaqueY},
    {"ExoX", &P::ExoX},       {"ExoY", &P::ExoY},       {"ExoW", &P::ExoW},       {"ExoH", &P::ExoH},
    {"MultiX", &P::MultiX},   {"MultiY", &P::MultiY},   {"BuildX", &P::BuildX},   {"BuildY", &P::BuildY},
    {"SeanceX", &P::SeanceX}, {"SeanceY", &P::SeanceY}, {"ChronoX", &P::ChronoX}, {"ChronoY", &P::ChronoY},
}};

// The first table without BuildX, BuildY, SeanceX and SeanceY, in the same order; changing its
// order changes the exercise file layout.
const std::array<ClePosition, 24> PositionsExercice{{
    {"ScopeX", &P::ScopeX},   {"ScopeY", &P::ScopeY},   {"GbfAX", &P::GbfAX},     {"GbfAY", &P::GbfAY},
    {"GbfBX", &P::GbfBX},     {"GbfBY", &P::GbfBY},     {"AlimAX", &P::AlimAX},   {"AlimAY", &P::AlimAY},
    {"AlimBX", &P::AlimBX},   {"AlimBY", &P::AlimBY},   {"PilesX", &P::PilesX},   {"PilesY", &P::PilesY},
    {"DynamoX", &P::DynamoX}, {"DynamoY", &P::DynamoY}, {"PlaqueX", &P::PlaqueX}, {"PlaqueY", &P::PlaqueY},
    {"ExoX", &P::ExoX},       {"ExoY", &P::ExoY},       {"ExoW", &P::ExoW},       {"ExoH", &P::ExoH},
    {"MultiX", &P::MultiX},   {"MultiY", &P::MultiY},   {"ChronoX", &P::ChronoX}, {"ChronoY", &P::ChronoY},
}};

} // namespace ulka
