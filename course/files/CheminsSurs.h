#pragma once
// Checks on paths that come from files made elsewhere (compacted sessions): a value names a file
// below the course folder, and a write there never goes through a link that leads out of it.

#include <QString>

namespace ulka {

// A "Chemin" value of a session read from a foreign file, backslashes read as separators: not empty,
// not absolute (leading separator, drive letter, UNC name), no ':' at all (drive-relative names and
// alternate streams), no ".." component nor any component made only of dots, no control character,
// and ending in ".exo" (any case) so that a packed file can only ever be an exercise.
bool EstCheminExerciceSur(const QString& valeurFichier);

// True when a file written at `chemin` lands below `rep`: the path itself stays below it, and the
// deepest part of it that exists, links resolved, lies in `rep` or below. A link that leads nowhere
// is refused.
bool EcritureResteDans(const QString& rep, const QString& chemin);

// True when `chemin` (a file or a folder, links resolved) lies in `rep` or below it.
bool ResteDans(const QString& rep, const QString& chemin);

} // namespace ulka
