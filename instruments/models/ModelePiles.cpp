/*
 * Looks up the battery voltage and puts it on a channel as DC only.
 */
#include "ModelePiles.h"

namespace ulka {

std::int32_t ModelePiles::Tension() const {
    const auto m = static_cast<std::size_t>(ulka::Borner(PileModele, 0, NbModeles - 1));
    const auto s = static_cast<std::size_t>(ulka::Borner(PileEtat, 0, NbEtats - 1));
    // Example: model 2, state 1, reversed gives -9000000 µV.
    const std::int32_t v = Tensions[m][s];
    return PileInverse ? -v : v;
}

void ModelePiles::EnvoieSignal(EtatBanc& e, std::int32_t voie) const {
    const bool a = voie == 1;
    (a ? e.TypeWaveA : e.TypeWaveB) = WaveAucune;
    (a ? e.UmContA : e.UmContB) = Tension();
}

} // namespace ulka
