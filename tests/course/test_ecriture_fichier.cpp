/*
 * Exercises EcrireFichierAtomique against a real folder. Normally the data is written to a working
 * file beside the target, and a failed write leaves the old file in place. In a folder that
 * refuses new files, a writable file is written in place, after a copy of its old contents is kept
 * in the temporary folder. The fixture redirects that temporary folder into its own directory
 * through TemporairesDans, so a test can check that no working file or copy is left behind.
 * LimiteEcriture bounds the bytes a write may pass, which makes a full disk happen on purpose.
 */
#include "Outils.h"
#include "course/files/EcritureFichier.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace ulka;
using test::Contenu;
using test::LimiteEcriture;

namespace {

// The reason text expected when the system refuses the operation.
const QString Refus = QStringLiteral("Permission denied");
const QString Incomplet = QStringLiteral("le fichier écrit ne correspond pas aux données (disque plein ?)");

// ExeOwner is kept so the read-only folder can still be entered and its file opened.
constexpr auto Lecture = QFileDevice::ReadOwner | QFileDevice::ExeOwner;
constexpr auto LectureEcriture = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

// A folder for the file and another standing for the system's temporary folder, so a test sees every
// working file the write leaves behind.
class EcritureFichier : public ::testing::Test {
  protected:
    // Gives back write permission so QTemporaryDir can remove the folder, even after a test made
    // it read-only.
    void TearDown() override { QFile::setPermissions(dossier.path(), LectureEcriture); }

    // Hidden is included so working files whose names start with a dot also show.
    QStringList Fichiers() const { return QDir(dossier.path()).entryList(QDir::Files | QDir::Hidden); }
    QStringList Provisoires() const { return QDir(provisoire.path()).entryList(QDir::Files | QDir::Hidden); }

    // The file holds `avant`, writable, in a folder that refuses new files.
    QString FichierDansDossierProtege(const QByteArray& avant) {
        // The file is written before the folder loses its write permission; afterwards only its
        // contents can change.
        const QString chemin = dossier.filePath(QStringLiteral("cours.exo"));
        EXPECT_TRUE(test::Ecrire(chemin, avant));
        EXPECT_TRUE(QFile::setPermissions(dossier.path(), Lecture));
        return chemin;
    }

    QTemporaryDir dossier;
    QTemporaryDir provisoire;
    // Declared after provisoire, so that folder exists before the redirection points at it and is
    // destroyed after the redirection ends.
    test::TemporairesDans redirection{provisoire.path()};
};

} // namespace

TEST_F(EcritureFichier, NameAtTheSystemLimitIsWrittenAndReplaced) {
    // 255 bytes: the longest name the system takes. The working file must not lengthen it.
    const QString nom = QString(251, QLatin1Char('n')) + QStringLiteral(".exo");
    // 251 letters plus ".exo" make 255 bytes. A working file named by lengthening this name could
    // not be created.
    ASSERT_EQ(QFile::encodeName(nom).size(), 255);
    const QString chemin = dossier.filePath(nom);
    QString raison;
    ASSERT_TRUE(EcrireFichierAtomique(chemin, "premier", &raison)) << raison.toStdString();
    EXPECT_EQ(Contenu(chemin), QByteArray("premier"));
    ASSERT_TRUE(EcrireFichierAtomique(chemin, "second, plus long", &raison)) << raison.toStdString();
    EXPECT_EQ(Contenu(chemin), QByteArray("second, plus long"));
    // After two replacements the folder holds only the target, with no working file left behind.
    EXPECT_EQ(Fichiers(), QStringList{nom});
}

TEST_F(EcritureFichier, WritableFileInAReadOnlyFolderIsWrittenInPlace) {
    if (test::SuperUtilisateur()) GTEST_SKIP() << test::RaisonSuperUtilisateur;
    const QString chemin = FichierDansDossierProtege("ancien contenu");
    QString raison;
    ASSERT_TRUE(EcrireFichierAtomique(chemin, "un contenu nouveau, plus long", &raison))
        << raison.toStdString();
    EXPECT_EQ(Contenu(chemin), QByteArray("un contenu nouveau, plus long"));
    ASSERT_TRUE(EcrireFichierAtomique(chemin, "court", &raison)) << raison.toStdString();
    // The second, shorter write must truncate the file, or the end of the longer contents would
    // remain.
    EXPECT_EQ(Contenu(chemin), QByteArray("court")); // the old tail is cut off
    EXPECT_EQ(Fichiers(), QStringList{QStringLiteral("cours.exo")});
    EXPECT_EQ(Provisoires(), QStringList{}) << "the copy of the old contents is removed";

    // A new file cannot be made there at all.
    const QString nouveau = dossier.filePath(QStringLiteral("nouveau.exo"));
    raison.clear();
    // In place writing needs an existing file; a new name in the read-only folder fails with the
    // system's refusal and leaves nothing behind.
    EXPECT_FALSE(EcrireFichierAtomique(nouveau, "x", &raison));
    EXPECT_EQ(raison, Refus);
    EXPECT_FALSE(QFile::exists(nouveau));
}

TEST_F(EcritureFichier, ReadOnlyFileInAReadOnlyFolderIsLeftAlone) {
    if (test::SuperUtilisateur()) GTEST_SKIP() << test::RaisonSuperUtilisateur;
    const QString chemin = FichierDansDossierProtege("protégé");
    // With the file also read-only, neither path is open, so the call must fail without changing
    // the mode.
    ASSERT_TRUE(QFile::setPermissions(chemin, QFileDevice::ReadOwner));
    QString raison;
    EXPECT_FALSE(EcrireFichierAtomique(chemin, "remplacé", &raison));
    EXPECT_EQ(raison, Refus);
    EXPECT_EQ(Contenu(chemin), QByteArray("protégé"));
    EXPECT_EQ(QFile::permissions(chemin) & QFileDevice::WriteOwner, 0);
}

TEST_F(EcritureFichier, FailedWriteInPlaceKeepsTheOldContents) {
    if (test::SuperUtilisateur()) GTEST_SKIP() << test::RaisonSuperUtilisateur;
    const QByteArray avant(500, 'a');
    const QString chemin = FichierDansDossierProtege(avant);
    QString raison;
    {
        // The copy of the old contents fits, the new contents do not.
        LimiteEcriture limite(1000);
        // The 500 byte copy stays under the 1000 byte limit, the 3000 new bytes do not; the file
        // is then given back its old contents from the copy.
        EXPECT_FALSE(EcrireFichierAtomique(chemin, QByteArray(3000, 'b'), &raison));
    }
    EXPECT_EQ(raison, Incomplet);
    EXPECT_EQ(Contenu(chemin), avant);
    // The copy is removed even when the write fails.
    EXPECT_EQ(Provisoires(), QStringList{});

    // When not even the copy of the old contents can be made, the file is not touched.
    const QByteArray gros(1500, 'c');
    // Written without a limit, so the next step starts from 1500 bytes.
    ASSERT_TRUE(EcrireFichierAtomique(chemin, gros, &raison));
    {
        LimiteEcriture limite(1000);
        // The 1500 byte copy exceeds the 1000 byte limit, so the write stops before the file is
        // opened in place, and the reason gets a prefix saying so.
        EXPECT_FALSE(EcrireFichierAtomique(chemin, "d", &raison));
    }
    EXPECT_EQ(raison, QStringLiteral("aucune copie de l'ancien contenu n'a pu être faite : ") + Incomplet);
    EXPECT_EQ(Contenu(chemin), gros);
    EXPECT_EQ(Fichiers(), QStringList{QStringLiteral("cours.exo")});
    EXPECT_EQ(Provisoires(), QStringList{});
}

TEST_F(EcritureFichier, ShortWriteBesideTheFileKeepsTheOldFile) {
    // The folder stays writable here, so the write goes to a working file beside the target.
    const QString chemin = dossier.filePath(QStringLiteral("garde.sea"));
    ASSERT_TRUE(EcrireFichierAtomique(chemin, "gardé"));
    QString raison;
    {
        LimiteEcriture limite(1000);
        EXPECT_FALSE(EcrireFichierAtomique(chemin, QByteArray(3000, 'x'), &raison));
    }
    EXPECT_EQ(raison, Incomplet);
    EXPECT_EQ(Contenu(chemin), QByteArray("gardé"));
    // The short working file is removed and does not replace the old file.
    EXPECT_EQ(Fichiers(), QStringList{QStringLiteral("garde.sea")});
}
