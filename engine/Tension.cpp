#include "Tension.h"

#include "Arrondi.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace ulka {

namespace {

constexpr double DeuxPi = 2.0 * std::numbers::pi;

// sin(2 pi cycles + phase). The whole turns are taken off first: the time of day makes 2 pi F t large
// (about 2e8 rad at 1 kHz in the morning), where the library's sine takes a slow reduction path; the
// product F t carries the same rounding either way.
double SinTours(double cycles, double phase = 0.0) {
    return std::sin(DeuxPi * Frac(cycles) + phase);
}

std::int32_t Carre(std::int32_t um, double f) {
    return f > 0.5 ? -um : um;
}

std::int32_t Triangle(std::int32_t um, double f) {
    const std::int64_t quatreUm = 4 * static_cast<std::int64_t>(um);
    if (f < 0.25) return Nint(quatreUm * f);
    if (f < 0.75) return Sature32(static_cast<std::int64_t>(Nint(-quatreUm * f)) + 2 * std::int64_t{um});
    return Sature32(static_cast<std::int64_t>(Nint(quatreUm * f)) - quatreUm);
}

// Fundamental plus a tenth of the fifth harmonic, given the sines of both.
std::int32_t Dynamo(std::int32_t um, double s1, double s5) {
    return Nint((s1 + 0.1 * s5) * um);
}

// Rectified wave: the diode threshold is taken off, then the mean value, so that the wave stands on 0 V
// and the DC coupling adds the mean back. Never decreasing in v, so it maps extremes onto extremes.
std::int32_t Redressee(std::int32_t v, std::int32_t seuil, std::int32_t uc) {
    const std::int64_t apresSeuil = v >= seuil ? std::int64_t{v} - seuil : 0;
    return Sature32(apresSeuil - uc);
}

struct Voie {
    std::int32_t um, uc;
    double freq, periode;
    std::int32_t type, couplage;
    bool voieA;
    double dephase; // channel B's sine only
    bool inverse;
};

Voie VoieDe(const EtatBanc& e, bool voieA) {
    if (voieA) return {e.UmA, e.UmContA, e.FreqA, e.PeriodeA, e.TypeWaveA, e.CouplA, true, 0.0, false};
    return {e.UmB, e.UmContB, e.FreqB, e.PeriodeB, e.TypeWaveB, e.CouplB, false, e.DephaseB, e.MoinsYBFlag};
}

// The sine a rectified wave starts from, before the diodes (no phase: the board's own mains); the
// full-wave board turns its lower half up.
std::int32_t SinusRedresse(const Voie& v, double t) {
    const double s = SinTours(v.freq * t) * v.um;
    return v.type == WaveDoubleAlternance ? Nint(std::fabs(s)) : Nint(s);
}

bool Redresse(const Voie& v) {
    return (v.type == WaveDoubleAlternance && v.voieA) || (v.type == WaveMonoAlternance && !v.voieA);
}

// The wave alone, before the DC component and the inversion.
std::int32_t Onde(const EtatBanc& e, const Voie& v, double t) {
    switch (v.type) {
    case WaveSinus:
        return Nint(SinTours(v.freq * t, v.dephase) * v.um);
    case WaveCarre:
        return Carre(v.um, Frac(t / v.periode));
    case WaveTriangle:
        return Triangle(v.um, Frac(t / v.periode));
    case WaveDynamo:
        return Dynamo(v.um, SinTours(v.freq * t), SinTours(5.0 * v.freq * t));
    default:
        return Redresse(v) ? Redressee(SinusRedresse(v, t), e.SeuilDiode, v.uc) : 0;
    }
}

// The DC component (DC coupling, outside a trigger search), then channel B's inversion.
std::int32_t Sortie(const EtatBanc& e, const Voie& v, std::int32_t u) {
    if (e.AjoutContinuFlag && v.couplage == CouplageDC) u = Sature32(std::int64_t{u} + v.uc);
    if (!v.inverse) return u;
    return u == std::numeric_limits<std::int32_t>::min() ? std::numeric_limits<std::int32_t>::max() : -u;
}

std::int32_t Tension(const EtatBanc& e, const Voie& v, double t) {
    if (v.couplage == CouplageGND) return 0;
    return Sortie(e, v, Onde(e, v, t));
}

// Cycles from c1 until phase `phase` (a fraction of a cycle) next comes round, in (0, 1].
double Ecart(double c1, double phase) {
    double ecart = phase - (c1 - std::floor(c1));
    if (ecart <= 0) ecart += 1.0;
    return ecart;
}

// Whether phase `phase` comes round strictly between cycle counts c1 and c2.
bool Passe(double c1, double c2, double phase) {
    if (!(c2 > c1)) return false;
    return c2 - c1 >= 1.0 || Ecart(c1, phase) < c2 - c1;
}

double Phase(double x) {
    return x - std::floor(x);
}

Plage Interieurs(const EtatBanc& e, const Voie& v, double t1, double t2) {
    Plage p;
    if (v.couplage == CouplageGND) return p;
    const double c1 = v.freq * t1, c2 = v.freq * t2;       // sine-based waves count F t
    const double p1 = t1 / v.periode, p2 = t2 / v.periode; // square and triangle count t / P
    switch (v.type) {
    case WaveSinus: {
        const double decal = v.dephase / DeuxPi; // crest where Frac(F t) + decal is a quarter turn
        if (Passe(c1, c2, Phase(0.25 - decal))) p.Inclure(Nint(1.0 * v.um));
        if (Passe(c1, c2, Phase(0.75 - decal))) p.Inclure(Nint(-1.0 * v.um));
        break;
    }
    case WaveCarre:
        if (Passe(p1, p2, 0.0) || Passe(p1, p2, 0.5)) { // a jump inside: both levels are reached
            p.Inclure(Carre(v.um, 0.25));
            p.Inclure(Carre(v.um, 0.75));
        }
        break;
    case WaveTriangle:
        if (Passe(p1, p2, 0.25)) p.Inclure(Triangle(v.um, 0.25));
        if (Passe(p1, p2, 0.75)) p.Inclure(Triangle(v.um, 0.75));
        break;
    case WaveDynamo:
        // sin x + 0.1 sin 5x has its only turning points where cos x = 0: its derivative is
        // cos x (8 cos^4 x - 10 cos^2 x + 3.5), whose second factor never vanishes.
        if (Passe(c1, c2, 0.25)) p.Inclure(Dynamo(v.um, 1.0, 1.0));
        if (Passe(c1, c2, 0.75)) p.Inclure(Dynamo(v.um, -1.0, -1.0));
        break;
    default:
        if (!Redresse(v)) break;
        // Crests and troughs of the sine before the diodes, through the (never decreasing) rectification.
        if (v.type == WaveDoubleAlternance) {
            const std::int32_t crete = Redressee(Nint(std::fabs(1.0 * v.um)), e.SeuilDiode, v.uc);
            if (Passe(c1, c2, 0.25) || Passe(c1, c2, 0.75)) p.Inclure(crete);
            if (Passe(c1, c2, 0.0) || Passe(c1, c2, 0.5)) p.Inclure(Redressee(0, e.SeuilDiode, v.uc));
        } else {
            if (Passe(c1, c2, 0.25)) p.Inclure(Redressee(Nint(1.0 * v.um), e.SeuilDiode, v.uc));
            if (Passe(c1, c2, 0.75)) p.Inclure(Redressee(Nint(-1.0 * v.um), e.SeuilDiode, v.uc));
        }
        break;
    }
    if (p.min > p.max) return p;
    const std::int32_t a = Sortie(e, v, p.min), b = Sortie(e, v, p.max);
    return {std::min(a, b), std::max(a, b)};
}

bool Alternative(const Voie& v) {
    if (v.couplage == CouplageGND || v.um == 0) return false;
    switch (v.type) {
    case WaveSinus:
    case WaveCarre:
    case WaveTriangle:
    case WaveDynamo:
        return true;
    default:
        return Redresse(v);
    }
}

} // namespace

bool SommeSinusoidale(const EtatBanc& e) {
    return e.TypeWaveA == WaveSinus && e.TypeWaveB == WaveSinus && e.FreqA == e.FreqB &&
           Alternative(VoieDe(e, true)) && Alternative(VoieDe(e, false));
}

InstantsSomme InstantsExtremesSomme(const EtatBanc& e, double t1, double t2) {
    // a sin x + b sin(x + phi) = R sin(x + psi): the crest where x + psi is a quarter turn.
    const double a = e.UmA / e.MicroVoltsPixelA;
    const double b = (e.MoinsYBFlag ? -1.0 : 1.0) * e.UmB / e.MicroVoltsPixelB;
    const double psi = std::atan2(b * std::sin(e.DephaseB), a + b * std::cos(e.DephaseB));
    const double c1 = e.FreqA * t1, c2 = e.FreqA * t2;
    auto instant = [&](double phase) {
        return Passe(c1, c2, phase) ? t1 + Ecart(c1, phase) / e.FreqA
                                    : std::numeric_limits<double>::quiet_NaN();
    };
    return {instant(Phase(0.25 - psi / DeuxPi)), instant(Phase(0.75 - psi / DeuxPi))};
}

std::int32_t TensionVoieA(const EtatBanc& e, double t) {
    return Tension(e, VoieDe(e, true), t);
}

std::int32_t TensionVoieB(const EtatBanc& e, double t) {
    return Tension(e, VoieDe(e, false), t);
}

Plage ExtremesInterieursA(const EtatBanc& e, double t1, double t2) {
    return Interieurs(e, VoieDe(e, true), t1, t2);
}

Plage ExtremesInterieursB(const EtatBanc& e, double t1, double t2) {
    return Interieurs(e, VoieDe(e, false), t1, t2);
}

bool VoieAlternativeA(const EtatBanc& e) {
    return Alternative(VoieDe(e, true));
}

bool VoieAlternativeB(const EtatBanc& e) {
    return Alternative(VoieDe(e, false));
}

} // namespace ulka
