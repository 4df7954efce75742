// Feeds arbitrary bytes to the exercise decoder. A decoded bench must encode again, and that image
// must decode to the same bench and statement.

#include "course/files/FichierExercice.h"

#include <cstdint>
#include <cstdlib>

using namespace ulka;

namespace {

bool Memes(const Banc& a, const Banc& b) {
    return a.GbfA == b.GbfA && a.GbfB == b.GbfB && a.AlimA == b.AlimA && a.AlimB == b.AlimB &&
           a.Piles == b.Piles && a.Dynamo == b.Dynamo && a.Plaquette == b.Plaquette && a.Droits == b.Droits &&
           a.Positions == b.Positions && a.Connexion == b.Connexion &&
           a.Etat.ChoixCanal == b.Etat.ChoixCanal && a.Etat.SensAIndex == b.Etat.SensAIndex &&
           a.Etat.SensBIndex == b.Etat.SensBIndex && a.Etat.BDTIndex == b.Etat.BDTIndex &&
           a.Etat.DecalBPC == b.Etat.DecalBPC && a.Etat.IndexFocus == b.Etat.IndexFocus &&
           a.Etat.DephaseB == b.Etat.DephaseB;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    const QByteArray image(reinterpret_cast<const char*>(donnees), static_cast<qsizetype>(taille));
    Banc banc;
    QString enonce = QStringLiteral("avant");
    const Banc avant = banc;
    if (!DecoderExercice(image, banc, enonce)) {
        // A rejected image changes nothing.
        if (!Memes(banc, avant) || enonce != QStringLiteral("avant")) std::abort();
        return 0;
    }
    const QByteArray encore = EncoderExercice(banc, enonce);
    if (encore.isEmpty()) {
        // Only a statement whose lone line feeds grew into CR LF may no longer fit.
        if (EncoderEnonce(enonce).size() <= LongueurEnonceMax) std::abort();
        return 0;
    }
    Banc relu;
    QString enonceRelu;
    if (!DecoderExercice(encore, relu, enonceRelu)) std::abort();
    if (!Memes(banc, relu) || enonceRelu != enonce) std::abort();
    return 0;
}
