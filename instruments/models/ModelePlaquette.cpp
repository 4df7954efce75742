/*
 * Turns the board's settings and probe positions into channel descriptions. Calcule clears both DC
 * components and wave types and sets the threshold, then fills the channels from the probes. It
 * reads the probes as they stand, so the PoserSonde calls must come before it.
 */
#include "ModelePlaquette.h"

namespace ulka {

std::int32_t ModelePlaquette::TensionCrete() const {
    const auto i = ulka::Borner(TensionIndex, 0, static_cast<std::int32_t>(TensionsCrete.size()) - 1);
    return TensionsCrete[static_cast<std::size_t>(i)];
}

void ModelePlaquette::PoserSondeTransfo(bool posee, bool simpleAlternance) {
    SondeTransfo = posee;
    if (!simpleAlternance && posee) SondeResistance = false;
}

void ModelePlaquette::PoserSondeResistance(bool posee, bool simpleAlternance) {
    SondeResistance = posee;
    if (!simpleAlternance && posee) SondeTransfo = false;
}

namespace {

// Gives a channel the secondary's peak at mains frequency.
void Secteur(std::int32_t& um, double& freq, double& periode, std::int32_t crete) {
    um = crete;
    freq = ModelePlaquette::FrequenceSecteur;
    periode = 1.0 / ModelePlaquette::FrequenceSecteur;
}

} // namespace

void ModelePlaquette::Calcule(EtatBanc& e, bool simpleAlternance) const {
    const std::int32_t vc = TensionCrete();
    e.UmContA = 0;
    e.UmContB = 0;
    e.SeuilDiode = SeuilDiode();
    if (simpleAlternance) {
        // Channel A on the transformer, channel B on the resistor.
        e.TypeWaveA = WaveAucune;
        if (SondeTransfo) {
            e.TypeWaveA = WaveSinus;
            Secteur(e.UmA, e.FreqA, e.PeriodeA, vc);
        }
        e.TypeWaveB = WaveAucune;
        if (SondeResistance && CondoFlag) {
            e.UmContB = vc - e.SeuilDiode; // ideal smoothing: the peak, no ripple
        } else if (SondeResistance) {
            e.TypeWaveB = WaveMonoAlternance;
            Secteur(e.UmB, e.FreqB, e.PeriodeB, vc);
            // Example: index 0 gives 8485000 × 31 / 100 = 2630350 µV; the largest product,
            // 33941000 × 63, still fits in 32 bits.
            e.UmContB = e.UmB * MoyenneSimple / 100;
        }
        return;
    }
    // Full-wave: both probes are channel A.
    e.TypeWaveA = WaveAucune;
    e.TypeWaveB = WaveAucune;
    if (SondeTransfo) {
        e.TypeWaveA = WaveSinus;
        Secteur(e.UmA, e.FreqA, e.PeriodeA, vc);
    }
    // Checked after the transformer probe, so the resistor probe's wave replaces the transformer's
    // when both are on.
    if (SondeResistance && CondoFlag) {
        e.TypeWaveA = WaveAucune;
        e.UmContA = vc - e.SeuilDiode;
    } else if (SondeResistance) {
        e.TypeWaveA = WaveDoubleAlternance;
        Secteur(e.UmA, e.FreqA, e.PeriodeA, vc);
        e.UmContA = e.UmA * MoyenneDouble / 100;
    }
}

// Leaves amplitudes, frequencies and the diode threshold as they were.
void RetirerPlaquette(EtatBanc& e) {
    e.TypeWaveA = WaveAucune;
    e.UmContA = 0;
    e.TypeWaveB = WaveAucune;
    e.UmContB = 0;
}

} // namespace ulka
