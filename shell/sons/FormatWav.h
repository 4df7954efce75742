#pragma once

#include <QByteArray>

#include <optional>

namespace ulka {

// What the player needs from a RIFF/WAVE file.
struct SonDecode {
    int formatAudio = 0; // 1 = uncompressed PCM
    int canaux = 0;
    int frequence = 0;  // samples per second
    int bits = 0;       // bits per sample
    QByteArray donnees; // the "data" chunk, cut to whole sample frames

    int OctetsParTrame() const { return canaux * ((bits + 7) / 8); }
    qint64 NombreTrames() const;
    double Duree() const; // seconds
};

// Reads a WAVE file held in memory. Every length read from the file is checked against the
// bytes really there; a truncated or malformed file gives no value rather than a bad read.
std::optional<SonDecode> DecoderWav(const QByteArray& fichier);

} // namespace ulka
