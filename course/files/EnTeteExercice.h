#pragma once
// Reads only what a search needs from an exercise file: its statement and its connections, without
// reading the rest of the file nor touching the bench.

#include "Resultat.h"

#include <QString>

#include <cstdint>

namespace ulka {

struct EnTeteExercice {
    QString enonce; // read only when asked for
    // The five bytes of "ACCE", as stored (read only when asked for).
    std::int32_t SauveVoieA = 0, SauveVoieB = 0, SauveMontage = 0, EtatVoltmetre = 0;
    bool ChronoFlag = false;
};

// Reads the statement and/or the connections. A file shorter than its layout (L + 195 bytes for a
// statement of L bytes) is refused like the full reader refuses it; a missing file is Absent.
Resultat LireEnTeteExercice(const QString& chemin, bool avecEnonce, bool avecConnexions,
                            EnTeteExercice& entete);

} // namespace ulka
