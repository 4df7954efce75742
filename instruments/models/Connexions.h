#pragma once
// What is connected to the two channels, and the layout snapshot of the main window's lists.

#include "Bornes.h"

#include <cstdint>

namespace ulka {

// Sources of a channel, equal to the item index of the channel's list.
enum Source : std::int32_t {
    SourceRien = 0,
    SourceGBF = 1,
    SourceAlim = 2,
    SourcePiles = 3,
    SourceDynamo = 4
};

// Montage list items.
enum Montage : std::int32_t { MontageAucun = 0, MontageSimple = 1, MontageDouble = 2 };

struct Connexions {
    std::int32_t SourceA = SourceRien, SourceB = SourceRien; // 0..4
    std::int32_t PilesVoie = 0, DynamoVoie = 0;              // 0 none, 1 A, 2 B
    bool SimpleAlternance = false;                           // half-wave montage
    std::int32_t EtatVoltmetre = 0;                          // 0 hidden, 1 channel A, 2 channel B
    // Indexes of the three lists as the last layout snapshot took them; stored in exercises.
    std::int32_t SauveVoieA = SourceRien, SauveVoieB = SourceRien;
    std::int32_t SauveMontage = MontageAucun;
    bool ChronoFlag = false; // stopwatch window open

    void Borner() {
        SourceA = ulka::Borner(SourceA, SourceRien, SourceDynamo);
        SourceB = ulka::Borner(SourceB, SourceRien, SourceDynamo);
        PilesVoie = ulka::Borner(PilesVoie, 0, 2);
        DynamoVoie = ulka::Borner(DynamoVoie, 0, 2);
        EtatVoltmetre = ulka::Borner(EtatVoltmetre, 0, 2);
        SauveVoieA = ulka::Borner(SauveVoieA, SourceRien, SourceDynamo);
        SauveVoieB = ulka::Borner(SauveVoieB, SourceRien, SourceDynamo);
        SauveMontage = ulka::Borner(SauveMontage, MontageAucun, MontageDouble);
    }
    bool operator==(const Connexions&) const = default;
};

} // namespace ulka
