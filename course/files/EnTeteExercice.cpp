/*
 * Reads the statement and five connection bytes from fixed offsets of an exercise file, without
 * reading the rest; nothing is returned unless every asked part is read.
 */
#include "EnTeteExercice.h"

#include "EcritureFichier.h"
#include "FichierExercice.h"
#include "ImageBinaire.h"

#include <QFile>

#include <algorithm>

namespace ulka {

namespace {

constexpr qsizetype PositionCompte = 12;     // after "EXO ", the size and "TEXT"
constexpr qsizetype PositionConnexions = 95; // + L: after the statement, "VERR", "POSI" and "ACCE"

// Reads exactly n bytes at pos; a failed seek or a short read gives false.
bool Lire(QFile& f, qsizetype pos, qsizetype n, QByteArray& octets) {
    if (!f.seek(pos)) return false;
    octets = f.read(n);
    return octets.size() == n;
}

} // namespace

Resultat LireEnTeteExercice(const QString& chemin, bool avecEnonce, bool avecConnexions,
                            EnTeteExercice& entete) {
    if (!FichierExiste(chemin)) return Resultat::FichierAbsent();
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly))
        return Resultat::Echec(QStringLiteral("Impossible de lire l'exercice.") + LigneChemin(chemin));
    const auto refus = Resultat::Echec(QStringLiteral("Le fichier d'exercice est incomplet ou endommagé.") +
                                       LigneChemin(chemin));
    QByteArray octets;
    if (!Lire(f, PositionCompte, 2, octets)) return refus;
    LectureImage lu(octets);
    // The statement length L is a signed 16-bit count at 12; a negative value is taken as 0.
    const qsizetype l = std::max<std::int32_t>(lu.I16(), 0);
    // For L = 30 the statement is bytes 14 to 43 and the connection bytes 125 to 129; the file
    // must hold them and the fixed part.
    if (f.size() < l + TailleFixeExercice) return refus;
    EnTeteExercice lue;
    if (avecEnonce) {
        if (!Lire(f, PositionCompte + 2, l, octets)) return refus;
        lue.enonce = DecoderEnonce(octets);
    }
    if (avecConnexions) {
        if (!Lire(f, PositionConnexions + l, 5, octets)) return refus;
        const auto* p = reinterpret_cast<const unsigned char*>(octets.constData());
        // Five bytes in the order of these fields; the last is a flag, true for any nonzero byte.
        lue.SauveVoieA = p[0];
        lue.SauveVoieB = p[1];
        lue.SauveMontage = p[2];
        lue.EtatVoltmetre = p[3];
        lue.ChronoFlag = p[4] != 0;
    }
    // entete is replaced only on success; a refusal leaves it as it was.
    entete = std::move(lue);
    return Resultat::Reussi();
}

} // namespace ulka
