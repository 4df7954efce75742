/*
 * Parses a trimmed stored integer text as hexadecimal after "0x" or "0X", or else as signed
 * decimal. Anything that does not fit 32 bits is rejected.
 */
#include "ValeurTexte.h"

#include <limits>

namespace ulka {

namespace {

int ValeurHexa(QChar c) {
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9') return u - u'0';
    if (u >= u'a' && u <= u'f') return u - u'a' + 10;
    if (u >= u'A' && u <= u'F') return u - u'A' + 10;
    return -1;
}

std::optional<std::int32_t> Hexadecimal(QStringView chiffres) {
    std::uint64_t v = 0;
    for (const QChar c : chiffres) {
        const int h = ValeurHexa(c);
        if (h < 0) return std::nullopt;
        v = v * 16 + static_cast<std::uint64_t>(h);
        // Checked after each digit, so "0x100000000" fails while "0xFFFFFFFF" passes and becomes
        // -1.
        if (v > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
    }
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(v));
}

std::optional<std::int32_t> Decimal(QStringView t) {
    bool negatif = false;
    if (!t.isEmpty() && (t.front() == u'-' || t.front() == u'+')) {
        negatif = t.front() == u'-';
        t = t.mid(1);
    }
    // A lone sign, or empty text, gives nothing.
    if (t.isEmpty()) return std::nullopt;
    std::int64_t v = 0;
    for (const QChar c : t) {
        const char16_t u = c.unicode();
        if (u < u'0' || u > u'9') return std::nullopt;
        v = v * 10 + (u - u'0');
        // The magnitude may reach 2147483648 so that "-2147483648" parses; the range check below
        // then rejects "+2147483648".
        if (v > std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1) return std::nullopt;
    }
    if (negatif) v = -v;
    if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(v);
}

} // namespace

std::optional<std::int32_t> TexteVersEntier(const QString& texte) {
    const QStringView t = QStringView(texte).trimmed();
    // "0x" alone is not taken as hexadecimal and then fails as decimal, so at least one digit
    // follows the prefix here.
    if (t.size() > 2 && t[0] == u'0' && (t[1] == u'x' || t[1] == u'X')) return Hexadecimal(t.mid(2));
    return Decimal(t);
}

} // namespace ulka
