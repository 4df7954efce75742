#pragma once
// The session file (.sea): an ordered list of at most 50 exercises, stored as a profile file with
// their paths relative to the program folder.

#include "Resultat.h"

#include <QString>

#include <array>
#include <optional>

namespace ulka {

inline constexpr int NbExosMax = 50;
inline constexpr qsizetype LongueurCheminMax = 128;  // a longer full path is cut
inline constexpr qsizetype LongueurValeurMax = 1023; // longest "Chemin" value taken from a file

struct Seance {
    QString FichierSeance;                     // full path of the session file
    int NbExos = 0;                            // 0..50
    std::array<QString, NbExosMax> ExoChemins; // entries 1..NbExos at indexes 0..NbExos-1, full native paths
    int ExoCourant = 1;                        // 1-based

    // Entry k, 1-based; empty outside 1..50.
    QString Chemin(int k) const { return k >= 1 && k <= NbExosMax ? ExoChemins[k - 1] : QString(); }
};

// Integer value in the manner of the profile readers: decimal, or hexadecimal after "0x", "0X" or
// "$"; an optional sign first. Text that is not a whole number gives nothing.
std::optional<int> EntierProfil(const QString& texte);

// Reads the session at chemin. A path that names no file returns false and changes nothing. Otherwise
// the session becomes the file's (at most 50 entries, each full path cut to 128 characters; a
// missing or empty value, or one that is absolute or climbs out with "..", gives an empty entry,
// which names no file), ExoCourant becomes 1 and the result is true.
bool LireSeance(const QString& chemin, const QString& repLogiciel, Seance& seance);

// Writes the session to seance.FichierSeance, keeping every other line of an existing file, and sets
// ExoCourant to 1. An empty entry is written as an empty path. The file is replaced atomically;
// nothing is written when an entry cannot be stored (outside the program folder, or with characters
// the file cannot hold).
Resultat EcrireSeance(Seance& seance, const QString& repLogiciel);

} // namespace ulka
