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

std::int32_t Carre(std::int32_t um, double t, double periode) {
    return Frac(t / periode) > 0.5 ? -um : um;
}

std::int32_t Triangle(std::int32_t um, double t, double periode) {
    const double f = Frac(t / periode);
    const std::int64_t quatreUm = 4 * static_cast<std::int64_t>(um);
    if (f < 0.25) return Nint(quatreUm * f);
    if (f < 0.75) return Sature32(static_cast<std::int64_t>(Nint(-quatreUm * f)) + 2 * std::int64_t{um});
    return Sature32(static_cast<std::int64_t>(Nint(quatreUm * f)) - quatreUm);
}

std::int32_t Dynamo(std::int32_t um, double freq, double t) {
    return Nint((SinTours(freq * t) + 0.1 * SinTours(5.0 * freq * t)) * um);
}

// Rectified wave: the diode threshold is taken off, then the mean value, so that the wave stands on 0 V
// and the DC coupling adds the mean back.
std::int32_t Redressee(std::int32_t v, std::int32_t seuil, std::int32_t uc) {
    const std::int64_t apresSeuil = v >= seuil ? std::int64_t{v} - seuil : 0;
    return Sature32(apresSeuil - uc);
}

struct Voie {
    std::int32_t um, uc;
    double freq, periode;
    std::int32_t type, couplage;
};

// The wave and DC steps common to both channels; `specifique` gives the channel's own part (sine,
// rectified waves).
template <typename FormeSpecifique>
std::int32_t Tension(const EtatBanc& e, const Voie& v, double t, FormeSpecifique specifique) {
    std::int32_t u = 0;
    switch (v.type) {
    case WaveCarre:
        u = Carre(v.um, t, v.periode);
        break;
    case WaveTriangle:
        u = Triangle(v.um, t, v.periode);
        break;
    case WaveDynamo:
        u = Dynamo(v.um, v.freq, t);
        break;
    case WaveAucune:
        u = 0;
        break;
    default:
        u = specifique();
        break;
    }
    if (e.AjoutContinuFlag && v.couplage == CouplageDC) u = Sature32(std::int64_t{u} + v.uc);
    return u;
}

} // namespace

std::int32_t TensionVoieA(const EtatBanc& e, double t) {
    if (e.CouplA == CouplageGND) return 0;
    const Voie v{e.UmA, e.UmContA, e.FreqA, e.PeriodeA, e.TypeWaveA, e.CouplA};
    return Tension(e, v, t, [&]() -> std::int32_t {
        if (v.type == WaveSinus) return Nint(SinTours(v.freq * t) * v.um);
        if (v.type == WaveDoubleAlternance)
            return Redressee(Nint(std::fabs(SinTours(v.freq * t) * v.um)), e.SeuilDiode, v.uc);
        return 0; // half-wave belongs to channel B
    });
}

std::int32_t TensionVoieB(const EtatBanc& e, double t) {
    if (e.CouplB == CouplageGND) return 0;
    const Voie v{e.UmB, e.UmContB, e.FreqB, e.PeriodeB, e.TypeWaveB, e.CouplB};
    const std::int32_t u = Tension(e, v, t, [&]() -> std::int32_t {
        if (v.type == WaveSinus) return Nint(SinTours(v.freq * t, e.DephaseB) * v.um);
        if (v.type == WaveMonoAlternance)
            return Redressee(Nint(SinTours(v.freq * t) * v.um), e.SeuilDiode, v.uc);
        return 0; // full-wave belongs to channel A
    });
    if (!e.MoinsYBFlag) return u;
    return u == std::numeric_limits<std::int32_t>::min() ? std::numeric_limits<std::int32_t>::max() : -u;
}

} // namespace ulka
