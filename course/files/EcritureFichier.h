#pragma once
// Whole-file reads and safe writes, shared by every file the program keeps (exercises, sessions,
// the settings store).

#include "Resultat.h"

#include <QByteArray>
#include <QString>

namespace ulka {

// Replaces the file with the given bytes so that a failed write leaves the previous contents whole.
// The bytes go to a new file beside the old one, are read back, and the new file is renamed over the
// old one; an existing read-only file is replaced like any other. When the folder refuses the new
// file but the file itself is writable, it is written in place instead: its old contents are first
// copied to the system's temporary folder, the new contents are read back, and the old ones are put
// back if that fails. On failure returns false and puts the system's reason in raison.
bool EcrireFichierAtomique(const QString& chemin, const QByteArray& octets, QString* raison = nullptr);

// True when the path names an existing regular file (a folder is not a file).
bool FichierExiste(const QString& chemin);

// Reads at most maxOctets bytes of the file; false when it cannot be opened or read.
bool LireFichier(const QString& chemin, qint64 maxOctets, QByteArray& octets, QString* raison = nullptr);

} // namespace ulka
