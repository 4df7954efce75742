#pragma once

#include <QString>
#include <QStringList>

namespace ulka {

// Sound numbers as stored in the settings (IOSon, SesameSon, ConfirmeSon, AlarmeSon).
inline constexpr int NombreSons = 15;           // items of the options dialog's sound list
inline constexpr int NombreSonsEnregistres = 9; // 0..8: recorded sounds
inline constexpr int PremierBip = 9;            // 9..13: system-style beeps
inline constexpr int SonDefaut = 9;             // default of every event setting
inline constexpr int SonAucun = 14;             // 14..255: silence

// The 15 texts of the sound list, index = sound number.
const QStringList& NomsSons();

// Resource path of sound `numero` (":/sons/son1.wav" ...), or an empty string for silence
// (14..255 and any value outside 0..255).
QString RessourceSon(int numero);

// Makes the compiled-in sound resources available (needed once when linked statically).
void InitialiserRessourcesSons();

} // namespace ulka
