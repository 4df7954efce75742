// The course writer as a build step runs it: it refuses a faulty source or a folder it did not make,
// and replaces its own output whole.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Holds the tool's exit code, which is -1 when the process did not end normally, and what it wrote
// on standard error.
struct Sortie {
    int code = -1;
    QString erreurs;
};

// Runs the course tool on a sources folder and an output folder and waits up to a minute. A crash
// gives code -1 through the exit status check.
Sortie Lancer(const QString& sources, const QString& sortie) {
    QProcess p;
    p.start(QStringLiteral(ULKA_COURS_OUTIL), {sources, sortie});
    p.waitForFinished(60000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAllStandardError())};
}

// Creates the parent folders first, then succeeds only if the file opens and every byte is
// written.
bool Ecrire(const QString& chemin, const QByteArray& octets) {
    QDir().mkpath(QFileInfo(chemin).absolutePath());
    QFile f(chemin);
    return f.open(QIODevice::WriteOnly) && f.write(octets) == octets.size();
}

} // namespace

// A stale file planted in the tool's own output must be gone after the second run, while the files
// the sources produce are written again.
TEST(UlkaCours, WritesTheCourseAndReplacesItsOwnOutputWhole) {
    QTemporaryDir d;
    const QString sortie = d.filePath("cours");
    ASSERT_EQ(Lancer(QStringLiteral(ULKA_COURS_SOURCES), sortie).code, 0);
    EXPECT_TRUE(QFile::exists(sortie + "/Redressement.sea"));
    EXPECT_TRUE(QFile::exists(sortie + "/Decouverte/01-allumer.exo"));
    EXPECT_TRUE(QFile::exists(sortie + "/corrige.html"));
    ASSERT_TRUE(Ecrire(sortie + "/Decouverte/99-ancien.exo", "ancien"));
    ASSERT_EQ(Lancer(QStringLiteral(ULKA_COURS_SOURCES), sortie).code, 0);
    EXPECT_FALSE(QFile::exists(sortie + "/Decouverte/99-ancien.exo")) << "a stale file survived";
    EXPECT_TRUE(QFile::exists(sortie + "/Decouverte/01-allumer.exo"));
}

// A folder holding a file the tool did not write is refused with code 1, and that file stays.
TEST(UlkaCours, NeverEmptiesAFolderItDidNotWrite) {
    QTemporaryDir d;
    ASSERT_TRUE(Ecrire(d.filePath("travail/notes.txt"), "à garder"));
    const Sortie s = Lancer(QStringLiteral(ULKA_COURS_SOURCES), d.filePath("travail"));
    EXPECT_EQ(s.code, 1);
    EXPECT_TRUE(s.erreurs.contains(QStringLiteral("rien n'est effacé"))) << s.erreurs.toStdString();
    EXPECT_TRUE(QFile::exists(d.filePath("travail/notes.txt")));
}

TEST(UlkaCours, AFaultySourceStopsItWithTheFileAndLine) {
    QTemporaryDir d;
    ASSERT_TRUE(Ecrire(d.filePath("src/essai/seance.txt"), "titre = Essai\ndossier = Essai\n"));
    ASSERT_TRUE(Ecrire(d.filePath("src/essai/01-un.txt"),
                       "titre = Un\n[enonce]\nTexte\n[banc]\nscope.bdt = 3 ms/div\n"));
    const Sortie s = Lancer(d.filePath("src"), d.filePath("sortie"));
    EXPECT_EQ(s.code, 1);
    EXPECT_TRUE(s.erreurs.contains(QStringLiteral("01-un.txt : ligne 5"))) << s.erreurs.toStdString();
    EXPECT_FALSE(QFile::exists(d.filePath("sortie")));
}
