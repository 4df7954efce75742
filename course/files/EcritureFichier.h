#pragma once
// Whole-file reads and atomic writes shared by the course files.

#include "Resultat.h"

#include <QByteArray>
#include <QString>

namespace ulka {

// Replaces the file with the given bytes through a temporary file renamed over it, so a failed
// write leaves the previous file whole. An existing read-only file is made writable first.
// On failure returns false and puts the system's reason in raison.
bool EcrireFichierAtomique(const QString& chemin, const QByteArray& octets, QString* raison = nullptr);

// True when the path names an existing regular file (a folder is not a file).
bool FichierExiste(const QString& chemin);

// Reads at most maxOctets bytes of the file; false when it cannot be opened or read.
bool LireFichier(const QString& chemin, qint64 maxOctets, QByteArray& octets, QString* raison = nullptr);

} // namespace ulka
