#pragma once

#include "shell/sons/FormatWav.h"

#include <QByteArray>

namespace ulka {

// Sample layouts an audio output may ask for (those of QAudioFormat::SampleFormat).
enum class FormatEchantillon { UInt8, Int16, Int32, Float };

struct FormatSortie {
    int frequence = 0;
    int canaux = 0;
    FormatEchantillon echantillon = FormatEchantillon::UInt8;
};

// Converts a decoded 8- or 16-bit PCM sound to what the output accepts: linear resampling,
// channels averaged then copied to every output channel, samples rescaled. Returns an empty
// array for an empty sound or an unusable target.
QByteArray ConvertirSon(const SonDecode& son, const FormatSortie& cible);

} // namespace ulka
