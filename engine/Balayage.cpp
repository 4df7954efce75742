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
    std::size_t capacite = e.EchantillonsA.size();
    for (const auto* tampon : {&e.EchantillonsB, &e.MinA, &e.MaxA, &e.MinB, &e.MaxB})
        capacite = std::min(capacite, tampon->size());
    return std::clamp(e.EcranW, 0, static_cast<int>(capacite));
}

// Samples one channel at n points from `debut`, `pas` apart (repeated addition). With `bandes`, also
// the channel's extremes between each point and the next: the voltages at both ends and the crests,
// troughs and jumps between them.
void Echantillonner(EtatBanc& e, bool voieA, double debut, double pas, int n, bool bandes) {
    const auto tension = voieA ? &TensionVoieA : &TensionVoieB;
    const auto interieurs = voieA ? &ExtremesInterieursA : &ExtremesInterieursB;
    std::int32_t* echantillons = (voieA ? e.EchantillonsA : e.EchantillonsB).data();
    std::int32_t* mins = (voieA ? e.MinA : e.MinB).data();
    std::int32_t* maxs = (voieA ? e.MaxA : e.MaxB).data();
    double t = debut;
    for (int i = 0; i < n; ++i) {
        echantillons[i] = tension(e, t);
        t += pas;
    }
    if (!bandes) return;
    // The end of each span is the next point's sample; the last span ends one step past the last point.
    t = debut;
    for (int i = 0; i < n; ++i) {
        const double suivant = t + pas;
        Plage p = interieurs(e, t, suivant);
        p.Inclure(echantillons[i]);
        p.Inclure(i + 1 < n ? echantillons[i + 1] : tension(e, suivant));
        mins[i] = p.min;
        maxs[i] = p.max;
        t = suivant;
    }
}

// ADD with two sines of one frequency: the sum is itself a sine, so its band is exact. Point i keeps
// in MinA/MinB the two channels' values where the sum is lowest over its span (an end, or the sum's
// trough), in MaxA/MaxB where it is highest: A - B of one signal stays a flat line.
void BandesSommeSinusoidale(EtatBanc& e, double debut, double pas, int n) {
    const auto somme = [&e](std::int32_t a, std::int32_t b) {
        return a / e.MicroVoltsPixelA + b / e.MicroVoltsPixelB;
    };
    double t = debut;
    for (int i = 0; i < n; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const double suivant = t + pas;
        std::int32_t basA = e.EchantillonsA[k], basB = e.EchantillonsB[k], hautA = basA, hautB = basB;
        const auto inclure = [&](std::int32_t a, std::int32_t b) {
            if (somme(a, b) < somme(basA, basB)) basA = a, basB = b;
            if (somme(a, b) > somme(hautA, hautB)) hautA = a, hautB = b;
        };
        if (i + 1 < n)
            inclure(e.EchantillonsA[k + 1], e.EchantillonsB[k + 1]);
        else
            inclure(TensionVoieA(e, suivant), TensionVoieB(e, suivant));
        const InstantsSomme extremes = InstantsExtremesSomme(e, t, suivant);
        for (double instant : {extremes.crete, extremes.creux})
            if (instant == instant) inclure(TensionVoieA(e, instant), TensionVoieB(e, instant));
        e.MinA[k] = basA, e.MinB[k] = basB, e.MaxA[k] = hautA, e.MaxB[k] = hautB;
        t = suivant;
    }
}

// Samples the displayed channels at n points from `debut`, `pas` apart, as bands where that step
// spans more than half a period of a displayed wave. In ADD both channels' extremes are kept when
// either aliases, and the sum's band is the sum of the two channels' bands: that encloses every value
// of the sum, and is its exact extent when the two reach their extremes together, as when one of them
// barely moves over a column. Two sines of one frequency are summed exactly instead (their peaks may
// never meet: out of phase they cancel).
void EchantillonnerVoies(EtatBanc& e, double debut, double pas, int n) {
    const bool replieA = AfficheA(e) && VoieAlternativeA(e) && pas > 0.5 * e.PeriodeA;
    const bool replieB = AfficheB(e) && VoieAlternativeB(e) && pas > 0.5 * e.PeriodeB;
    const bool somme = e.ChoixCanal == CanalAdd;
    e.BandeA = somme ? replieA || replieB : replieA;
    e.BandeB = !somme && replieB;
    const bool sinusoidale = somme && e.BandeA && SommeSinusoidale(e);
    if (AfficheA(e)) Echantillonner(e, true, debut, pas, n, e.BandeA && !sinusoidale);
    if (AfficheB(e)) Echantillonner(e, false, debut, pas, n, e.BandeB || (somme && e.BandeA && !sinusoidale));
    if (sinusoidale) BandesSommeSinusoidale(e, debut, pas, n);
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
    // A tenth of a pixel, or a thousandth of a period when a period spans more than half the screen;
    // never more than a tenth of a period, or a pixel spanning a period would step over every crossing.
    const double pas =
        std::min(5 * e.SecParDiv >= periode ? 0.1 * e.PasTemps : 0.001 * periode, 0.1 * periode);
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
    EchantillonnerVoies(e, debut, e.PasTemps, NbColonnes(e));
    e.TempsCourant = t0;
}

void CalculerBalayageLent(EtatBanc& e) {
    const double lecturePrecedente = e.LectureHorloge;
    e.LectureHorloge = e.TempsCourant;
    double d = e.TempsCourant - e.TempsPrecedent;
    if (e.TempsCourant < lecturePrecedente) {
        // Midnight: the time of day went back; start the sweep again rather than run backwards.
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
    // A trigger found ahead of the clock leaves the elapsed time negative until the clock reaches it.
    // Each refresh sweeps the stretch from the clock over one clock step; only its part from the
    // trigger on is drawn, and nothing while that part is empty.
    double s = e.TempsEcoule, debut = e.TempsCourant, duree = d;
    if (s < 0) {
        duree = s + (e.TempsCourant - lecturePrecedente);
        debut -= s;
        s = 0;
    }
    e.AttenteDeclenchement = e.TempsEcoule < 0 && duree <= 0;
    if (e.AttenteDeclenchement) return;
    const double pas = 0.01 * duree;
    for (auto& x : e.PositionsX) {
        x = Nint(e.EcranW * s / e.DureeBalayage);
        s += pas;
    }
    EchantillonnerVoies(e, debut, pas, NbPositionsLentes);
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
    e.LectureHorloge = 0;
    e.RelancerBalayageFlag = true;
}

} // namespace ulka
