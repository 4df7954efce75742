#pragma once
// Paths of sessions and exercises, relative to the program folder RepLogiciel.
// In memory paths are native (separator '/'); in files they use backslashes, so sessions stay
// interchangeable with the Windows layout.

#include <QString>

namespace ulka {

// RepLogiciel + separator + name.
QString CheminComplet(const QString& repLogiciel, const QString& nom);

// The path without its first (length of RepLogiciel + 1) characters. Like the program always did,
// it does not check that the path starts with the folder: callers make sure it does.
QString CheminRelatif(const QString& repLogiciel, const QString& chemin);

// True when the path lies in RepLogiciel or below it (compared after cleaning "." and "..").
bool EstDansRepLogiciel(const QString& repLogiciel, const QString& chemin);

// Relative path as it stands in a file (backslashes) and back.
QString VersFormeFichier(const QString& relatif);
QString VersFormeNative(const QString& valeurFichier);

// A relative value read from a file that stays inside the program folder: not absolute (no leading
// separator, no drive letter) and without any ".." component.
bool EstRelatifSur(const QString& valeurFichier);

} // namespace ulka
