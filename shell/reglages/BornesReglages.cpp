/*
 * Brings the settings read from the store into their ranges. BornerReglages runs passes in turn
 * over window positions, oscilloscope state, channel signals, the board and the preferences.
 * Integer fields go through Borner and doubles through std::clamp, each taking an out-of-range
 * value to the nearest end. Colours are read back as signed to catch negatives, and the password
 * passes through SesameLu. SesameNormalise is the separate rule for a typed password.
 */
#include "BornesReglages.h"

#include "Sesame.h"

#include "engine/Tables.h"
#include "instruments/models/Bornes.h"

#include <algorithm>
#include <numbers>

namespace ulka {

namespace {

// ExoW and ExoH get a positive minimum of TailleFenetreMin rather than -CoordonneeMax, so the
// exercise window keeps a size.
void BornerPositions(PositionsFenetres& p) {
    for (const ClePosition& cle : ClesPositions)
        p.*cle.champ = Borner(p.*cle.champ, -CoordonneeMax, CoordonneeMax);
    p.ExoW = Borner(p.ExoW, TailleFenetreMin, CoordonneeMax);
    p.ExoH = Borner(p.ExoH, TailleFenetreMin, CoordonneeMax);
}

Couleur BornerCouleur(Couleur c) {
    // Stored negative values arrive here as large unsigned ones: both ends matter.
    const auto signe = static_cast<std::int32_t>(c);
    // Example: a stored -1 arrives as 0xFFFFFFFF, reads as signed -1 and becomes 0; 0x1000000
    // becomes 0xFFFFFF.
    return signe < 0 ? 0u : std::min<Couleur>(c, 0xFFFFFF);
}

void BornerOscillo(EtatBanc& e) {
    for (Couleur* c : {&e.TAColor, &e.TBColor, &e.FColor, &e.GColor, &e.BColor})
        *c = BornerCouleur(*c);
    e.ChoixCanal = Borner(e.ChoixCanal, CanalYA, CanalAdd);
    e.IndexIntensity = Borner(e.IndexIntensity, 1, NbIntensites);
    e.IndexFocus = Borner(e.IndexFocus, -4, 4);
    e.DimensionIndex = Borner(e.DimensionIndex, 0, NbDimensions - 1);
    e.TriggerLevel = Borner(e.TriggerLevel, -100, 100);
    e.BDTIndex = Borner(e.BDTIndex, 0, NbBasesTemps - 1);
    e.BdtVarPC = Borner(e.BdtVarPC, 40, 100);
    e.DecalBDTPC = Borner(e.DecalBDTPC, -1000, 1000);
    e.DecalAPC = Borner(e.DecalAPC, -1250, 1250);
    e.DecalBPC = Borner(e.DecalBPC, -1250, 1250);
    e.SensAIndex = Borner(e.SensAIndex, 0, NbSensibilites - 1);
    e.SensBIndex = Borner(e.SensBIndex, 0, NbSensibilites - 1);
    e.CouplA = Borner(e.CouplA, CouplageAC, CouplageGND);
    e.CouplB = Borner(e.CouplB, CouplageAC, CouplageGND);
}

void BornerSignaux(EtatBanc& e) {
    e.UmA = Borner(e.UmA, 0, TensionSignalMax);
    e.UmB = Borner(e.UmB, 0, TensionSignalMax);
    e.UmContA = Borner(e.UmContA, -TensionSignalMax, TensionSignalMax);
    e.UmContB = Borner(e.UmContB, -TensionSignalMax, TensionSignalMax);
    e.TypeWaveA = Borner(e.TypeWaveA, WaveSinus, WaveDoubleAlternance);
    e.TypeWaveB = Borner(e.TypeWaveB, WaveSinus, WaveDoubleAlternance);
    e.FreqA = std::clamp(e.FreqA, FrequenceMin, FrequenceMax);
    e.FreqB = std::clamp(e.FreqB, FrequenceMin, FrequenceMax);
    // The phase is held in radians, so ±2π covers one full turn either way.
    e.DephaseB = std::clamp(e.DephaseB, -2.0 * std::numbers::pi, 2.0 * std::numbers::pi);
}

void BornerPreferences(Preferences& p) {
    p.TipIndex = Borner(p.TipIndex, 0, Preferences::NbAstuces - 1);
    for (std::uint8_t* son : {&p.IOSon, &p.SesameSon, &p.ConfirmeSon, &p.AlarmeSon})
        *son = std::min(*son, Preferences::SonMax);
    p.IntervalleAlarme = Borner(p.IntervalleAlarme, Preferences::IntervalleMin, Preferences::IntervalleMax);
    p.NbPrint = Borner(p.NbPrint, Preferences::NbPrintMin, Preferences::NbPrintMax);
    p.SesameString = SesameLu(p.SesameString);
}

} // namespace

// Cuts to the maximum length first, then upper-cases only ASCII a..z by shifting the code unit, so
// "abcé" becomes "ABCé".
QString SesameNormalise(const QString& texte) {
    QString s = texte.left(Preferences::LongueurSesameMax);
    for (QChar& c : s)
        if (c >= u'a' && c <= u'z') c = QChar(c.unicode() - u'a' + u'A');
    return s;
}

void BornerReglages(Banc& banc, Preferences& prefs) {
    BornerPositions(banc.Positions);
    BornerOscillo(banc.Etat);
    BornerSignaux(banc.Etat);
    banc.Plaquette.Borner();
    BornerPreferences(prefs);
}

} // namespace ulka
