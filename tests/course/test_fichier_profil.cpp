/*
 * Tests FichierProfil, an INI-style profile kept as its raw lines. DepuisOctets parses bytes, Lire
 * and Valeur find a key in a section ignoring case and surrounding blanks, Ecrire changes or adds
 * a key, and VersOctets gives the bytes back. Lines that were never written come back as they were
 * read, so loading and saving touches only the changed lines. ChargerProfil and EnregistrerProfil
 * read the file on disc and replace it.
 */
#include "Outils.h"
#include "course/files/FichierProfil.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace ulka;

namespace {

// Holds a comment, a key before any section, blanks around names and values, a quoted value, an
// empty value, LF-only lines with Windows-1252 bytes, a second General section spelled in another
// case, and a last line with no line end.
const QByteArray Exemple = "; fait a la main\n"
                           "sans section=1\r\n"
                           "[Avertissement]\r\n"
                           "Attention=Ne jamais modifier ce fichier manuellement.\r\n"
                           "\r\n"
                           "  [ General ]  \r\n"
                           "  nbexos =  3  \r\n"
                           ";NbExos=9\r\n"
                           "Note=\"  entre guillemets  \"\r\n"
                           "Vide=\r\n"
                           "\r\n"
                           "[Autre]\n"
                           "Cl\xE9=caf\xE9\n"
                           "[general]\r\n"
                           "NbExos=7";

QString L(const char* s) {
    return QString::fromUtf8(s);
}

} // namespace

TEST(FichierProfil, NamesMatchWithoutCaseAndValuesLoseTheirBlanksAndQuotes) {
    const FichierProfil p = FichierProfil::DepuisOctets(Exemple);
    EXPECT_EQ(p.Lire(L("GENERAL"), L("NbExos")), L("3")); // first section of that name, comment skipped
    EXPECT_EQ(p.Lire(L("general"), L("NOTE")), L("  entre guillemets  "));
    // An empty value is present as an empty string; a missing key or section gives no value at
    // all.
    EXPECT_EQ(p.Valeur(L("General"), L("Vide")), std::optional<QString>(QString()));
    EXPECT_FALSE(p.Valeur(L("General"), L("Absente")).has_value());
    EXPECT_FALSE(p.Valeur(L("Manque"), L("NbExos")).has_value());
    EXPECT_EQ(p.Lire(L("Manque"), L("x"), L("défaut")), L("défaut"));
    EXPECT_EQ(p.Lire(L("autre"), L("clé")), L("café")); // Windows-1252, LF-only lines
    // A key before the first header belongs to no section.
    EXPECT_FALSE(p.Valeur(L("Avertissement"), L("sans section")).has_value());
    EXPECT_TRUE(p.ContientSection(L("AVERTISSEMENT")));
}

TEST(FichierProfil, UntouchedFileComesBackByteForByte) {
    EXPECT_EQ(FichierProfil::DepuisOctets(Exemple).VersOctets(), Exemple);
    static const char octetsBizarres[] = "\r\r\n\n[x\r]\0=\x81\x9D";
    // sizeof minus one drops only the array's terminator and keeps the embedded NUL byte.
    const QByteArray bizarre(octetsBizarres, sizeof octetsBizarres - 1);
    EXPECT_EQ(FichierProfil::DepuisOctets(bizarre).VersOctets(), bizarre);
}

TEST(FichierProfil, WritingAKeyChangesOnlyThatLine) {
    FichierProfil p = FichierProfil::DepuisOctets(Exemple);
    p.Ecrire(L("General"), L("NbExos"), L("2"));
    QByteArray attendu = Exemple;
    attendu.replace("  nbexos =  3  \r\n", "nbexos=2\r\n"); // the file's own spelling of the key stays
    EXPECT_EQ(p.VersOctets(), attendu);

    p.Ecrire(L("GENERAL"), L("Note"), L("n"));
    p.Ecrire(L("Autre"), L("Clé"), L("thé"));
    // Quotes are not written back. The Windows-1252 é and the line's own LF are kept.
    attendu.replace("Note=\"  entre guillemets  \"", "Note=n");
    attendu.replace("Cl\xE9=caf\xE9\n", "Cl\xE9=th\xE9\n");
    EXPECT_EQ(p.VersOctets(), attendu);
}

TEST(FichierProfil, NewKeysGoAtTheEndOfTheirSectionAndNewSectionsAtTheEndOfTheFile) {
    FichierProfil p = FichierProfil::DepuisOctets("[A]\r\nx=1\r\n\r\n\r\n[B]\r\ny=2");
    p.Ecrire(L("a"), L("z"), L("3"));
    p.Ecrire(L("B"), L("w"), L("4"));
    p.Ecrire(L("C"), L("v"), L("5 \"entre\""));
    p.Ecrire(L("C"), L("coupe"), L("avant\r\naprès"));
    // New keys follow their section's last key, ahead of blank lines. y=2 had no line end and
    // gains CR LF. A new section comes after one blank line, and a value is cut at its first line
    // break.
    EXPECT_EQ(p.VersOctets(), QByteArray("[A]\r\nx=1\r\nz=3\r\n\r\n\r\n[B]\r\ny=2\r\nw=4\r\n\r\n[C]\r\nv=5 "
                                         "\"entre\"\r\ncoupe=avant\r\n"));

    FichierProfil vide;
    vide.Ecrire(L("S"), L("k"), L("v"));
    // An empty profile gets no blank line before its first section.
    EXPECT_EQ(vide.VersOctets(), QByteArray("[S]\r\nk=v\r\n"));
}

TEST(FichierProfil, MissingFileReadsEmptyAndSavingReplacesAReadOnlyFile) {
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(L("p.ini"));
    bool ok = false;
    // A missing file is not an error: ok is true and the profile is empty.
    EXPECT_FALSE(ChargerProfil(chemin, &ok).ContientSection(L("A")));
    EXPECT_TRUE(ok);

    ASSERT_TRUE(test::Ecrire(chemin, "[A]\r\nk=1\r\n"));
    ASSERT_TRUE(QFile::setPermissions(chemin, QFileDevice::ReadOwner));
    FichierProfil p = ChargerProfil(chemin, &ok);
    ASSERT_TRUE(ok);
    p.Ecrire(L("A"), L("k"), L("2"));
    // The owner-read-only file is replaced and left writable.
    ASSERT_TRUE(EnregistrerProfil(chemin, p));
    EXPECT_EQ(test::Contenu(chemin), QByteArray("[A]\r\nk=2\r\n"));
    EXPECT_TRUE(QFile::permissions(chemin) & QFileDevice::WriteOwner);
}
