/*
 * Derives the dynamo's wave from its speed and writes it into one channel.
 */
#include "ModeleDynamo.h"

#include <cmath>

namespace ulka {

double ModeleDynamo::Frequence() const {
    // Example: 1500 rpm is 25 turns a second, so 100 Hz and, through Amplitude, 5300000 µV.
    const double f = ulka::Borner(VitesseDynamo, 0, VitesseMax) * (1.0 / 60.0) * 4.0;
    return f == 0.0 ? FrequenceArret : f;
}

std::int32_t ModeleDynamo::Amplitude() const {
    return static_cast<std::int32_t>(std::lround(Frequence() * MicroVoltsParHertz));
}

void ModeleDynamo::EnvoieSignal(EtatBanc& e, std::int32_t voie) const {
    const double f = Frequence();
    const bool a = voie == 1;
    (a ? e.FreqA : e.FreqB) = f;
    (a ? e.PeriodeA : e.PeriodeB) = 1.0 / f;
    (a ? e.UmA : e.UmB) = Amplitude();
    (a ? e.TypeWaveA : e.TypeWaveB) = WaveDynamo;
}

} // namespace ulka
