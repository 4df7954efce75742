#pragma once
// Ranges of the stored settings. A store edited by hand, damaged or left by another version may
// hold anything; every value that selects from a table or has a range is brought to the nearest
// end of that range when read, so no window indexes outside a table:
//
//   window coordinates (Fenetres)      -10000..10000 pixels; ExoW, ExoH 50..10000
//   TAColor TBColor FColor GColor BColor  0..0xFFFFFF
//   ChoixCanal 0..4, IndexIntensity 1..10, IndexFocus -4..4, DimensionIndex 0..3
//   TipIndex 0..49
//   TriggerLevel -100..100
//   BDTIndex 0..17, BdtVarPC 40..100, DecalBDTPC -1000..1000
//   DecalAPC DecalBPC -1250..1250, SensAIndex SensBIndex 0..11, CouplA CouplB 0..2
//   UmA UmB 0..100 V, UmContA UmContB -100..100 V, TypeWaveA TypeWaveB 0..6
//   FreqA FreqB 0.1..120000 Hz (a stored 0 would give an infinite period)
//   DephaseB -360..360 degrees
//   TensionIndex 0..5
//   SesameString: a salted hash (Sesame.h); an old clear password (letters a..z upper-cased, cut to
//   10 characters, what the password box can type) is replaced by its hash, a damaged hash dropped
//   IOSon SesameSon ConfirmeSon AlarmeSon 0..14 (after the modulo 256 of the store)
//   IntervalleAlarme 10..1000 tenths of a second, NbPrint 1..99

#include "Preferences.h"
#include "instruments/models/Banc.h"

namespace ulka {

inline constexpr std::int32_t CoordonneeMax = 10000;
inline constexpr std::int32_t TailleFenetreMin = 50;
inline constexpr std::int32_t TensionSignalMax = 100000000; // µV
inline constexpr double FrequenceMin = 0.1, FrequenceMax = 120000.0;

void BornerReglages(Banc& banc, Preferences& prefs);

// The password as stored: letters a..z upper-cased (accented letters kept as typed), at most 10
// characters.
QString SesameNormalise(const QString& texte);

} // namespace ulka
