#pragma once
// Every key of the store, section by section, with its kind and its first-run default. Reading
// and writing walk this one list, so they cannot drift apart.
//
// A visitor provides, with `Champ` a reference (const for the writer) to the value in memory:
//   Section(nom)
//   Entier(cle, Champ<int32_t>, defaut)       signed decimal text
//   Booleen(cle, Champ<bool>, defaut)         "1" / "0"
//   Couleur(cle, Champ<Couleur>, defaut)      0x00BBGGRR as decimal text
//   Frequence(cle, Champ<double>, defaut)     hertz, stored in tenths (defaut in tenths)
//   Phase(cle, Champ<double>, defaut)         radians, stored in whole degrees
//   Chaine(cle, Champ<QString>)               as is, empty by default
//   Son(cle, Champ<uint8_t>, defaut)          sound number, stored as decimal text

#include "Preferences.h"
#include "instruments/models/Banc.h"

#include <QLatin1String>
#include <type_traits>

namespace ulka {

// The writer follows the store's own order; the reader differs in two places: "SplashFlag" comes
// before "BullesPlusFlag", and "SesameFlag" before "SesameString".
enum class OrdreCles { Ecriture, Lecture };

template <class V, class B, class P> void ParcourirCles(V& v, B& banc, P& prefs, OrdreCles ordre) {
    static_assert(std::is_same_v<std::remove_const_t<B>, Banc>);
    static_assert(std::is_same_v<std::remove_const_t<P>, Preferences>);
    using L = QLatin1String;
    auto& e = banc.Etat;
    const bool lecture = ordre == OrdreCles::Lecture;

    v.Section(L("Fenetres"));
    static const PositionsFenetres positionsDefaut;
    for (const ClePosition& cle : ClesPositions)
        v.Entier(L(cle.nom.data(), static_cast<qsizetype>(cle.nom.size())), banc.Positions.*cle.champ,
                 positionsDefaut.*cle.champ);

    v.Section(L("Couleurs"));
    v.Couleur(L("TAColor"), e.TAColor, 0x00FF00);
    v.Couleur(L("TBColor"), e.TBColor, 0x00FF00);
    v.Couleur(L("FColor"), e.FColor, 0x000000);
    v.Couleur(L("GColor"), e.GColor, 0x808080);
    v.Couleur(L("BColor"), e.BColor, 0xFFFFFF);

    v.Section(L("Oscillo"));
    v.Entier(L("ChoixCanal"), e.ChoixCanal, 2);
    v.Entier(L("IndexIntensity"), e.IndexIntensity, 10);
    v.Entier(L("IndexFocus"), e.IndexFocus, 0);
    v.Entier(L("DimensionIndex"), e.DimensionIndex, 0);
    v.Booleen(L("CouplageNoSymboleFlag"), e.CouplageNoSymboleFlag, true);
    v.Booleen(L("LabelSupFlag"), e.LabelSupFlag, true);
    v.Booleen(L("PEAvertoFlag"), prefs.PEAvertoFlag, true);
    v.Booleen(L("ModifAvertoFlag"), prefs.ModifAvertoFlag, true);
    v.Booleen(L("SpinSupFlag"), e.SpinSupFlag, true);

    v.Section(L("Tips"));
    v.Entier(L("TipIndex"), prefs.TipIndex, 0);
    v.Booleen(L("TipFlag"), prefs.TipFlag, true);
    v.Booleen(L("BullesFlag"), prefs.BullesFlag, true);
    if (lecture) v.Booleen(L("SplashFlag"), prefs.SplashFlag, true);
    v.Booleen(L("BullesPlusFlag"), prefs.BullesPlusFlag, true);
    if (!lecture) v.Booleen(L("SplashFlag"), prefs.SplashFlag, true);

    v.Section(L("Trigger"));
    v.Entier(L("TriggerLevel"), e.TriggerLevel, 0);
    v.Booleen(L("FmFlag"), e.FmFlag, true);
    v.Booleen(L("AutoTriggerFlag"), e.AutoTriggerFlag, true);
    v.Booleen(L("TrigVoieA"), e.TrigVoieA, true);

    v.Section(L("BDT"));
    v.Entier(L("BDTIndex"), e.BDTIndex, 0);
    v.Entier(L("BdtVarPC"), e.BdtVarPC, 100);
    v.Entier(L("DecalBDTPC"), e.DecalBDTPC, 0);

    v.Section(L("VoieA"));
    v.Entier(L("DecalAPC"), e.DecalAPC, 500);
    v.Entier(L("SensAIndex"), e.SensAIndex, 3);
    v.Entier(L("CouplA"), e.CouplA, 1);

    v.Section(L("VoieB"));
    v.Entier(L("DecalBPC"), e.DecalBPC, -500);
    v.Entier(L("SensBIndex"), e.SensBIndex, 3);
    v.Entier(L("CouplB"), e.CouplB, 1);
    v.Booleen(L("MoinsYBFlag"), e.MoinsYBFlag, false);

    v.Section(L("SignalA"));
    v.Entier(L("UmA"), e.UmA, 3000000);
    v.Entier(L("UmContA"), e.UmContA, 0);
    v.Frequence(L("FreqA"), e.FreqA, 10);
    v.Entier(L("TypeWaveA"), e.TypeWaveA, 0);

    v.Section(L("SignalB"));
    v.Entier(L("UmB"), e.UmB, 0);
    v.Entier(L("UmContB"), e.UmContB, 0);
    v.Frequence(L("FreqB"), e.FreqB, 50);
    v.Entier(L("TypeWaveB"), e.TypeWaveB, 0);
    v.Phase(L("DephaseB"), e.DephaseB, 0);
    v.Booleen(L("Synchrone"), e.Synchrone, true);

    v.Section(L("Plaquette"));
    v.Booleen(L("CondoFlag"), banc.Plaquette.CondoFlag, false);
    v.Booleen(L("SymboleDiodeFlag"), banc.Plaquette.SymboleDiodeFlag, true);
    v.Booleen(L("DiodeIdealeFlag"), banc.Plaquette.DiodeIdealeFlag, true);
    v.Entier(L("TensionIndex"), banc.Plaquette.TensionIndex, 0);

    v.Section(L("Sesame"));
    if (lecture) v.Booleen(L("SesameFlag"), prefs.SesameFlag, false);
    v.Chaine(L("SesameString"), prefs.SesameString);
    if (!lecture) v.Booleen(L("SesameFlag"), prefs.SesameFlag, false);
    v.Booleen(L("SesameAstuceFlag"), prefs.SesameAstuceFlag, false);

    v.Section(L("Sons"));
    v.Son(L("IOSon"), prefs.IOSon, 9);
    v.Son(L("SesameSon"), prefs.SesameSon, 9);
    v.Son(L("ConfirmeSon"), prefs.ConfirmeSon, 9);
    v.Son(L("AlarmeSon"), prefs.AlarmeSon, 9);

    v.Section(L("Seance"));
    v.Booleen(L("VeriFileFlag"), prefs.VeriFileFlag, true);
    v.Entier(L("IntervalleAlarme"), prefs.IntervalleAlarme, 50);

    v.Section(L("Printer"));
    v.Entier(L("NbPrint"), prefs.NbPrint, 1);
    v.Booleen(L("PrintDoubleSize"), prefs.PrintDoubleSize, false);
}

} // namespace ulka
