#pragma once
// Conversion of the stored texts. Every value of the store is text, whatever its kind.

#include <QString>
#include <cstdint>
#include <optional>

namespace ulka {

// A stored integer: text of more than two characters starting with "0x" or "0X" is hexadecimal
// (at most 32 bits, taken as the bits of a signed value: "0xFFFFFFFF" is -1); anything else is
// signed decimal within the 32-bit range. Blanks around the number are ignored. Text that is not
// such a number gives nothing (the caller then uses the key's default).
std::optional<std::int32_t> TexteVersEntier(const QString& texte);

} // namespace ulka
