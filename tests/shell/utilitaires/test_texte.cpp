/*
 * Tests the text helpers: the scrambling of EncodeTexte and DecodeTexte, the scrambled program
 * constants, Pluriel, Gauche and Droite, and path joining. In the scrambled form, the first byte
 * is a key index into TableCle, numbered from 1. Each following byte is its clear byte plus the
 * table character at a running index, modulo 256, and the index wraps from 110 back to 1. The
 * round-trip tests pin the encoder to the same rule.
 */
#include "shell/utilitaires/Chaines.h"
#include "shell/utilitaires/Chemins.h"
#include "shell/utilitaires/Constantes.h"
#include "shell/utilitaires/DecodeTexte.h"

#include <gtest/gtest.h>

using namespace ulka;

namespace {

// Builds bytes from int codes, so that 0 and values above 127 can be written directly.
QByteArray Octets(std::initializer_list<int> codes) {
    QByteArray b;
    for (int c : codes)
        b.append(static_cast<char>(c));
    return b;
}

} // namespace

TEST(DecodeTexte, KeyTableHoldsOnlyCapitalsDigitsAndBlanks) {
    for (char c : TableCle)
        EXPECT_TRUE((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ') << c;
}

TEST(DecodeTexte, SubtractsTheTableFromTheKeyIndexOnwardsAndWraps) {
    // Empty input, and a lone key byte with nothing after it, both decode to nothing.
    EXPECT_TRUE(DecodeTexte({}).isEmpty());
    EXPECT_TRUE(DecodeTexte(Octets({5})).isEmpty());

    // Every character one above its table character decodes to code 1, across the wrap 110 -> 1.
    QByteArray brouille = Octets({108});
    // Table index j is TableCle[j - 1]. Starting the key at 108 walks 108, 109 and 110, then wraps
    // to 1 and 2.
    for (int j : {108, 109, 110, 1, 2})
        brouille.append(static_cast<char>(TableCle[static_cast<std::size_t>(j - 1)] + 1));
    EXPECT_EQ(DecodeTexte(brouille), QByteArray(5, '\x01'));

    // Differences are taken modulo 256: a byte below its table character wraps to a high code.
    const auto premier = static_cast<unsigned char>(TableCle[0]);
    // The byte premier - 1 minus premier is -1, which wraps to 255. Table characters are at least
    // a blank, so premier - 1 never goes negative.
    EXPECT_EQ(DecodeTexte(Octets({1, premier - 1})), Octets({255}));
}

TEST(DecodeTexte, DamagedKeyIndexStaysInsideTheTable) {
    // 0 and 111..255 point outside a 1..110 table; they wrap like the running index does.
    const QByteArray clair("abc");
    EXPECT_EQ(DecodeTexte(EncodeTexte(clair, 0)), clair);
    EXPECT_EQ(DecodeTexte(EncodeTexte(clair, 255)), clair);
    // Only the bytes after the key are compared, since the key byte itself differs. A key of 0
    // behaves as 110 and a key of 111 as 1.
    EXPECT_EQ(EncodeTexte(clair, 0).mid(1), EncodeTexte(clair, 110).mid(1));
    EXPECT_EQ(EncodeTexte(clair, 111).mid(1), EncodeTexte(clair, 1).mid(1));
}

// Covers all 256 key bytes against all 256 byte values. The scrambled form is exactly one byte
// longer, the key.
TEST(DecodeTexte, EncodingIsItsInverseForEveryKeyIndexAndByte) {
    QByteArray tous;
    for (int c = 0; c < 256; ++c)
        tous.append(static_cast<char>(c));
    for (int k = 0; k < 256; ++k) {
        const QByteArray brouille = EncodeTexte(tous, static_cast<std::uint8_t>(k));
        ASSERT_EQ(brouille.size(), tous.size() + 1);
        ASSERT_EQ(DecodeTexte(brouille), tous) << k;
    }
}

TEST(Constantes, DecodeToTheProgramsNamesAndPassword) {
    // Each size is the clear length plus the key byte: "UlkaOscillo" is 11 characters, " : banc de
    // mesure" is 17 and "VOLT" is 4.
    EXPECT_EQ(NomLogicielBrouille().size(), 12);
    EXPECT_EQ(SuffixeTitreBrouille().size(), 18);
    EXPECT_EQ(MotDePasseDefautBrouille().size(), 5);

    EXPECT_EQ(NomLogiciel(), QStringLiteral("UlkaOscillo"));
    EXPECT_EQ(SuffixeTitre(), QStringLiteral(" : banc de mesure"));
    EXPECT_EQ(MotDePasseDefaut(), QStringLiteral("VOLT"));
    // The main title is a blank, then the name, then the suffix.
    EXPECT_EQ(TitrePrincipal(), QStringLiteral(" UlkaOscillo : banc de mesure"));

    // The plain texts must not be readable in the scrambled bytes.
    EXPECT_FALSE(QByteArray(NomLogicielBrouille().data(), NomLogicielBrouille().size()).contains("Ulka"));
    EXPECT_FALSE(QByteArray(MotDePasseDefautBrouille().data(), 5).contains("VOLT"));
}

TEST(Chaines, PlurielGaucheDroite) {
    const QString mot = QStringLiteral("exercice");
    // Only counts of 2 or more add an s; 0, 1 and negative counts leave the word as it is.
    EXPECT_EQ(Pluriel(mot, 0), mot);
    EXPECT_EQ(Pluriel(mot, 1), mot);
    EXPECT_EQ(Pluriel(mot, 2), QStringLiteral("exercices"));
    EXPECT_EQ(Pluriel(mot, 50), QStringLiteral("exercices"));
    EXPECT_EQ(Pluriel(mot, -3), mot);

    const QString t = QStringLiteral("séance");
    // Counts are in QChar units, and é takes one. A count beyond the length gives the whole text,
    // and zero or a negative count gives an empty one.
    EXPECT_EQ(Gauche(t, 2), QStringLiteral("sé"));
    EXPECT_EQ(Droite(t, 3), QStringLiteral("nce"));
    EXPECT_EQ(Droite(t, t.size()), t);
    EXPECT_EQ(Gauche(t, t.size()), t);
    EXPECT_EQ(Gauche(t, 100), t);
    EXPECT_EQ(Droite(t, 100), t);
    EXPECT_TRUE(Gauche(t, 0).isEmpty());
    EXPECT_TRUE(Droite(t, -1).isEmpty());
}

TEST(Chemins, CompleteThenRelativeGivesTheNameBack) {
    const QString rep = QStringLiteral("/opt/Ulka");
    const QString nom = QStringLiteral("Optique/Lentilles.exo");
    // The folder and the name are joined with a single '/'. CheminRelatif strips the folder and
    // that separator again.
    const QString complet = CheminComplet(rep, nom);
    EXPECT_EQ(complet, QStringLiteral("/opt/Ulka/Optique/Lentilles.exo"));
    EXPECT_EQ(CheminRelatif(rep, complet), nom);
    // At the root of a drive the folder has no trailing separator either.
    EXPECT_EQ(CheminRelatif(QStringLiteral("C:"), QStringLiteral("C:/a.sea")), QStringLiteral("a.sea"));
}
