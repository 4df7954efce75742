#pragma once
// The password that opens the free mode.

#include <QString>

namespace ulka {

struct Preferences;

// The typed text with the letters a to z upper-cased, every other character kept as it is.
QString MajusculesSaisie(const QString& saisie);

// The one check of the typed password: equal, once upper-cased, to the stored password or to the
// built-in default one. The stored form changes here only.
bool MotDePasseAccepte(const QString& saisie, const Preferences& prefs);

} // namespace ulka
