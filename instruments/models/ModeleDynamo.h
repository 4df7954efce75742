#pragma once
// Setting of the bicycle dynamo: its speed.

#include "Bornes.h"

#include <cstdint>

namespace ulka {

struct ModeleDynamo {
    static constexpr std::int32_t VitesseMax = 2500; // rpm

    std::int32_t VitesseDynamo = 0;

    void Borner() { VitesseDynamo = ulka::Borner(VitesseDynamo, 0, VitesseMax); }
    bool operator==(const ModeleDynamo&) const = default;
};

} // namespace ulka
