/*
 * Checks TexteVersEntier against a table of texts and expected results. It accepts decimal with an
 * optional sign, surrounding blanks and leading zeros, and 0x or 0X hexadecimal taken as a 32-bit
 * pattern, so 0xFFFFFFFF gives -1. It refuses anything out of int32 range, empty or partial text,
 * inner blanks, signed hex, exponents and non-ASCII digits.
 */
#include "shell/reglages/ValeurTexte.h"

#include <gtest/gtest.h>

using namespace ulka;

TEST(TexteVersEntier, DecimalHexadecimalAndBadText) {
    struct Cas {
        const char* texte;
        std::optional<std::int32_t> attendu;
    };
    const Cas cas[] = {
        {"0", 0},
        {"42", 42},
        {" 42 ", 42},
        {"-500", -500},
        {"+7", 7},
        {"2147483647", 2147483647},
        {"-2147483648", INT32_MIN},
        {"0x10", 16},
        {"0X1f", 31},
        {"0x7FFFFFFF", 2147483647},
        {"0xFFFFFFFF", -1}, // the bits of a 32-bit value
        {"0x00000000010", 16},
        {"010", 10}, // a leading zero alone is still decimal
        {"0x", std::nullopt},
        {"0x1G", std::nullopt},
        {"0x100000000", std::nullopt},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"abc", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"1e3", std::nullopt},
        {"12abc", std::nullopt},
        {"1 2", std::nullopt},
        {"-0x10", std::nullopt},
        {"\xd9\xa3", std::nullopt}, // a digit of another script
    };
    // An empty optional means the text is refused. Streaming the text names the failing case in
    // the report.
    for (const Cas& c : cas)
        EXPECT_EQ(TexteVersEntier(QString::fromUtf8(c.texte)), c.attendu) << c.texte;
}
