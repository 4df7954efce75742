/*
 * Turns the bench record into the voltmeter's reading, and a reading into the four-digit display.
 * MesureVoltmetre takes the measured channel's amplitude, DC component, wave type and frequency,
 * then returns the mean or an instantaneous value in DC mode, or an RMS value in AC mode.
 * DecouperLecture picks the unit and decimals from the reading's size and leaves the digits to
 * QuatreChiffres, which LireFrequence also uses.
 */
#include "LectureVoltmetre.h"

#include "engine/Arrondi.h"
#include "engine/Tension.h"

#include <algorithm>
#include <cstdlib>

namespace ulka {

namespace {

struct Voie {
    std::int32_t um, uc, type;
    double freq;
};

std::int32_t ValeurEfficace(const EtatBanc& e, const Voie& v, bool voieA) {
    using C = ConstantesVoltmetre;
    switch (v.type) {
    case WaveSinus:
    case WaveDynamo:
        return Nint(v.um * C::FacteurSinus);
    case WaveCarre:
        return v.um;
    case WaveTriangle:
        return Nint(v.um * C::FacteurTriangle);
    // Rectified waves read only on the channel the board puts them on (half-wave on B, full-wave
    // on A); the other channel gives 0.
    case WaveMonoAlternance:
        return voieA ? 0 : static_cast<std::int32_t>((std::int64_t{v.um} - e.SeuilDiode) / 2);
    case WaveDoubleAlternance:
        return voieA ? Sature32(std::int64_t{Nint(v.um * C::FacteurSinus)} - e.SeuilDiode) : 0;
    default:
        return 0;
    }
}

// Every field forced here is saved first and restored afterwards; any field added to the forced
// set must be saved and restored the same way.
std::int32_t ValeurInstantanee(EtatBanc& e, bool voieA) {
    // The input as the meter sees it, for this one computation; the record is put back as it was
    // (no copy: this runs on the refresh path, which allocates nothing).
    const std::int32_t couplA = e.CouplA, couplB = e.CouplB;
    const bool moinsYB = e.MoinsYBFlag, ajoutContinu = e.AjoutContinuFlag;
    e.CouplA = e.CouplB = CouplageDC;
    e.MoinsYBFlag = false;
    e.AjoutContinuFlag = true;
    const std::int32_t v = voieA ? TensionVoieA(e, e.TempsCourant) : TensionVoieB(e, e.TempsCourant);
    e.CouplA = couplA;
    e.CouplB = couplB;
    e.MoinsYBFlag = moinsYB;
    e.AjoutContinuFlag = ajoutContinu;
    return v;
}

} // namespace

std::int32_t MesureVoltmetre(EtatBanc& e, std::int32_t etatVoltmetre, bool modeContinu,
                             std::int32_t precedente) {
    using C = ConstantesVoltmetre;
    if (!e.OnFlag) return 0;
    if (etatVoltmetre != VoltmetreVoieA && etatVoltmetre != VoltmetreVoieB) return precedente;
    const bool voieA = etatVoltmetre == VoltmetreVoieA;
    const Voie v =
        voieA ? Voie{e.UmA, e.UmContA, e.TypeWaveA, e.FreqA} : Voie{e.UmB, e.UmContB, e.TypeWaveB, e.FreqB};
    if (modeContinu) {
        // Above 5 Hz, or with no alternating amplitude, the meter shows the DC component.
        if (v.freq > C::LimiteSuiviDC || v.um == 0) return v.uc;
        return ValeurInstantanee(e, voieA);
    }
    // Both band ends are excluded, so exactly 20 Hz or 500 Hz reads 0.
    if (!(v.freq > C::BandeACMin && v.freq < C::BandeACMax)) return 0;
    return ValeurEfficace(e, v, voieA);
}

std::array<int, 4> QuatreChiffres(double valeur, int decimales) {
    QString texte = QString::number(valeur, 'f', decimales).rightJustified(5, QLatin1Char(' '));
    texte.remove(QLatin1Char(' ')).remove(QLatin1Char('.')).remove(QLatin1Char('-'));
    // Example: 5.0 with 2 decimals is "5.00", padded to " 5.00", stripped to "500" and then padded
    // to "0500".
    while (texte.size() < 4)
        texte.prepend(QLatin1Char('0'));
    std::array<int, 4> chiffres{};
    for (int i = 0; i < 4; ++i)
        chiffres[static_cast<std::size_t>(i)] = std::max(0, texte.at(i).digitValue());
    return chiffres;
}

AffichageVoltmetre DecouperLecture(std::int32_t lecture) {
    AffichageVoltmetre a;
    a.negatif = lecture < 0;
    // Four digits show at most 999.9 V; beyond that the display stays at its top.
    const std::int64_t v = std::min<std::int64_t>(std::llabs(std::int64_t{lecture}), 999949999);
    struct Gamme {
        std::int64_t depuis;
        bool volts;
        int decimales;
    };
    static constexpr std::array<Gamme, 5> Gammes{{
        {20000000, true, 1},
        {2000000, true, 2},
        {200000, true, 3},
        {20000, false, 1},
        {0, false, 2},
    }};
    // The last range starts at 0, so the search always finds one. Example: 1234567 µV falls in the
    // third range and reads 1.235 V, with the point after the first digit.
    const Gamme& g =
        *std::find_if(Gammes.begin(), Gammes.end(), [v](const Gamme& g) { return v >= g.depuis; });
    a.unite = g.volts ? QStringLiteral(" V") : QStringLiteral("mV");
    a.point = 4 - g.decimales;
    a.chiffres = QuatreChiffres(static_cast<double>(v) * (g.volts ? 0.000001 : 0.001), g.decimales);
    return a;
}

} // namespace ulka
