/*
 * Round-trips fixed values through EcritureImage and LectureImage, which read fields back in the
 * order they were written, and runs all 256 bytes through the Windows-1252 conversions.
 */
#include "Outils.h"
#include "course/files/ImageBinaire.h"
#include "course/files/Windows1252.h"

#include <gtest/gtest.h>

using namespace ulka;
using test::Octets;

TEST(ImageBinaire, FieldsKeepTheirLowBitsInMixedByteOrder) {
    EcritureImage im;
    im.Tag("EXO ");
    // Taille24 takes four bytes here: the low 24 bits, most significant first (34 56 78), then 00,
    // and the reader consumes the same four.
    im.Taille24(0x12345678); // only 24 bits are kept
    im.U8(0x1FF);
    im.I8(-2);
    // I16 is little-endian and I32be big-endian: -500 (0xFE0C) is stored 0C FE, and 3000000
    // (0x002DC6C0) is stored 00 2D C6 C0.
    im.I16(-500);
    im.I16(0x12345);
    im.I32be(3000000);
    im.I32be(-1);
    EXPECT_EQ(im.Image(), Octets({'E',  'X',  'O',  ' ',  0x34, 0x56, 0x78, 0x00, 0xFF, 0xFE, 0x0C,
                                  0xFE, 0x45, 0x23, 0x00, 0x2D, 0xC6, 0xC0, 0xFF, 0xFF, 0xFF, 0xFF}));

    LectureImage lu(im.Image());
    lu.Sauter(4);
    EXPECT_EQ(lu.Taille24(), 0x345678u);
    EXPECT_EQ(lu.U8(), 255); // a u8 comes back as 0..255
    EXPECT_EQ(lu.I8(), -2);  // an i8 is sign-extended
    EXPECT_EQ(lu.I16(), -500);
    EXPECT_EQ(lu.I16(), 0x2345);
    EXPECT_EQ(lu.I32be(), 3000000);
    EXPECT_EQ(lu.I32be(), -1);
    EXPECT_FALSE(lu.Erreur());
    EXPECT_EQ(lu.Reste(), 0);
}

TEST(ImageBinaire, ReadingPastTheEndFailsAndYieldsZeroFromThenOn) {
    const QByteArray court = Octets({0x01, 0x02, 0x03});
    LectureImage lu(court);
    EXPECT_EQ(lu.I16(), 0x0201);
    // A two-byte read with one byte left consumes nothing and sets the error, which then sticks:
    // every later read yields 0 or an empty array.
    EXPECT_EQ(lu.I16(), 0); // one byte left: not read
    EXPECT_TRUE(lu.Erreur());
    EXPECT_EQ(lu.U8(), 0); // still in error although one byte remains
    EXPECT_TRUE(lu.Octets(-1).isEmpty());
}

TEST(Windows1252, EveryByteDecodesAndEncodesBackToItself) {
    QByteArray tous;
    for (int b = 0; b < 256; ++b)
        tous.append(static_cast<char>(b));
    const QString texte = DepuisWindows1252(tous);
    EXPECT_EQ(texte.size(), 256);
    EXPECT_EQ(VersWindows1252(texte), tous);
    EXPECT_EQ(texte[0x80], QChar(0x20AC)); // euro sign
    EXPECT_EQ(texte[0x9C], QChar(0x0153)); // oe
    EXPECT_EQ(texte[0xE9], QChar(0x00E9)); // e acute

    // Each character outside the code page becomes a single '?', and EstCodableWindows1252 rejects
    // a string holding any such character.
    EXPECT_EQ(VersWindows1252(QStringLiteral("Ω≥é")), QByteArray("??\xE9"));
    EXPECT_FALSE(EstCodableWindows1252(QStringLiteral("10 kΩ")));
    EXPECT_TRUE(EstCodableWindows1252(QStringLiteral("Énoncé : œuvre à 5 €")));
}
