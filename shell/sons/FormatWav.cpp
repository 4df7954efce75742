/*
 * Reads a RIFF/WAVE file held in memory into a SonDecode. It walks the chunks after the 12-byte
 * header, takes the format fields from "fmt " and the samples from "data", and stops at the data
 * chunk. It then rejects anything but PCM with 8 or 16 bits, 1 to 8 channels and 1000 to 192000
 * Hz.
 */
#include "shell/sons/FormatWav.h"

namespace ulka {

namespace {

quint32 Lit32(const QByteArray& o, qsizetype pos) {
    const auto* p = reinterpret_cast<const unsigned char*>(o.constData() + pos);
    // Little-endian; the caller must make sure four bytes follow pos.
    return quint32(p[0]) | (quint32(p[1]) << 8) | (quint32(p[2]) << 16) | (quint32(p[3]) << 24);
}

quint16 Lit16(const QByteArray& o, qsizetype pos) {
    const auto* p = reinterpret_cast<const unsigned char*>(o.constData() + pos);
    return quint16(p[0] | (p[1] << 8));
}

} // namespace

qint64 SonDecode::NombreTrames() const {
    const int parTrame = OctetsParTrame();
    return parTrame > 0 ? donnees.size() / parTrame : 0;
}

double SonDecode::Duree() const {
    return frequence > 0 ? double(NombreTrames()) / frequence : 0.0;
}

std::optional<SonDecode> DecoderWav(const QByteArray& fichier) {
    const qsizetype taille = fichier.size();
    if (taille < 12 || !fichier.startsWith("RIFF") || fichier.mid(8, 4) != "WAVE") return std::nullopt;

    SonDecode son;
    bool formatLu = false;
    bool donneesLues = false;
    qsizetype pos = 12;
    // A chunk header needs eight bytes, so a shorter tail ends the walk.
    while (pos + 8 <= taille && !donneesLues) {
        const QByteArray id = fichier.mid(pos, 4);
        const qint64 longueur = Lit32(fichier, pos + 4);
        const qsizetype debut = pos + 8;
        const qint64 disponible = taille - debut;
        if (id == "fmt ") {
            // The 16-byte minimum keeps every offset read below, up to the bits field at 14,
            // inside the file.
            if (longueur < 16 || longueur > disponible) return std::nullopt;
            son.formatAudio = Lit16(fichier, debut);
            son.canaux = Lit16(fichier, debut + 2);
            // The top bit is masked off so the rate stays a non-negative int.
            son.frequence = int(Lit32(fichier, debut + 4) & 0x7fffffff);
            son.bits = Lit16(fichier, debut + 14);
            formatLu = true;
        } else if (id == "data") {
            // A data chunk ahead of "fmt " makes the file unreadable.
            if (!formatLu) return std::nullopt;
            // Some writers leave a too-large length after a crash: keep what is really there.
            const qint64 utile = qMin(longueur, disponible);
            son.donnees = fichier.mid(debut, qsizetype(utile));
            donneesLues = true;
        }
        // Chunks are padded to an even length.
        pos = debut + qsizetype(qMin<qint64>(longueur + (longueur & 1), disponible));
        // A chunk that claims more than remains is the last one read.
        if (longueur > disponible) break;
    }
    if (!formatLu || !donneesLues) return std::nullopt;
    if (son.canaux < 1 || son.canaux > 8 || son.frequence < 1000 || son.frequence > 192000)
        return std::nullopt;
    if (son.bits != 8 && son.bits != 16) return std::nullopt;
    if (son.formatAudio != 1) return std::nullopt;
    const int parTrame = son.OctetsParTrame();
    // A trailing partial frame is dropped, so the data size is a whole number of OctetsParTrame
    // frames.
    son.donnees.truncate(son.donnees.size() - son.donnees.size() % parTrame);
    return son;
}

} // namespace ulka
