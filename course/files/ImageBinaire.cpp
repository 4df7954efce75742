/*
 * Writes and reads fixed-width fields of a binary image one after another, with no alignment or
 * padding between them. The writer only appends; the reader keeps a position and a sticky error
 * flag, and every read goes through Prendre, its one bounds check.
 */
#include "ImageBinaire.h"

namespace ulka {

void EcritureImage::Tag(const char (&tag)[5]) {
    // Appends the four characters only, leaving out the array's terminator.
    image_.append(tag, 4);
}

void EcritureImage::Taille24(std::uint32_t v) {
    // Example: 295 (0x000127) is written 00 01 27 00.
    image_.append(static_cast<char>((v >> 16) & 0xFF));
    image_.append(static_cast<char>((v >> 8) & 0xFF));
    image_.append(static_cast<char>(v & 0xFF));
    image_.append('\0');
}

void EcritureImage::U8(std::int32_t v) {
    // Keeps the low 8 bits: -1 is written FF, 300 is written 2C.
    image_.append(static_cast<char>(static_cast<std::uint32_t>(v) & 0xFF));
}

void EcritureImage::I16(std::int32_t v) {
    // Low byte first: 0x1234 is written 34 12.
    const auto u = static_cast<std::uint32_t>(v);
    image_.append(static_cast<char>(u & 0xFF));
    image_.append(static_cast<char>((u >> 8) & 0xFF));
}

void EcritureImage::I32be(std::int32_t v) {
    const auto u = static_cast<std::uint32_t>(v);
    for (int decalage = 24; decalage >= 0; decalage -= 8)
        image_.append(static_cast<char>((u >> decalage) & 0xFF));
}

void EcritureImage::Octets(const QByteArray& octets) {
    image_.append(octets);
}

const unsigned char* LectureImage::Prendre(qsizetype n) {
    // Once set, the error never clears, so even a later shorter read fails.
    if (erreur_ || n < 0 || n > Reste()) {
        erreur_ = true;
        return nullptr;
    }
    const auto* p = reinterpret_cast<const unsigned char*>(image_.constData()) + pos_;
    pos_ += n;
    return p;
}

void LectureImage::Sauter(qsizetype n) {
    Prendre(n);
}

std::int32_t LectureImage::U8() {
    const unsigned char* p = Prendre(1);
    return p ? p[0] : 0;
}

std::int32_t LectureImage::I8() {
    const unsigned char* p = Prendre(1);
    return p ? static_cast<std::int8_t>(p[0]) : 0;
}

std::int32_t LectureImage::I16() {
    const unsigned char* p = Prendre(2);
    // Bytes FE FF give 0xFFFE, returned as -2.
    return p ? static_cast<std::int16_t>(static_cast<std::uint16_t>(p[0] | (p[1] << 8))) : 0;
}

std::int32_t LectureImage::I32be() {
    const unsigned char* p = Prendre(4);
    if (!p) return 0;
    const std::uint32_t u = (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) |
                            (std::uint32_t(p[2]) << 8) | std::uint32_t(p[3]);
    return static_cast<std::int32_t>(u);
}

std::uint32_t LectureImage::Taille24() {
    // Takes four bytes like the writer but ignores the fourth.
    const unsigned char* p = Prendre(4);
    return p ? (std::uint32_t(p[0]) << 16) | (std::uint32_t(p[1]) << 8) | std::uint32_t(p[2]) : 0;
}

QByteArray LectureImage::Octets(qsizetype n) {
    const unsigned char* p = Prendre(n);
    return p ? QByteArray(reinterpret_cast<const char*>(p), n) : QByteArray();
}

} // namespace ulka
