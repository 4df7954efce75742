// First-start copy of the installed sessions into the course folder.

#include "course/depart/CopieCours.h"
#include "course/files/Chemins.h"
#include "course/files/FichierExercice.h"
#include "course/files/Seance.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

using namespace ulka;

namespace {

// An unreadable or missing file gives an empty array, so it compares equal to an empty file.
QByteArray Contenu(const QString& chemin) {
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Creates the parent folders first; true only when every byte was written.
bool Ecrire(const QString& chemin, const QByteArray& octets) {
    QDir().mkpath(QFileInfo(chemin).absolutePath());
    QFile f(chemin);
    return f.open(QIODevice::WriteOnly) && f.write(octets) == octets.size();
}

// An installed course: session "Optique.sea" with two exercises in Optique/, session "Vide.sea" with
// none, written through the codecs.
struct Installe {
    // Removed with its contents when the object goes.
    QTemporaryDir dossier;
    QString rep() const { return dossier.path(); }
    Installe() {
        QDir().mkpath(rep() + "/Optique");
        Banc b;
        b.Etat.BDTIndex = 5;
        // The two exercises differ in BDTIndex, so reading 9 later shows which file was loaded.
        EXPECT_TRUE(EnregistrerExercice(rep() + "/Optique/01-lentille.exo", b, "Première lentille").ok());
        b.Etat.BDTIndex = 9;
        EXPECT_TRUE(EnregistrerExercice(rep() + "/Optique/02-miroir.exo", b, "Un miroir").ok());
        Seance s;
        s.FichierSeance = rep() + "/Optique.sea";
        s.NbExos = 2;
        // ExoChemins counts from 0, while Seance::Chemin counts from 1.
        s.ExoChemins[0] = rep() + "/Optique/01-lentille.exo";
        s.ExoChemins[1] = rep() + "/Optique/02-miroir.exo";
        EXPECT_TRUE(EcrireSeance(s, rep()).ok());
        Seance vide;
        // A session with no exercise, copied on its own.
        vide.FichierSeance = rep() + "/Vide.sea";
        EXPECT_TRUE(EcrireSeance(vide, rep()).ok());
    }
};

} // namespace

// The installed course lies in share/ulka/cours beside the program's folder, under its parent.
TEST(CopieCours, InstalledFolderLiesBesideTheProgramsFolder) {
    EXPECT_EQ(DossierCoursInstalle("/opt/ulka/bin"), QStringLiteral("/opt/ulka/share/ulka/cours"));
    EXPECT_EQ(DossierCoursInstalle("/home/prof/ulka/build/app"),
              QStringLiteral("/home/prof/ulka/build/share/ulka/cours"));
}

// Copies every session and its exercises byte for byte and reports the sessions' file names.
TEST(CopieCours, AnEmptyCourseFolderReceivesEverySessionWithItsExercises) {
    Installe src;
    QTemporaryDir rep;
    const BilanCopie bilan = CopierCoursDepart(src.rep(), rep.path());
    EXPECT_EQ(bilan.copiees, (QStringList{"Optique.sea", "Vide.sea"}));
    EXPECT_TRUE(bilan.erreurs.isEmpty()) << bilan.erreurs.join('\n').toStdString();
    for (const char* f : {"Optique.sea", "Vide.sea", "Optique/01-lentille.exo", "Optique/02-miroir.exo"})
        EXPECT_EQ(Contenu(rep.path() + "/" + f), Contenu(src.rep() + "/" + f)) << f;
    // The copied session opens where it now lies.
    Seance s;
    // Read with the new folder as base, so the exercise paths resolve where the copy lies.
    ASSERT_TRUE(LireSeance(rep.path() + "/Optique.sea", rep.path(), s));
    ASSERT_EQ(s.NbExos, 2);
    Banc b;
    QString enonce;
    EXPECT_TRUE(ChargerExercice(s.Chemin(2), b, enonce).ok());
    EXPECT_EQ(enonce, QStringLiteral("Un miroir"));
    EXPECT_EQ(b.Etat.BDTIndex, 9);

    // A second start copies nothing more.
    EXPECT_TRUE(CopierCoursDepart(src.rep(), rep.path()).copiees.isEmpty());
}

// A session already in the course folder is neither overwritten nor given its exercises.
TEST(CopieCours, ATeachersSessionOfTheSameNameStaysAndADeletedOneIsNotBroughtBack) {
    Installe src;
    QTemporaryDir rep;
    ASSERT_TRUE(Ecrire(rep.path() + "/Optique.sea", "[General]\r\nNbExos=0\r\n"));
    const BilanCopie bilan = CopierCoursDepart(src.rep(), rep.path());
    EXPECT_EQ(bilan.copiees, QStringList{"Vide.sea"});
    EXPECT_EQ(Contenu(rep.path() + "/Optique.sea"), QByteArray("[General]\r\nNbExos=0\r\n"));
    EXPECT_FALSE(QFile::exists(rep.path() + "/Optique/01-lentille.exo"));

    ASSERT_TRUE(QFile::remove(rep.path() + "/Vide.sea"));
    ASSERT_TRUE(QFile::remove(rep.path() + "/Optique.sea"));
    // After both sessions are deleted a later start still copies nothing, so the copy does not go
    // by the files present alone.
    EXPECT_TRUE(CopierCoursDepart(src.rep(), rep.path()).copiees.isEmpty());
    EXPECT_FALSE(QFile::exists(rep.path() + "/Vide.sea"));
    EXPECT_FALSE(QFile::exists(rep.path() + "/Optique.sea"));
}

// One exercise path holding other bytes keeps the whole session out, with a single error naming
// the path and the teacher's file untouched.
TEST(CopieCours, AnotherExerciseOfTheSameNameKeepsTheWholeSessionOut) {
    Installe src;
    QTemporaryDir rep;
    ASSERT_TRUE(Ecrire(rep.path() + "/Optique/02-miroir.exo", "le miroir du professeur"));
    const BilanCopie bilan = CopierCoursDepart(src.rep(), rep.path());
    EXPECT_EQ(bilan.copiees, QStringList{"Vide.sea"});
    ASSERT_EQ(bilan.erreurs.size(), 1);
    EXPECT_TRUE(bilan.erreurs[0].contains(QStringLiteral("n'a pas été copiée")))
        << bilan.erreurs[0].toStdString();
    EXPECT_TRUE(bilan.erreurs[0].contains(rep.path() + "/Optique/02-miroir.exo"));
    EXPECT_EQ(Contenu(rep.path() + "/Optique/02-miroir.exo"), QByteArray("le miroir du professeur"));
    EXPECT_FALSE(QFile::exists(rep.path() + "/Optique/01-lentille.exo"));
    EXPECT_FALSE(QFile::exists(rep.path() + "/Optique.sea"));

    // Once the teacher moved the file away, the next start copies the session.
    ASSERT_TRUE(QFile::remove(rep.path() + "/Optique/02-miroir.exo"));
    // A session kept out is copied once the clash is gone.
    EXPECT_EQ(CopierCoursDepart(src.rep(), rep.path()).copiees, QStringList{"Optique.sea"});
}

// An exercise already there with the same bytes does not block its session.
TEST(CopieCours, AnIdenticalExerciseAlreadyThereIsKept) {
    Installe src;
    QTemporaryDir rep;
    ASSERT_TRUE(
        Ecrire(rep.path() + "/Optique/01-lentille.exo", Contenu(src.rep() + "/Optique/01-lentille.exo")));
    EXPECT_EQ(CopierCoursDepart(src.rep(), rep.path()).copiees, (QStringList{"Optique.sea", "Vide.sea"}));
}

// An installed session whose exercise is missing is left out entirely, with an error saying the
// file was not found.
TEST(CopieCours, AnIncompleteInstalledSessionIsLeftOut) {
    Installe src;
    ASSERT_TRUE(QFile::remove(src.rep() + "/Optique/02-miroir.exo"));
    QTemporaryDir rep;
    const BilanCopie bilan = CopierCoursDepart(src.rep(), rep.path());
    EXPECT_EQ(bilan.copiees, QStringList{"Vide.sea"});
    ASSERT_EQ(bilan.erreurs.size(), 1);
    EXPECT_TRUE(bilan.erreurs[0].contains(QStringLiteral("introuvable")));
    EXPECT_FALSE(QFile::exists(rep.path() + "/Optique.sea"));
    EXPECT_FALSE(QFile::exists(rep.path() + "/Optique/01-lentille.exo"));
}

// A missing source, an empty source path, or the same folder (even with a trailing slash) copies
// nothing and reports nothing.
TEST(CopieCours, NothingInstalledOrTheSameFolderCopiesNothing) {
    Installe src;
    QTemporaryDir rep;
    EXPECT_TRUE(CopierCoursDepart(rep.path() + "/absent", rep.path()).copiees.isEmpty());
    EXPECT_TRUE(CopierCoursDepart(QString(), rep.path()).copiees.isEmpty());
    const BilanCopie meme = CopierCoursDepart(src.rep(), src.rep() + "/");
    EXPECT_TRUE(meme.copiees.isEmpty() && meme.erreurs.isEmpty());
    // No memory file is written when nothing was copied.
    EXPECT_FALSE(QFile::exists(src.rep() + "/" + NomMemoireCours));
}

TEST(CopieCours, AReadOnlyCourseFolderIsReportedAndLeftAsItWas) {
    // The superuser ignores permissions, so the folder would not be read-only.
    if (geteuid() == 0)
        GTEST_SKIP() << "permissions do not bind the superuser: run this test as an ordinary user";
    Installe src;
    QTemporaryDir rep;
    // Owner may read and enter the folder but not write in it.
    QFile::setPermissions(rep.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const BilanCopie bilan = CopierCoursDepart(src.rep(), rep.path());
    // Write permission is restored right after the call, before any expectation, so the temporary
    // folder can still be removed.
    QFile::setPermissions(rep.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_TRUE(bilan.copiees.isEmpty());
    EXPECT_FALSE(bilan.erreurs.isEmpty());
    // Hidden entries are listed too, so nothing at all was created there.
    EXPECT_TRUE(QDir(rep.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
}
