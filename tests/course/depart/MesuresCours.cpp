/*
 * Measures the quantity an expected answer asks for, on a copy of the exercise's bench. Mesurer
 * applies the answer's settings, brings the bench up with MettreEnService, then reads the quantity
 * one of several ways. It samples the engine's channel voltage in time (Montees, PeriodeMesuree),
 * compares the pixels the engine paints with the bare graticule (Dessiner, Volts), steps the
 * engine's sweep, or asks the voltmeter model. Every reading starts at the fixed instant Instant,
 * so each run sees the same phase of every signal. Each result carries the tolerance that kind of
 * reading allows.
 */
#include "MesuresCours.h"

#include "engine/Balayage.h"
#include "engine/Couleurs.h"
#include "engine/Derives.h"
#include "engine/EcranOscillo.h"
#include "engine/Rafraichissement.h"
#include "engine/Tension.h"

#include "instruments/models/LectureVoltmetre.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace ulka::test {

namespace {

constexpr double Instant = 36000.0; // ten in the morning

// Clears the channel's amplitude, continuous part and waveform; used when the saved source is none
// of the handled kinds.
void Rien(EtatBanc& e, bool voieA) {
    (voieA ? e.UmA : e.UmB) = 0;
    (voieA ? e.UmContA : e.UmContB) = 0;
    (voieA ? e.TypeWaveA : e.TypeWaveB) = WaveAucune;
}

// Each source's model puts its signal on its channel, as its window does when shown.
void Source(Banc& b, std::int32_t source, bool voieA) {
    EtatBanc& e = b.Etat;
    // GBF and supply have one model per channel, while the batteries and dynamo take the channel
    // number 1 or 2 and have it recorded on the connection.
    const std::int32_t voie = voieA ? 1 : 2;
    switch (source) {
    case SourceGBF:
        (voieA ? b.GbfA : b.GbfB).EnvoieSignal(e, voieA);
        break;
    case SourceAlim:
        (voieA ? b.AlimA : b.AlimB).EnvoieSignal(e, voieA);
        break;
    case SourcePiles:
        b.Connexion.PilesVoie = voie;
        b.Piles.EnvoieSignal(e, voie);
        break;
    case SourceDynamo:
        b.Connexion.DynamoVoie = voie;
        b.Dynamo.EnvoieSignal(e, voie);
        break;
    default:
        Rien(e, voieA);
        break;
    }
}

// Vertical extent of the painted pixels; haut is the smallest row, so it is the highest voltage on
// screen.
struct Trace {
    int haut = 0, bas = 0; // rows of the highest and lowest painted pixel
    double gauche = 0;     // mean row of the leftmost painted column
    // Stays true when no pixel inside the border differs from the graticule.
    bool vide = true;
};

// The trace of one channel alone, drawn by the engine on the screen of the bench's size.
Trace Dessiner(EtatBanc e, bool voieA) {
    // The copy of the state is changed here, so the caller's bench keeps its channel choice and
    // time.
    e.ChoixCanal = voieA ? CanalYA : CanalYB;
    // Derived values depend on the channel choice, so they are recomputed after it changes.
    CalculerTousDerives(e);
    EcranOscillo ecran;
    ecran.CreerBitmaps();
    ecran.DessinerGraticule(e);
    // Starts one 41 ms refresh before Instant, so the single draw call covers one refresh ending
    // there.
    e.TempsCourant = Instant - 0.041;
    CalculerEtDessiner(e, ecran, Instant);
    const QImage& im = ecran.BitmapEcran();
    const QImage& fond = ecran.BitmapGraticule();
    Trace t;
    // Start values that any painted row replaces: haut at the height, bas at -1.
    t.haut = im.height();
    t.bas = -1;
    int colonneGauche = -1, somme = 0, nb = 0;
    // Skips the one-pixel border on every side; x is the outer loop, so the first painted pixel
    // found lies in the leftmost painted column.
    for (int x = 1; x + 1 < im.width(); ++x)
        for (int y = 1; y + 1 < im.height(); ++y) {
            if (im.pixel(x, y) == fond.pixel(x, y)) continue;
            t.vide = false;
            t.haut = std::min(t.haut, y);
            t.bas = std::max(t.bas, y);
            if (colonneGauche < 0) colonneGauche = x;
            // Sums every painted row of that column, e.g. rows 100, 101 and 102 give gauche = 101.
            if (x == colonneGauche) somme += y, ++nb;
        }
    // An empty trace gives row 0.
    t.gauche = nb ? static_cast<double>(somme) / nb : 0.0;
    return t;
}

// Volts of a screen row for a channel: the trace is drawn at its zero line minus the voltage in pixels.
double Volts(const EtatBanc& e, bool voieA, double rangee) {
    const int decal = voieA ? e.DecalAPC : e.DecalBPC;
    // Zero line in whole rows, the offset counting in thousandths: DemiH = 200 and offset 250 give
    // 200*750/1000 = 150; the 64-bit product avoids int overflow.
    const double zero = static_cast<int>(std::int64_t{e.DemiH} * (1000 - decal) / 1000);
    // Rows grow downward, so a row above the zero line gives a positive voltage.
    return (zero - rangee) * (voieA ? e.MicroVoltsPixelA : e.MicroVoltsPixelB) * 1e-6;
}

// Instants where the voltage rises through the middle of its swing, located to within one step of
// duree/200000 from t0.
std::vector<double> Montees(const EtatBanc& e, bool voieA, double t0, double duree) {
    const int n = 200000;
    const double pas = duree / n;
    auto v = [&](double t) { return static_cast<double>(voieA ? TensionVoieA(e, t) : TensionVoieB(e, t)); };
    // First pass: highest and lowest of the 200001 samples.
    double haut = -1e300, bas = 1e300;
    for (int i = 0; i <= n; ++i) {
        const double u = v(t0 + i * pas);
        haut = std::max(haut, u);
        bas = std::min(bas, u);
    }
    std::vector<double> instants;
    // A swing under 1 in the engine's voltage unit is taken as constant and gives no crossing.
    if (haut - bas < 1.0) return instants;
    const double milieu = (haut + bas) / 2;
    double prec = v(t0);
    for (int i = 1; i <= n; ++i) {
        const double t = t0 + i * pas, u = v(t);
        // A sine between -2 and 2 has milieu 0 and yields one entry per upward zero crossing.
        if (prec < milieu && u >= milieu) instants.push_back(t);
        prec = u;
    }
    return instants;
}

double Echelle(const EtatBanc& e, bool voieA) {
    const double f = voieA ? e.FreqA : e.FreqB;
    // E.g. 1000 Hz gives a 6 ms window, a sampling step of 30 ns.
    return f > 0 ? 6.0 / f : 1.0; // several periods of the channel's fundamental
}

} // namespace

double PeriodeMesuree(const EtatBanc& e, bool voieA) {
    const auto m = Montees(e, voieA, Instant, Echelle(e, voieA));
    if (m.size() < 2) return 0.0;
    // Mean spacing of the first and last crossings: 0.1, 1.1 and 2.1 ms give (2.1 - 0.1) / 2 = 1
    // ms; fewer than two crossings give 0.
    return (m.back() - m.front()) / static_cast<double>(m.size() - 1);
}

void MettreEnService(Banc& b) {
    EtatBanc& e = b.Etat;
    e.OnFlag = true;
    AppliquerDimensionIndex(e);
    CalculerTousDerives(e);
    CalculerCouleurs(e);
    // The sweep-restart flag is cleared once the derived values and colours are computed.
    e.RelancerBalayageFlag = false;
    const Connexions& c = b.Connexion;
    // A saved circuit takes over both channels; Calcule gets true only for the simple circuit,
    // otherwise each channel gets its own saved source.
    if (c.SauveMontage != MontageAucun) {
        b.Plaquette.Calcule(e, c.SauveMontage == MontageSimple);
    } else {
        Source(b, c.SauveVoieA, true);
        Source(b, c.SauveVoieB, false);
    }
}

std::optional<Mesure> Mesurer(const Banc& exercice, const ReponseAttendue& r, QString& pourquoiPas) {
    // Works on a copy, so the exercise's bench is never changed.
    Banc b = exercice;
    for (const QString& a : r.avec) {
        // Each setting reads "name = value"; without '=' indexOf gives -1, and left(-1) and mid(0)
        // both return the whole string.
        const qsizetype egal = a.indexOf(QLatin1Char('='));
        // The first refused setting ends the measurement with its reason in pourquoiPas.
        if (!AppliquerReglage(b, a.left(egal).trimmed(), a.mid(egal + 1).trimmed(), pourquoiPas, true))
            return std::nullopt;
    }
    MettreEnService(b);
    EtatBanc& e = b.Etat;
    // Channel 1 is A; any other number reads channel B.
    const bool a = r.voie == 1;
    const double pixel = (a ? e.MicroVoltsPixelA : e.MicroVoltsPixelB) * 1e-6; // volts
    const double division = (a ? e.MicroVoltsDivA : e.MicroVoltsDivB) * 1e-6;
    // Two pixels plus 2 % of the expected value: 0.01 V per pixel and 3 V expected give 0.02 +
    // 0.06 = 0.08 V.
    auto ecran = [&](double v) { return Mesure{v, 2 * pixel + 0.02 * std::fabs(r.valeur)}; };
    auto relative = [&](double v, double part) { return Mesure{v, part * std::fabs(r.valeur)}; };
    switch (r.grandeur) {
    case Grandeur::Periode:
        return relative(PeriodeMesuree(e, a), 0.01);
    case Grandeur::Frequence: {
        const double t = PeriodeMesuree(e, a);
        return relative(t > 0 ? 1.0 / t : 0.0, 0.01);
    }
    case Grandeur::PeriodeDivisions:
        // Seconds divided by the time base's seconds per division.
        return relative(PeriodeMesuree(e, a) / e.SecParDiv, 0.01);
    case Grandeur::Crete:
        return ecran(Volts(e, a, Dessiner(e, a).haut));
    case Grandeur::Minimum:
        return ecran(Volts(e, a, Dessiner(e, a).bas));
    case Grandeur::CreteACrete: {
        const Trace t = Dessiner(e, a);
        // Row span times volts per pixel; the zero line and offset play no part.
        return ecran((t.bas - t.haut) * pixel);
    }
    case Grandeur::Milieu:
    case Grandeur::Niveau: {
        const Trace t = Dessiner(e, a);
        // Middle of the top and bottom rows, e.g. rows 80 and 120 read the voltage of row 100.
        return ecran(Volts(e, a, (t.haut + t.bas) / 2.0));
    }
    case Grandeur::Hauteur: {
        const Trace t = Dessiner(e, a);
        // Volts per division, with the two-pixel allowance also in divisions.
        return Mesure{Volts(e, a, (t.haut + t.bas) / 2.0) / division,
                      2 * pixel / division + 0.02 * std::fabs(r.valeur)};
    }
    case Grandeur::Depart:
        // Voltage where the trace begins, from the mean row of its leftmost column.
        return ecran(Volts(e, a, Dessiner(e, a).gauche));
    case Grandeur::Dephasage:
    case Grandeur::DecalageTemporel: {
        // Both channels are sampled over channel A's window, so B's crossings cover the same span
        // as A's.
        const double t = PeriodeMesuree(e, true);
        const auto ma = Montees(e, true, Instant, Echelle(e, true));
        const auto mb = Montees(e, false, Instant, Echelle(e, true));
        if (t <= 0 || ma.size() < 3 || mb.empty()) return Mesure{0, 0};
        // A's second crossing is the reference, so a crossing of B up to about one period earlier
        // still lies in the window; tb is B's crossing closest to it.
        const double ta = ma[1];
        const double tb = *std::min_element(
            mb.begin(), mb.end(), [ta](double x, double y) { return std::fabs(x - ta) < std::fabs(y - ta); });
        const double avance = ta - tb; // B reaches the level earlier: ahead
        if (r.grandeur == Grandeur::DecalageTemporel) return relative(avance, 0.02);
        // Degrees with a fixed 2° tolerance: T = 1 ms and B 0.25 ms ahead give 360*0.25/1 = 90°.
        return Mesure{360.0 * avance / t, 2.0};
    }
    case Grandeur::RapportFrequences: {
        const double ta = PeriodeMesuree(e, true), tb = PeriodeMesuree(e, false);
        // E.g. TA = 2 ms and TB = 1 ms give 2; a constant B gives 0.
        return relative(tb > 0 ? ta / tb : 0.0, 0.01);
    }
    case Grandeur::DureeBalayage: {
        // Refreshes 41 ms apart, as the window's timer runs them, timed from one start of the spot
        // on the left edge to the next.
        if (!e.BalayageLentFlag) return Mesure{0, 0};
        constexpr double Tic = 0.041;
        std::vector<double> departs;
        e.TempsCourant = Instant;
        // Steps at most 1999 ticks and stops at the second tick where the elapsed sweep time is
        // back to zero.
        for (int k = 1; k < 2000 && departs.size() < 2; ++k) {
            EtapeMoteur(e, Instant + Tic * k);
            if (e.TempsEcoule == 0.0) departs.push_back(Instant + Tic * k);
        }
        if (departs.size() < 2) return Mesure{0, 0};
        // Resolution is one tick, so the tolerance is a tick plus 0.5 %.
        return Mesure{departs[1] - departs[0], Tic + 0.005 * std::fabs(r.valeur)};
    }
    case Grandeur::DivisionsHorizontales:
    case Grandeur::DivisionsVerticales: {
        // Counts grid lines in the graticule colour along row 1 or column 1, border pixels
        // excluded; 9 lines make 10 divisions, an exact count.
        EcranOscillo ecranVide;
        ecranVide.CreerBitmaps();
        ecranVide.DessinerGraticule(e);
        const QImage& g = ecranVide.BitmapGraticule();
        const QRgb gris = VersQRgb(e.GColor);
        int lignes = 0;
        const bool h = r.grandeur == Grandeur::DivisionsHorizontales;
        for (int k = 1; k + 1 < (h ? g.width() : g.height()); ++k)
            if ((h ? g.pixel(k, 1) : g.pixel(1, k)) == gris) ++lignes;
        return Mesure{lignes + 1.0, 0.0};
    }
    case Grandeur::VoltmetreContinu:
    case Grandeur::VoltmetreAlternatif:
        // The reading is in microvolts; the tolerance is at least 0.01, else 0.5 % of the expected
        // value.
        e.TempsCourant = Instant;
        return Mesure{MesureVoltmetre(e, r.voie, r.grandeur == Grandeur::VoltmetreContinu, 0) * 1e-6,
                      std::max(0.01, 0.005 * std::fabs(r.valeur))};
    }
    // A quantity kind the switch does not handle gives nothing, with pourquoiPas left as it was.
    return std::nullopt;
}

} // namespace ulka::test
