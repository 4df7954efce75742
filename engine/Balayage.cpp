#include "Balayage.h"

#include "Arrondi.h"
#include "Tension.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace ulka {

namespace {

// A search never runs longer than this, even if the step vanished against a huge clock value.
constexpr int PasMaxRecherche = 100000;

bool AfficheA(const EtatBanc& e) {
    return e.ChoixCanal == CanalYA || e.ChoixCanal == CanalDual || e.ChoixCanal == CanalAdd;
}
bool AfficheB(const EtatBanc& e) {
    return e.ChoixCanal == CanalYB || e.ChoixCanal == CanalDual || e.ChoixCanal == CanalAdd;
}

std::int32_t Tension(const EtatBanc& e, bool voieA, double t) {
    return voieA ? TensionVoieA(e, t) : TensionVoieB(e, t);
}

// The search sees the signal without its DC component, whatever the coupling.
double ChercherSansContinu(EtatBanc& e, double t0) {
    e.AjoutContinuFlag = false;
    const double t = ChercherDeclenchement(e, t0);
    e.AjoutContinuFlag = true;
    return t;
}

int NbColonnes(const EtatBanc& e) {
    const auto capacite = static_cast<int>(std::min(e.EchantillonsA.size(), e.EchantillonsB.size()));
    return std::clamp(e.EcranW, 0, capacite);
}

} // namespace

double ChercherDeclenchement(EtatBanc& e, double t0) {
    const bool voieA = e.TrigVoieA;
    const double freq = voieA ? e.FreqA : e.FreqB;
    const double periode = voieA ? e.PeriodeA : e.PeriodeB;
    const std::int64_t sens = voieA ? e.MicroVoltsDivA : e.MicroVoltsDivB;

    e.DeclencheFlag = false;
    if (!(freq >= 5.0)) return e.TempsCourant; // also NaN: slow signals never trigger

    const std::int64_t niveau = std::int64_t{e.TriggerLevel} * sens * 4 / 100;
    const double tFin = t0 + 1.2 * periode;
    const double pas = 5 * e.SecParDiv >= periode ? 0.1 * e.PasTemps : 0.001 * periode;
    if (!(pas > 0.0)) return e.TempsCourant;

    std::int64_t prec = Tension(e, voieA, t0);
    double t = t0;
    for (int n = 0; t < tFin && n < PasMaxRecherche; ++n) {
        const std::int64_t v = Tension(e, voieA, t);
        const bool trouve = e.FmFlag ? (prec <= niveau && niveau < v) : (prec >= niveau && niveau > v);
        if (trouve) {
            e.DeclencheFlag = true;
            return t;
        }
        prec = v;
        t += pas;
    }
    return t0;
}

void CalculerBalayage(EtatBanc& e) {
    const double t0 = e.TempsCourant;
    const double debut = ChercherSansContinu(e, t0);
    const int n = NbColonnes(e);
    if (AfficheA(e)) {
        double t = debut;
        for (int i = 0; i < n; ++i) {
            e.EchantillonsA[static_cast<std::size_t>(i)] = TensionVoieA(e, t);
            t += e.PasTemps;
        }
    }
    if (AfficheB(e)) {
        double t = debut;
        for (int i = 0; i < n; ++i) {
            e.EchantillonsB[static_cast<std::size_t>(i)] = TensionVoieB(e, t);
            t += e.PasTemps;
        }
    }
    e.TempsCourant = t0;
}

void CalculerBalayageLent(EtatBanc& e) {
    double d = e.TempsCourant - e.TempsPrecedent;
    if (d < 0) {
        // The time of day went back (midnight): start the sweep again rather than run backwards.
        d = 0;
        e.RelancerBalayageFlag = true;
    }
    e.TempsEcoule += d;
    if (e.TempsEcoule > e.DureeBalayage) e.RelancerBalayageFlag = true;
    if (e.RelancerBalayageFlag) {
        e.DureeBalayage = 10 * e.SecParDiv;
        e.TempsEcoule = 0;
        e.RelancerBalayageFlag = false;
        const double t = ChercherSansContinu(e, e.TempsCourant);
        if (e.DeclencheFlag) e.TempsCourant = t;
    }
    const double pas = 0.01 * d;
    double s = e.TempsEcoule;
    for (auto& x : e.PositionsX) {
        x = Nint(e.EcranW * s / e.DureeBalayage);
        s += pas;
    }
    if (AfficheA(e)) {
        double t = e.TempsCourant;
        for (int i = 0; i < NbPositionsLentes; ++i) {
            e.EchantillonsA[static_cast<std::size_t>(i)] = TensionVoieA(e, t);
            t += pas;
        }
    }
    if (AfficheB(e)) {
        double t = e.TempsCourant;
        for (int i = 0; i < NbPositionsLentes; ++i) {
            e.EchantillonsB[static_cast<std::size_t>(i)] = TensionVoieB(e, t);
            t += pas;
        }
    }
}

void CalculerXY(EtatBanc& e) {
    const bool plateA = e.UmA == 0 || e.CouplA == CouplageGND;
    const bool plateB = e.UmB == 0 || e.CouplB == CouplageGND;
    double periode = 0;
    if (plateA)
        periode = e.PeriodeB;
    else if (plateB)
        periode = e.PeriodeA;
    else
        periode = std::max(e.PeriodeA, e.PeriodeB);
    // A 10 Hz period, stored as the double nearest to 0.1, counts as more than 0.1 s.
    e.XYLentFlag = periode >= 0.1;

    const int n = e.XYLentFlag ? 40 : 100;
    const double pas = e.XYLentFlag ? (e.TempsPrecedent - e.TempsCourant) * 0.025 : 0.01 * periode;
    double t = e.TempsCourant;
    for (int i = 0; i < n; ++i) {
        e.EchantillonsA[static_cast<std::size_t>(i)] = TensionVoieA(e, t);
        e.EchantillonsB[static_cast<std::size_t>(i)] = TensionVoieB(e, t);
        t += pas;
    }
}

void EtapeMoteur(EtatBanc& e, double maintenant) {
    if (e.ChoixCanal == CanalXY) {
        e.TempsPrecedent = e.TempsCourant;
        e.TempsCourant = maintenant;
        if (e.OnFlag) CalculerXY(e);
    } else if (e.BalayageLentFlag) {
        e.TempsPrecedent = e.TempsCourant;
        e.TempsCourant = maintenant;
        if (e.OnFlag) CalculerBalayageLent(e);
    } else {
        e.TempsCourant = maintenant;
        if (e.OnFlag) CalculerBalayage(e);
    }
}

void RelancerHorloge(EtatBanc& e) {
    e.TempsCourant = 0;
    e.RelancerBalayageFlag = true;
}

} // namespace ulka
