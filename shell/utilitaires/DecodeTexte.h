#pragma once
// Scrambling of the texts that the program carries in its binary (display name, caption suffix,
// default password), so that they do not show up in a plain dump of the executable.
//
// A scrambled text is one key-index byte k followed by the scrambled characters. Character i of
// the plain text is (scrambled byte - TableCle[j]) modulo 256, with j starting at k (1-based)
// and moving on by one after each character, back to 1 after 110.

#include <QByteArray>
#include <QByteArrayView>
#include <cstdint>
#include <string_view>

namespace ulka {

inline constexpr int LongueurTableCle = 110;

// The 110-character key table: upper-case letters, digits and blanks. Changing it changes every
// scrambled constant of the program (see Constantes.cpp).
inline constexpr std::string_view TableCle =
    "VQJXXVBOTHD0WTFLHBMUAPTT0ZN3X0PD QXRYON8J1DYBV7ZXG02VDH LDSUN7AV8BPPXX71"
    "C9JEQQA3QIFPUW23YDESOK50LLSD9D2VEYX0GS";
static_assert(TableCle.size() == LongueurTableCle);

// Plain bytes of a scrambled text; one byte shorter than its input, empty for an empty input.
// A key index outside 1..110 (only a damaged constant can hold one) is brought into the table by
// wrapping, so the table is never read outside its bounds.
QByteArray DecodeTexte(QByteArrayView brouille);

// The inverse, for the tool and the tests that produce the scrambled constants:
// DecodeTexte(EncodeTexte(t, k)) == t for every k.
QByteArray EncodeTexte(QByteArrayView clair, std::uint8_t indexDepart);

} // namespace ulka
