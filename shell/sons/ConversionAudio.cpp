/*
 * Converts decoded 8- or 16-bit PCM to an output layout in three steps. EnMono averages each
 * frame's channels into floats in -1..1. ConvertirSon resamples that mono track by linear
 * interpolation. Ecrire then encodes each value in the target sample format, once per output
 * channel.
 */
#include "shell/sons/ConversionAudio.h"

#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace ulka {

namespace {

// Mono samples in -1..1.
std::vector<float> EnMono(const SonDecode& son) {
    const qint64 trames = son.NombreTrames();
    const int parTrame = son.OctetsParTrame();
    const int parEchantillon = son.bits / 8;
    std::vector<float> mono(size_t(trames > 0 ? trames : 0));
    const auto* octets = reinterpret_cast<const unsigned char*>(son.donnees.constData());
    for (qint64 i = 0; i < trames; ++i) {
        float somme = 0.0f;
        for (int c = 0; c < son.canaux; ++c) {
            const unsigned char* p = octets + i * parTrame + c * parEchantillon;
            // 8-bit PCM is unsigned around 128; 16-bit is signed little-endian.
            if (son.bits == 8)
                somme += (float(p[0]) - 128.0f) / 128.0f;
            else
                somme += float(qFromLittleEndian<qint16>(p)) / 32768.0f;
        }
        mono[size_t(i)] = somme / float(son.canaux);
    }
    return mono;
}

int TailleEchantillon(FormatEchantillon f) {
    switch (f) {
    case FormatEchantillon::UInt8:
        return 1;
    case FormatEchantillon::Int16:
        return 2;
    case FormatEchantillon::Int32:
    case FormatEchantillon::Float:
        return 4;
    }
    // Reached only for a value outside the enumeration; one byte per sample keeps the output size
    // defined.
    return 1;
}

// Full scale is 128 (or 32768) steps each way, as in the source files, so that a sound
// written back in its own layout comes out unchanged; the top value is clamped.
void Ecrire(unsigned char* p, FormatEchantillon f, float v) {
    v = std::fmax(-1.0f, std::fmin(1.0f, v));
    switch (f) {
    case FormatEchantillon::UInt8:
        // With v = 1 the sum is 256, hence the clamp to 255; v = -1 gives 0.
        p[0] = static_cast<unsigned char>(std::min(255L, std::lround(128.0f + v * 128.0f)));
        break;
    case FormatEchantillon::Int16:
        qToLittleEndian<qint16>(qint16(std::min(32767L, std::lround(v * 32768.0f))), p);
        break;
    case FormatEchantillon::Int32:
        qToLittleEndian<qint32>(qint32(std::min(2147483647LL, std::llround(double(v) * 2147483648.0))), p);
        break;
    case FormatEchantillon::Float:
        std::memcpy(p, &v, sizeof v); // native order, as Qt's float samples are
        break;
    }
}

} // namespace

QByteArray ConvertirSon(const SonDecode& son, const FormatSortie& cible) {
    // son.frequence is a divisor below, and zero channels would give empty frames.
    if (son.frequence <= 0 || son.canaux <= 0 || cible.frequence <= 0 || cible.canaux <= 0) return {};
    // Only the two sample sizes EnMono decodes are accepted.
    if (son.bits != 8 && son.bits != 16) return {};
    const std::vector<float> mono = EnMono(son);
    if (mono.empty()) return {};

    // Output length scales with the rate ratio: 1000 frames at 11025 Hz give 4000 at 44100 Hz.
    const qint64 trames = qint64(std::llround(double(mono.size()) * cible.frequence / son.frequence));
    const int taille = TailleEchantillon(cible.echantillon);
    QByteArray sortie(qsizetype(trames * cible.canaux * taille), Qt::Uninitialized);
    auto* p = reinterpret_cast<unsigned char*>(sortie.data());
    const double rapport = double(son.frequence) / cible.frequence;
    const size_t dernier = mono.size() - 1;
    for (qint64 j = 0; j < trames; ++j) {
        const double x = j * rapport;
        // Source positions past the last sample are clamped, so the final output frames repeat the
        // last sample instead of reading beyond the track.
        const size_t i = std::min(size_t(x), dernier);
        const size_t suivant = std::min(i + 1, dernier);
        const float a = float(x - double(i));
        const float v = mono[i] * (1.0f - a) + mono[suivant] * a;
        // Frames are interleaved: the same value is written to every output channel before moving
        // on.
        for (int c = 0; c < cible.canaux; ++c, p += taille)
            Ecrire(p, cible.echantillon, v);
    }
    return sortie;
}

} // namespace ulka
