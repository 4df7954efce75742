/*
 * Converts between Windows-1252 bytes and QString, one byte per UTF-16 unit. Bytes 0x80..0x9F go
 * through Table80, and every other byte is the code unit of the same number.
 */
#include "Windows1252.h"

#include <array>

namespace ulka {

namespace {

// Characters of bytes 0x80..0x9F; the unassigned ones keep their own code.
constexpr std::array<char16_t, 32> Table80{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Returns a unit's byte, or -1. Units below 0x80 and 0xA0..0xFF are their own byte; the rest are
// searched in Table80. A unit equal to Table80[3] gives 0x83, while 0x0080, absent from the table,
// gives -1.
int Octet(char16_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return c;
    for (int i = 0; i < 32; ++i)
        if (Table80[i] == c) return 0x80 + i;
    return -1;
}

} // namespace

QString DepuisWindows1252(const char* octets, qsizetype n) {
    QString texte(n, Qt::Uninitialized);
    QChar* sortie = texte.data();
    for (qsizetype i = 0; i < n; ++i) {
        // Made unsigned so that bytes from 0x80 compare and index as 128..255.
        const auto b = static_cast<unsigned char>(octets[i]);
        sortie[i] = QChar(b >= 0x80 && b < 0xA0 ? Table80[b - 0x80] : char16_t(b));
    }
    return texte;
}

QString DepuisWindows1252(const QByteArray& octets) {
    return DepuisWindows1252(octets.constData(), octets.size());
}

QByteArray VersWindows1252(const QString& texte) {
    QByteArray octets;
    octets.reserve(texte.size());
    for (QChar c : texte) {
        const int b = Octet(c.unicode());
        // A -1 from Octet becomes '?', so the output always has one byte per unit of the text.
        octets.append(static_cast<char>(b < 0 ? '?' : b));
    }
    return octets;
}

bool EstCodableWindows1252(const QString& texte) {
    // Stops at the first unit with no byte; empty text is codable.
    for (QChar c : texte)
        if (Octet(c.unicode()) < 0) return false;
    return true;
}

} // namespace ulka
