// Plain rules of the course system: the statement window by mode and by exercise, the password,
// and the choice of the course folder.

#include "course/pilote/MotDePasse.h"
#include "course/pilote/ReglesMode.h"
#include "instruments/models/ModeCourant.h"
#include "shell/demarrage/Contexte.h"
#include "shell/reglages/Preferences.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

using namespace ulka;

// Checks the course rules that need no window: which modes let the statement window close, how
// each mode prepares the statement, how exercise navigation is set inside a session, how a typed
// password is upper-cased and accepted, and which folder holds the course. Each test calls one
// rule function with fixed inputs and compares every field it returns. Only the last test touches
// the disk, and it stays inside a QTemporaryDir.
TEST(ReglesMode, StatementWindowClosesExceptWhileBuildingOrPiloted) {
    EXPECT_TRUE(EnonceFermable(ModeLibre));
    EXPECT_FALSE(EnonceFermable(ModeConstruction));
    EXPECT_TRUE(EnonceFermable(ModeEditeurSeance));
    EXPECT_FALSE(EnonceFermable(ModePilote));
    EXPECT_TRUE(EnonceFermable(ModeUniformisation));
    EXPECT_TRUE(EnonceFermable(ModeRecherche));
}

// Each titre begins with a blank. Free mode is the only case shown whose text is checked to be
// empty.
TEST(ReglesMode, PreparationFollowsTheMode) {
    EXPECT_EQ(PreparationPourMode(ModeLibre).titre, QStringLiteral(" Enoncé d'un exercice"));
    EXPECT_TRUE(PreparationPourMode(ModeLibre).texte.isEmpty());
    const PreparationEnonce construction = PreparationPourMode(ModeConstruction);
    EXPECT_EQ(construction.titre, QStringLiteral(" Construction d'un exercice"));
    EXPECT_TRUE(
        construction.texte.startsWith(QStringLiteral("Mode construction d'exercices\n\nCette fenêtre")));
    // The checked prefix already holds two of the newlines (the "\n\n" after the heading), so the
    // rest of the text holds exactly one more.
    EXPECT_EQ(construction.texte.count(QLatin1Char('\n')), 3);
    EXPECT_EQ(PreparationPourMode(ModeEditeurSeance).titre, QStringLiteral(" Aperçu de l'exercice"));
    EXPECT_EQ(PreparationPourMode(ModeRecherche).titre, QStringLiteral(" Aperçu de l'exercice"));
    EXPECT_TRUE(PreparationPourMode(ModePilote).chargerSeance);
    EXPECT_FALSE(PreparationPourMode(ModeUniformisation).agir);
}

TEST(ReglesMode, NavigationKeepsTheExerciseInsideTheSession) {
    struct Cas {
        int n, total;
        bool precedent, suivant, autre;
        const char* titre;
    };
    // autreSeance is set only on the last exercise of a non-empty session (1 of 1, 3 of 3). An
    // empty session (total 0) offers no move at all, even with n at 1.
    const Cas cas[] = {
        {1, 1, false, false, true, " Exercice 1 sur 1"},
        {1, 3, false, true, false, " Exercice 1 sur 3"},
        {2, 3, true, true, false, " Exercice 2 sur 3"},
        {3, 3, true, false, true, " Exercice 3 sur 3"},
        {1, 0, false, false, false, " Aucun exercice dans cette séance"},
    };
    for (const Cas& c : cas) {
        const NavigationExercice nav = NavigationPour(c.n, c.total);
        EXPECT_EQ(nav.precedent, c.precedent) << c.n << "/" << c.total;
        EXPECT_EQ(nav.suivant, c.suivant) << c.n << "/" << c.total;
        EXPECT_EQ(nav.autreSeance, c.autre) << c.n << "/" << c.total;
        // The expected titles are UTF-8 literals because "séance" carries an accent.
        EXPECT_EQ(nav.titre, QString::fromUtf8(c.titre));
        EXPECT_EQ(nav.vide, c.total == 0);
    }
}

TEST(MotDePasse, UpperCasedLettersAgainstTheStoredAndTheDefaultPassword) {
    Preferences p;
    p.SesameString = QStringLiteral("ÉCOLE7");
    // Only a..z are raised, so é stays as typed while the other letters, and the trailing z,
    // become capitals.
    EXPECT_EQ(MajusculesSaisie(QStringLiteral("éCole7z")), QStringLiteral("éCOLE7Z")); // a..z only
    // "école7" becomes "éCOLE7", which differs from the stored "ÉCOLE7" in its first letter.
    EXPECT_FALSE(MotDePasseAccepte(QStringLiteral("école7"), p)); // é is not upper-cased
    EXPECT_TRUE(MotDePasseAccepte(QStringLiteral("ÉCOLE7"), p));
    // The literal's "е" is U+0435. The replace turns it into a Latin e, so the upper-cased input
    // becomes "ÉCOLE7" and matches.
    EXPECT_TRUE(MotDePasseAccepte(QStringLiteral("Écolе7").replace(QChar(0x0435), QLatin1Char('e')), p));
    // "volt" is accepted although the stored password differs, and in any mix of a..z case.
    EXPECT_TRUE(MotDePasseAccepte(QStringLiteral("volt"), p));
    EXPECT_TRUE(MotDePasseAccepte(QStringLiteral("VoLt"), p));
    // A trailing blank is not trimmed, so the input no longer matches.
    EXPECT_FALSE(MotDePasseAccepte(QStringLiteral("VOLT "), p));
    // A prefix of the stored password is refused: the whole input must match.
    EXPECT_FALSE(MotDePasseAccepte(QStringLiteral("ECOLE"), p));
    EXPECT_FALSE(MotDePasseAccepte(QString(), p));
}

TEST(RepLogiciel, TheProgramFolderWhenWritableElseUlkaInTheDocuments) {
    QTemporaryDir racine;
    const QString programme = racine.filePath(QStringLiteral("bin"));
    const QString documents = racine.filePath(QStringLiteral("Documents"));
    ASSERT_TRUE(QDir().mkpath(programme));
    // An existing, writable program folder is returned unchanged.
    EXPECT_EQ(ChoisirRepLogiciel(programme, documents), programme);
    // A program folder that does not exist (or cannot be written) sends the course to the documents.
    const QString cours = ChoisirRepLogiciel(racine.filePath(QStringLiteral("absent")), documents);
    EXPECT_EQ(cours, QDir(documents).filePath(QStringLiteral("Ulka")));
    // The fallback "Ulka" folder inside the documents is created by the call, not just named.
    EXPECT_TRUE(QDir(cours).exists());
    // Permission bits do not stop root, so the read-only case below would pass the writable check.
    if (geteuid() == 0) {
        GTEST_SKIP() << "run as root: a read-only folder is still writable";
    }
    // Keeping ExeOwner but dropping WriteOwner makes the folder existing but not writable, which
    // must lead to the same fallback.
    ASSERT_TRUE(QFile::setPermissions(programme, QFile::ReadOwner | QFile::ExeOwner));
    EXPECT_EQ(ChoisirRepLogiciel(programme, documents), cours);
    // Write permission is given back so QTemporaryDir can delete the tree.
    QFile::setPermissions(programme, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}
