// The exercise search: each criterion, their combination, unreadable files and links.

#include "course/files/FichierExercice.h"
#include "course/recherche/RechercheExercices.h"
#include "tests/course/Outils.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace ulka;
using ulka::test::Ecrire;

namespace {

// Builds a fixed tree of encoded exercises in a fresh temporary folder before each test, and runs
// RechercherExercices over it. Every row of Exos becomes a file whose bytes come from
// EncoderExercice, so a criterion is checked against the data that would be read back. The tree
// also holds a session file and a folder whose name ends in ".exo"; neither is ever listed.
// Trouver returns the found paths relative to the root, in the order of the search, and can also
// hand back the count of unreadable files. Some tests add broken files or symbolic links before
// searching.
struct Exo {
    const char* chemin;
    const char* enonce;
    int voieA, voieB, montage, voltmetre;
    bool chrono;
};

// Every field distinct so that a criterion reading the wrong byte shows.
const Exo Exos[] = {
    {"Redressement.exo", "Observer la tension redressée.", 0, 0, 2, 0, false},
    {"Sous/GbfVolt.exo", "Mesurer la Période du signal.", 1, 0, 0, 2, false},
    {"Sous/AlimB.exo", "Régler la tension continue.", 0, 2, 0, 0, true},
    {"Sous/Piles.EXO", "Comparer la période et la tension.", 3, 1, 0, 0, false},
    {"Sous/Gbf/Dynamo.exo", "Vitesse de la génératrice.", 4, 0, 1, 1, false},
    {"Autre/gbfseul.exo", "mesurer la période", 0, 1, 0, 0, false},
};

// Copies the row's channel, circuit, voltmeter and chrono values into a default Banc and encodes
// it with the row's statement.
QByteArray Image(const Exo& e) {
    Banc b;
    b.Connexion.SauveVoieA = e.voieA;
    b.Connexion.SauveVoieB = e.voieB;
    b.Connexion.SauveMontage = e.montage;
    b.Connexion.EtatVoltmetre = e.voltmetre;
    b.Connexion.ChronoFlag = e.chrono;
    return EncoderExercice(b, QString::fromUtf8(e.enonce));
}

class Recherche : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const Exo& e : Exos) {
            const QString chemin = rep() + "/" + e.chemin;
            // Nested rows such as "Sous/Gbf/Dynamo.exo" need their parent folders made first.
            ASSERT_TRUE(QDir().mkpath(QFileInfo(chemin).path()));
            ASSERT_TRUE(Ecrire(chemin, Image(e)));
        }
        // A session file in the root with a different extension, so a search that accepted any
        // file would show it.
        ASSERT_TRUE(Ecrire(rep() + "/Seance.sea", "[General]\r\nNbExos=0\r\n"));
        ASSERT_TRUE(QDir().mkpath(rep() + "/Dossier.exo")); // a folder, not a file
    }
    QString rep() const { return dossier_.path(); }
    // Any illisibles pointer given is overwritten on every call, so each search reports its own
    // count.
    QStringList Trouver(const CriteresRecherche& c, int* illisibles = nullptr) const {
        const BilanRecherche b = RechercherExercices(rep(), c);
        if (illisibles) *illisibles = b.illisibles;
        return b.trouves;
    }

    QTemporaryDir dossier_;
};

} // namespace

TEST_F(Recherche, NoCriterionListsEveryExerciseFolderBeforeItsSubFolders) {
    QStringList dossiers;
    int fichiers = 0;
    SuiviRecherche suivi;
    // The folder callback gets absolute paths; storing them relative to the root keeps the
    // expectation independent of the temporary location.
    suivi.dossier = [&](const QString& d) { dossiers << QDir(rep()).relativeFilePath(d); };
    suivi.fichier = [&] { ++fichiers; };
    const BilanRecherche b = RechercherExercices(rep(), {}, suivi);
    // The root's own file comes before any subfolder, and the files of Sous come before Sous/Gbf.
    // The upper-case ".EXO" is listed like the rest.
    EXPECT_EQ(b.trouves, (QStringList{"Redressement.exo", "Autre/gbfseul.exo", "Sous/AlimB.exo",
                                      "Sous/GbfVolt.exo", "Sous/Piles.EXO", "Sous/Gbf/Dynamo.exo"}));
    // "Dossier.exo" is visited as a folder despite its extension; it holds no file.
    EXPECT_EQ(dossiers, (QStringList{"Autre", "Dossier.exo", "Sous", "Sous/Gbf"}));
    // Six file calls, one per table row: the session file and the ".exo" folder add none.
    EXPECT_EQ(fichiers, 6);
    EXPECT_EQ(b.illisibles, 0);
}

TEST_F(Recherche, NameIsMatchedWithoutCaseAndOnlyOnTheFileName) {
    CriteresRecherche c;
    c.nom = QStringLiteral("GBF");
    // Only the last path part is matched, so the "Gbf" folder above Dynamo.exo does not make it a
    // hit. "gbfseul" matches the upper-case "GBF".
    EXPECT_EQ(Trouver(c), (QStringList{"Autre/gbfseul.exo", "Sous/GbfVolt.exo"})); // not Sous/Gbf/Dynamo.exo
    c.nom = QStringLiteral("piles.e");
    // The name piece may cut into the extension, and "piles.e" meets "Piles.EXO" without regard to
    // case.
    EXPECT_EQ(Trouver(c), (QStringList{"Sous/Piles.EXO"}));
}

TEST_F(Recherche, StatementTextIsOnePieceWithoutCase) {
    CriteresRecherche c;
    // Case folding covers É as well, so "LA PÉRIODE" meets "la Période" and "la période".
    // Redressement has "la tension", not this piece.
    c.texte = QStringLiteral("LA PÉRIODE");
    EXPECT_EQ(Trouver(c), (QStringList{"Autre/gbfseul.exo", "Sous/GbfVolt.exo", "Sous/Piles.EXO"}));
    c.texte = QStringLiteral("période du");
    EXPECT_EQ(Trouver(c), (QStringList{"Sous/GbfVolt.exo"}));
    // Blanks are not collapsed, so a doubled blank matches nothing.
    c.texte = QStringLiteral("période  du"); // two blanks: not the same piece
    EXPECT_TRUE(Trouver(c).isEmpty());
}

TEST_F(Recherche, EachAccessoryAndTheirCombination) {
    // Sets a single accessory flag through a pointer to member and searches with it alone.
    auto avec = [this](bool CriteresRecherche::*champ) {
        CriteresRecherche c;
        c.*champ = true;
        return Trouver(c);
    };
    // In the table, these three are the only rows holding 1 in voieA or voieB.
    EXPECT_EQ(avec(&CriteresRecherche::Gbf),
              (QStringList{"Autre/gbfseul.exo", "Sous/GbfVolt.exo", "Sous/Piles.EXO"}));
    EXPECT_EQ(avec(&CriteresRecherche::Alim), (QStringList{"Sous/AlimB.exo"}));
    EXPECT_EQ(avec(&CriteresRecherche::Piles), (QStringList{"Sous/Piles.EXO"}));
    EXPECT_EQ(avec(&CriteresRecherche::Dynamo), (QStringList{"Sous/Gbf/Dynamo.exo"}));
    // Montage and Voltmetre pick the rows whose value is not zero (2 and 1 for each).
    EXPECT_EQ(avec(&CriteresRecherche::Montage), (QStringList{"Redressement.exo", "Sous/Gbf/Dynamo.exo"}));
    EXPECT_EQ(avec(&CriteresRecherche::Voltmetre), (QStringList{"Sous/GbfVolt.exo", "Sous/Gbf/Dynamo.exo"}));
    EXPECT_EQ(avec(&CriteresRecherche::Chrono), (QStringList{"Sous/AlimB.exo"}));

    CriteresRecherche c;
    // Criteria are combined with AND: GbfVolt is the only Gbf row that also has a voltmeter.
    c.Gbf = c.Voltmetre = true;
    EXPECT_EQ(Trouver(c), (QStringList{"Sous/GbfVolt.exo"}));
    c = {};
    c.Gbf = true;
    c.texte = QStringLiteral("tension");
    c.nom = QStringLiteral("s.");
    // Of the Gbf rows, only Piles has "tension" in its statement, and "Piles.EXO" contains "s.".
    EXPECT_EQ(Trouver(c), (QStringList{"Sous/Piles.EXO"}));
    c.Piles = c.Chrono = true;
    // Piles also holds 3 in voieA, but its chrono is false, so adding Chrono empties the result.
    EXPECT_TRUE(Trouver(c).isEmpty());
}

TEST_F(Recherche, UnreadableFilesAreSkippedAndCountedOnlyWhenRead) {
    // Cuts a valid image to its first 120 bytes, so reading it must fail.
    ASSERT_TRUE(Ecrire(rep() + "/Court.exo", Image(Exos[1]).left(120)));
    QByteArray menteur = Image(Exos[1]);
    menteur[12] = static_cast<char>(0x10); // announces a statement longer than the file
    menteur[13] = static_cast<char>(0x27);
    ASSERT_TRUE(Ecrire(rep() + "/Menteur.exo", menteur));
    int illisibles = -1;
    CriteresRecherche c;
    c.texte = QStringLiteral("période");
    EXPECT_EQ(Trouver(c, &illisibles),
              (QStringList{"Autre/gbfseul.exo", "Sous/GbfVolt.exo", "Sous/Piles.EXO"}));
    // A text criterion makes every file be read, so both broken files are counted and neither is
    // listed.
    EXPECT_EQ(illisibles, 2);
    c = {};
    c.Voltmetre = true;
    // Both broken files are copies of the GbfVolt row, whose voltmeter is set. Getting only the
    // two table hits shows that unreadable files are skipped and not matched on partial data.
    EXPECT_EQ(Trouver(c, &illisibles).size(), 2);
    EXPECT_EQ(illisibles, 2);
    // Only the name is needed: nothing is read, both are listed.
    c = {};
    c.nom = QStringLiteral("e");
    // The name "Menteur.exo" contains "e", and the count drops back to 0 because no file content
    // is opened.
    EXPECT_TRUE(Trouver(c, &illisibles).contains("Menteur.exo"));
    EXPECT_EQ(illisibles, 0);
}

TEST_F(Recherche, LinksOutOfTheFolderAreNotFollowedAndLoopsEnd) {
    QTemporaryDir dehors;
    ASSERT_TRUE(Ecrire(dehors.path() + "/Dehors.exo", Image(Exos[0])));
    // A link from inside the tree to a folder outside it.
    ASSERT_TRUE(QFile::link(dehors.path(), rep() + "/Sous/LienDehors"));
    ASSERT_TRUE(QFile::link(dehors.path() + "/Dehors.exo", rep() + "/Lien.exo"));
    // A link from Sous back to the root, which would loop if followed as a new folder.
    ASSERT_TRUE(QFile::link(rep(), rep() + "/Sous/Boucle"));
    ASSERT_TRUE(QFile::link(rep() + "/Autre", rep() + "/Raccourci"));
    // A link to a file inside the tree: unlike Lien.exo, its target stays in the folder, so it is
    // listed.
    ASSERT_TRUE(QFile::link(rep() + "/Redressement.exo", rep() + "/Copie.exo"));
    const QStringList tous = Trouver({});
    EXPECT_FALSE(tous.join(' ').contains("Dehors"));
    EXPECT_FALSE(tous.contains("Lien.exo"));
    EXPECT_TRUE(tous.contains("Copie.exo"));
    // Autre is reached once, by its own name (it comes first); the link to it adds nothing.
    EXPECT_EQ(tous.filter("gbfseul").size(), 1);
    // The six table files plus Copie.exo.
    EXPECT_EQ(tous.size(), 7);
}
