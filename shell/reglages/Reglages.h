#pragma once
// Reading and writing every stored setting: the bench (oscilloscope, signals, rectifier board,
// window places) and the preferences. Read once at start-up, written once when the oscilloscope
// window goes away; nothing is written in between.
//
// The store is a QSettings at its top level (no group open); MagasinReglages.h opens the user's
// own store or, for tests and tools, a file.

#include "Preferences.h"
#include "course/files/Resultat.h"
#include "instruments/models/Banc.h"

#include <QSettings>

namespace ulka {

// Every key into its place; a missing key, or text that is not a number, gives the key's default.
// Afterwards: an empty password turns the protection off, every ranged value is brought into its
// range (BornesReglages.h), the periods follow the frequencies and the oscilloscope's place in the
// bench record follows "Fenetres".
void LitReglages(QSettings& reglages, Banc& banc, Preferences& prefs);

// Every key, as text, in the store's order, then the store is flushed and read back. On failure
// the message is "Erreur de création de la clé <key>" and the previous store is left as it was
// (the file is replaced in one step, or not at all).
// The oscilloscope's place is taken from `banc.Positions`, which the main window refreshes from
// the windows before the final write.
Resultat SauveReglages(QSettings& reglages, const Banc& banc, const Preferences& prefs);

} // namespace ulka
