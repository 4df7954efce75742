// The free-mode password as the store keeps it: a salted, iterated SHA-256.

#include "shell/reglages/Sesame.h"

#include <gtest/gtest.h>

using namespace ulka;

// Fixing the salt lets the result be checked against a value computed elsewhere. The output reads
// $sha256$, then the rounds, then the salt in lower-case hex, then the digest, so the salt bytes 1
// to 16 print as 0102…0f10.
TEST(Sesame, HashLayoutMatchesAnIndependentComputation) {
    QByteArray sel;
    for (char c = 1; c <= 16; ++c)
        sel.append(c);
    // Python: sha256(salt + b"ULKA"), then twice sha256(salt + digest).
    EXPECT_EQ(HacherSesameAvecSel(QStringLiteral("ulKa"), sel, 3),
              QStringLiteral("$sha256$3$0102030405060708090a0b0c0d0e0f10$"
                             "ccc75a4ae697a9dc991100d46608fa513fa3305d918976fe5c3868d6256de54e"));
    // An empty password gives an empty string, not a hash of the salt alone.
    EXPECT_TRUE(HacherSesameAvecSel(QString(), sel, 3).isEmpty());
}

TEST(Sesame, VerificationIgnoresTheCaseOfPlainLettersOnly) {
    const QString h = HacherSesame(QString::fromUtf8("clé2024"));
    EXPECT_TRUE(EstSesameHache(h));
    EXPECT_TRUE(h.startsWith(QStringLiteral("$sha256$%1$").arg(ToursSesame)));
    // The stored text holds no upper-cased copy of the password.
    EXPECT_FALSE(h.contains(QStringLiteral("CL")));
    // Only ASCII letters are folded to capitals before hashing. So CL and cl match, while é and É
    // stay distinct, and plain E never stands in for é.
    EXPECT_TRUE(SesameVerifie(h, QString::fromUtf8("CLé2024")));
    EXPECT_TRUE(SesameVerifie(h, QString::fromUtf8("clé2024")));
    EXPECT_FALSE(SesameVerifie(h, QString::fromUtf8("CLÉ2024"))); // accented letters stay as typed
    EXPECT_FALSE(SesameVerifie(h, QStringLiteral("CLE2024")));
    // An empty attempt, or an empty stored value, never verifies.
    EXPECT_FALSE(SesameVerifie(h, QString()));
    EXPECT_FALSE(SesameVerifie(QString(), QString()));
}

// With no previous hash, each call draws a new salt. Given one, its salt is reused: field 3 when
// split on '$', field 0 being the empty text before the first '$'.
TEST(Sesame, SaltIsRandomOnceThenKeptByTheInstallation) {
    const QString premier = HacherSesame(QStringLiteral("ABC"));
    const QString autre = HacherSesame(QStringLiteral("ABC"));
    EXPECT_NE(premier, autre); // two installations
    const QString suivant = HacherSesame(QStringLiteral("XYZ"), premier);
    EXPECT_EQ(suivant.section(QLatin1Char('$'), 3, 3), premier.section(QLatin1Char('$'), 3, 3));
    // With the same salt, a password that differs only in ASCII case reproduces the earlier hash
    // exactly.
    EXPECT_EQ(HacherSesame(QStringLiteral("abc"), premier), premier);
}

// SesameLu hashes a stored clear-text password and returns a valid hash unchanged. It turns an
// empty or damaged value into an empty string: missing fields, zero rounds, a short salt or
// digest, or a non-hex digest.
TEST(Sesame, StoreReadingReplacesClearTextAndDropsDamage) {
    const QString h = SesameLu(QStringLiteral("prof"));
    EXPECT_TRUE(EstSesameHache(h));
    EXPECT_TRUE(SesameVerifie(h, QStringLiteral("PROF")));
    EXPECT_EQ(SesameLu(h), h);
    EXPECT_TRUE(SesameLu(QString()).isEmpty());
    for (const char* abime : {"$sha256$",
                              "$sha256$0$0102030405060708090a0b0c0d0e0f10$" // no rounds
                              "ccc75a4ae697a9dc991100d46608fa513fa3305d918976fe5c3868d6256de54e",
                              "$sha256$3$0102$ccc7", "$sha256$3$0102030405060708090a0b0c0d0e0f10$XYZ"})
        EXPECT_TRUE(SesameLu(QString::fromLatin1(abime)).isEmpty()) << abime;
}
