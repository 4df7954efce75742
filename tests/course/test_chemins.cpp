/*
 * Checks the course's path helpers on plain strings: joining a relative path to the program folder
 * and cutting it off again, turning slashes into the backslashes used inside files and back, and
 * testing whether a path read from a file, or a full path, stays inside the program folder. None
 * of the tests touch the disk.
 */
#include "course/files/Chemins.h"

#include <gtest/gtest.h>

using namespace ulka;

namespace {
// Makes QStrings from UTF-8 literals.
QString L(const char* s) {
    return QString::fromUtf8(s);
}
} // namespace

TEST(Chemins, CompleteAndRelativeAreInverse) {
    const QString rep = L("/opt/Labo");
    EXPECT_EQ(CheminComplet(rep, L("Seance1/Ex.exo")), L("/opt/Labo/Seance1/Ex.exo"));
    EXPECT_EQ(CheminRelatif(rep, CheminComplet(rep, L("Seance1/Ex.exo"))), L("Seance1/Ex.exo"));
    // Cut by length only, as callers guarantee the prefix.
    EXPECT_EQ(CheminRelatif(rep, L("/home/xyz/a.exo")), L("a.exo"));
    // A path no longer than the folder gives an empty string.
    EXPECT_EQ(CheminRelatif(rep, L("court")), QString());
}

TEST(Chemins, FileFormUsesBackslashes) {
    EXPECT_EQ(VersFormeFichier(L("MaSeance/Ex.exo")), L("MaSeance\\Ex.exo"));
    EXPECT_EQ(VersFormeNative(L("MaSeance\\Ex.exo")), L("MaSeance/Ex.exo"));
}

TEST(Chemins, ValuesFromFilesStayInsideTheProgramFolder) {
    // "a..b" is a name, not a step up. "." and the empty string are accepted too.
    for (const char* sur : {"Ex.exo", "MaSeance\\Ex.exo", "a..b\\c.exo", "", ".\\x.exo"})
        EXPECT_TRUE(EstRelatifSur(L(sur))) << sur;
    // Refused: steps up, a leading backslash or slash, a drive letter, and ".." after a blank.
    for (const char* dangereux :
         {"..\\x.exo", "a\\..\\..\\x", "\\abs.exo", "/abs.exo", "C:\\x.exo", "a/ ../b"})
        EXPECT_FALSE(EstRelatifSur(L(dangereux))) << dangereux;

    const QString rep = L("/opt/Labo");
    EXPECT_TRUE(EstDansRepLogiciel(rep, L("/opt/Labo/S/e.exo")));
    // Sharing the text "/opt/Labo" is not enough: "Labo2" is another folder.
    EXPECT_FALSE(EstDansRepLogiciel(rep, L("/opt/Labo2/e.exo")));
    EXPECT_FALSE(EstDansRepLogiciel(rep, L("/opt/Labo/../e.exo")));
    // The folder itself, with a trailing slash, is not inside it.
    EXPECT_FALSE(EstDansRepLogiciel(rep, L("/opt/Labo/")));
}
