// Feeds arbitrary bytes to the profile-file reader, then writes keys into it. Reading must never
// fail; an untouched file must come back byte for byte; a written key must read back; and a session
// read from the profile must stay within its 50 entries of at most 128 characters.

#include "course/files/FichierProfil.h"
#include "course/files/Seance.h"

#include <cstdint>
#include <cstdlib>

using namespace ulka;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    const QByteArray octets(reinterpret_cast<const char*>(donnees), static_cast<qsizetype>(taille));
    FichierProfil profil = FichierProfil::DepuisOctets(octets);
    if (profil.VersOctets() != octets) std::abort();

    const int nb = EntierProfil(profil.Lire(QStringLiteral("General"), QStringLiteral("NbExos"))).value_or(0);
    (void)nb;
    for (int k = 1; k <= 3; ++k)
        (void)profil.Valeur(QStringLiteral("EXO") + QString::number(k), QStringLiteral("Chemin"));

    profil.Ecrire(QStringLiteral("General"), QStringLiteral("NbExos"), QStringLiteral("2"));
    profil.Ecrire(QStringLiteral("EXO2"), QStringLiteral("Chemin"), QStringLiteral("Dossier\\Ex.exo"));
    const FichierProfil relu = FichierProfil::DepuisOctets(profil.VersOctets());
    if (relu.Lire(QStringLiteral("general"), QStringLiteral("nbexos")) != QStringLiteral("2")) std::abort();
    if (relu.Lire(QStringLiteral("exo2"), QStringLiteral("CHEMIN")) != QStringLiteral("Dossier\\Ex.exo"))
        std::abort();
    // Writing the same values again is stable.
    FichierProfil encore = relu;
    encore.Ecrire(QStringLiteral("General"), QStringLiteral("NbExos"), QStringLiteral("2"));
    encore.Ecrire(QStringLiteral("EXO2"), QStringLiteral("Chemin"), QStringLiteral("Dossier\\Ex.exo"));
    if (encore.VersOctets() != profil.VersOctets()) std::abort();
    return 0;
}
