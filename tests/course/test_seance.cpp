/*
 * Writes sessions with EcrireSeance and reads them with LireSeance against a temporary folder that
 * plays the program folder, then checks the exact file bytes with Contenu or single keys with
 * ChargerProfil. Paths are stored relative to that folder with backslashes and read back absolute
 * with forward slashes. The cases cover section order, shrinking sessions, sections the writer
 * does not own, count parsing, rejected or overlong paths, read-only targets and failed writes.
 */
#include "Outils.h"
#include "course/files/FichierProfil.h"
#include "course/files/Seance.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace ulka;
using test::Contenu;

namespace {

QString L(const char* s) {
    return QString::fromUtf8(s);
}

class FichierSeance : public ::testing::Test {
  protected:
    QTemporaryDir dossier;
    // dossier must stay declared before rep: members initialise in declaration order, so rep reads
    // the path of a folder already created.
    QString rep = dossier.path(); // RepLogiciel
    QString Chemin(const QString& nom) const { return rep + QLatin1Char('/') + nom; }

    // Paths fill ExoChemins from index 0 while NbExos counts them, so the first one is read back
    // by Chemin(1).
    Seance SeanceDe(std::initializer_list<const char*> relatifs, const QString& fichier) const {
        Seance s;
        s.FichierSeance = fichier;
        for (const char* r : relatifs)
            s.ExoChemins[s.NbExos++] = Chemin(L(r));
        return s;
    }
};

} // namespace

TEST_F(FichierSeance, NewFileHasTheSectionsInOrderWithBackslashes) {
    const QString fichier = Chemin(L("s.sea"));
    Seance s = SeanceDe({"MaSeance/Ex1.exo", "MaSeance/Sous dossier/Ex é.exo"}, fichier);
    s.ExoCourant = 2;
    const Resultat r = EcrireSeance(s, rep);
    ASSERT_TRUE(r) << r.message.toStdString();
    // A successful write resets the current exercise to 1, while a failed one leaves it alone, as
    // the last test shows.
    EXPECT_EQ(s.ExoCourant, 1);
    // Lines end in CRLF, a blank line separates sections, and é is stored as the single byte 0xE9.
    EXPECT_EQ(Contenu(fichier), QByteArray("[Avertissement]\r\n"
                                           "Attention=Ne jamais modifier ce fichier manuellement.\r\n"
                                           "\r\n"
                                           "[General]\r\n"
                                           "NbExos=2\r\n"
                                           "\r\n"
                                           "[EXO1]\r\n"
                                           "Chemin=MaSeance\\Ex1.exo\r\n"
                                           "\r\n"
                                           "[EXO2]\r\n"
                                           "Chemin=MaSeance\\Sous dossier\\Ex \xE9.exo\r\n"));

    Seance lue;
    ASSERT_TRUE(LireSeance(fichier, rep, lue));
    EXPECT_EQ(lue.FichierSeance, fichier);
    EXPECT_EQ(lue.NbExos, 2);
    EXPECT_EQ(lue.Chemin(1), Chemin(L("MaSeance/Ex1.exo")));
    EXPECT_EQ(lue.Chemin(2), Chemin(L("MaSeance/Sous dossier/Ex é.exo")));
    EXPECT_EQ(lue.ExoCourant, 1);
}

// Five entries, then two: the second write updates NbExos and the first two sections but leaves
// EXO3 to EXO5 in the file, and reading stops at NbExos, so Chemin(3) is empty.
TEST_F(FichierSeance, TwoEntriesOverFiveKeepTheOldSectionsButReadBackAsTwo) {
    const QString fichier = Chemin(L("s.sea"));
    Seance cinq = SeanceDe({"a.exo", "b.exo", "c.exo", "d.exo", "e.exo"}, fichier);
    ASSERT_TRUE(EcrireSeance(cinq, rep));
    Seance deux = SeanceDe({"x.exo", "y.exo"}, fichier);
    ASSERT_TRUE(EcrireSeance(deux, rep));

    const FichierProfil p = ChargerProfil(fichier);
    EXPECT_EQ(p.Lire(L("EXO2"), L("Chemin")), L("y.exo"));
    EXPECT_EQ(p.Lire(L("EXO5"), L("Chemin")), L("e.exo"));
    Seance lue;
    ASSERT_TRUE(LireSeance(fichier, rep, lue));
    EXPECT_EQ(lue.NbExos, 2);
    EXPECT_EQ(lue.Chemin(2), Chemin(L("y.exo")));
    EXPECT_TRUE(lue.Chemin(3).isEmpty());
}

TEST_F(FichierSeance, WritingTheSameSessionAgainIsByteIdenticalAndKeepsOtherSections) {
    const QString fichier = Chemin(L("s.sea"));
    // The file holds a comment, a foreign section and a lower-case [general] with LF line ends,
    // and all of these must survive the write.
    ASSERT_TRUE(
        test::Ecrire(fichier, "; notes du professeur\n[Perso]\nCouleur=bleu\n\n[general]\nNbExos=1\n"));
    Seance s = SeanceDe({"un.exo", "deux.exo"}, fichier);
    ASSERT_TRUE(EcrireSeance(s, rep));
    // The section name matches although written [general], since NbExos=2 lands in it rather than
    // in a new [General]; the missing sections are appended after it.
    const QByteArray premiere = Contenu(fichier);
    // The rewritten line keeps the file's own line end.
    EXPECT_TRUE(
        premiere.startsWith("; notes du professeur\n[Perso]\nCouleur=bleu\n\n[general]\nNbExos=2\n\r\n"
                            "[Avertissement]\r\n"));
    // A second identical write must leave every byte as it was.
    ASSERT_TRUE(EcrireSeance(s, rep));
    EXPECT_EQ(Contenu(fichier), premiere);
    EXPECT_EQ(ChargerProfil(fichier).Lire(L("Perso"), L("Couleur")), L("bleu"));
}

TEST_F(FichierSeance, CountsReadLikeTheProfileReaders) {
    struct Cas {
        const char* valeur;
        int attendu;
    };
    const QString fichier = Chemin(L("n.sea"));
    // Accepted forms are decimal and hex with 0x, 0X or $. Trailing junk, a bare prefix, a
    // negative value (including $FFFFFFFF, which reads as -1) or a number too large for 32 bits
    // gives 0, and 60 is cut to 50.
    for (const Cas& c : {Cas{"0x3", 3},
                         {"0X3", 3},
                         {"$a", 10},
                         {"3", 3},
                         {"abc", 0},
                         {"3abc", 0},
                         {"0x", 0},
                         {"-2", 0},
                         {"60", 50},
                         {"$FFFFFFFF", 0},
                         {"99999999999", 0},
                         {"", 0}}) {
        ASSERT_TRUE(test::Ecrire(fichier, QByteArray("[General]\r\nNbExos=") + c.valeur + "\r\n"));
        Seance s;
        ASSERT_TRUE(LireSeance(fichier, rep, s));
        EXPECT_EQ(s.NbExos, c.attendu) << c.valeur;
    }
    // EntierProfil itself accepts a sign before the $ prefix.
    EXPECT_EQ(EntierProfil(L("-$10")), -16);
    EXPECT_EQ(EntierProfil(L("$FFFFFFFF")), -1);

    ASSERT_TRUE(test::Ecrire(fichier, "[Avertissement]\r\nAttention=x\r\n"));
    Seance s;
    // The count set beforehand is replaced, not kept, when [General] is absent.
    s.NbExos = 4;
    ASSERT_TRUE(LireSeance(fichier, rep, s));
    EXPECT_EQ(s.NbExos, 0); // no "General" section
}

TEST_F(FichierSeance, MissingOrUnsafeEntriesNameNoFileAndLongPathsAreCut) {
    const QString fichier = Chemin(L("m.sea"));
    const QByteArray long200(200, 'x');
    // EXO2 is absent, EXO3 climbs out with .., EXO4 starts at the root, and EXO5 holds 200
    // characters.
    ASSERT_TRUE(test::Ecrire(fichier, "[General]\r\nNbExos=5\r\n[EXO1]\r\nChemin=Seance1\\Ex.exo\r\n"
                                      "[EXO3]\r\nChemin=..\\..\\etc\\passwd\r\n[EXO4]\r\nChemin=\\abs.exo\r\n"
                                      "[EXO5]\r\nChemin=" +
                                          long200 + "\r\n"));
    Seance s;
    ASSERT_TRUE(LireSeance(fichier, rep, s));
    ASSERT_EQ(s.NbExos, 5);
    EXPECT_EQ(s.Chemin(1), Chemin(L("Seance1/Ex.exo")));
    EXPECT_EQ(s.Chemin(2), QString()); // missing section
    EXPECT_EQ(s.Chemin(3), QString()); // climbs out of the program folder
    EXPECT_EQ(s.Chemin(4), QString()); // absolute
    EXPECT_EQ(s.Chemin(5).size(), LongueurCheminMax);
    // The cut applies to the absolute path: rep, a slash and the stored text, kept to its first
    // 128 characters.
    EXPECT_EQ(s.Chemin(5), (rep + L("/") + QString::fromLatin1(long200)).left(128));
}

TEST_F(FichierSeance, MissingPathReturnsFalseAndChangesNothing) {
    Seance s = SeanceDe({"a.exo"}, Chemin(L("avant.sea")));
    s.ExoCourant = 1;
    // A missing file or a folder makes LireSeance return false before touching the session.
    EXPECT_FALSE(LireSeance(Chemin(L("absente.sea")), rep, s));
    EXPECT_FALSE(LireSeance(rep, rep, s)); // a folder
    EXPECT_EQ(s.FichierSeance, Chemin(L("avant.sea")));
    EXPECT_EQ(s.NbExos, 1);
}

TEST_F(FichierSeance, ReadOnlySessionIsOverwritten) {
    const QString fichier = Chemin(L("ro.sea"));
    Seance s = SeanceDe({"a.exo"}, fichier);
    ASSERT_TRUE(EcrireSeance(s, rep));
    // The file is made read-only for its owner, and the write below must still replace its
    // contents.
    ASSERT_TRUE(QFile::setPermissions(fichier, QFileDevice::ReadOwner));
    s = SeanceDe({"b.exo"}, fichier);
    ASSERT_TRUE(EcrireSeance(s, rep));
    EXPECT_EQ(ChargerProfil(fichier).Lire(L("EXO1"), L("Chemin")), L("b.exo"));
}

TEST_F(FichierSeance, EntriesThatCannotBeStoredLeaveTheFileUntouched) {
    const QString fichier = Chemin(L("garde.sea"));
    Seance s = SeanceDe({"a.exo"}, fichier);
    ASSERT_TRUE(EcrireSeance(s, rep));
    const QByteArray avant = Contenu(fichier);

    // Both rejections happen before anything is written: first a path outside rep, then a name
    // with a character Windows-1252 cannot hold, and the file keeps its earlier bytes.
    Seance dehors = SeanceDe({"a.exo"}, fichier);
    dehors.ExoChemins[0] = L("/tmp/ailleurs.exo");
    Resultat r = EcrireSeance(dehors, rep);
    EXPECT_EQ(r.statut, Resultat::Erreur);
    EXPECT_TRUE(r.message.contains(L("n'est pas dans le dossier du logiciel")));

    Seance grec = SeanceDe({"Ωmega.exo"}, fichier);
    r = EcrireSeance(grec, rep);
    EXPECT_EQ(r.statut, Resultat::Erreur);
    EXPECT_TRUE(r.message.contains(L("caractères")));
    EXPECT_EQ(Contenu(fichier), avant);
}

TEST_F(FichierSeance, EmptyEntriesAreWrittenBackEmpty) {
    const QString fichier = Chemin(L("vide.sea"));
    // EXO2 is missing and EXO3 has an empty Chemin, and both read as empty rather than as rep
    // itself.
    ASSERT_TRUE(
        test::Ecrire(fichier, "[General]\r\nNbExos=3\r\n[EXO1]\r\nChemin=a.exo\r\n[EXO3]\r\nChemin=\r\n"));
    Seance s;
    ASSERT_TRUE(LireSeance(fichier, rep, s));
    ASSERT_EQ(s.NbExos, 3);
    EXPECT_EQ(s.Chemin(2), QString()); // names no file, not the program folder
    EXPECT_EQ(s.Chemin(3), QString());

    const Resultat r = EcrireSeance(s, rep);
    ASSERT_TRUE(r) << r.message.toStdString();
    // Existing lines stay as they were, including the empty EXO3; the absent [Avertissement] and
    // EXO2 sections are appended, EXO2 with an empty Chemin=.
    EXPECT_EQ(Contenu(fichier),
              QByteArray("[General]\r\nNbExos=3\r\n[EXO1]\r\nChemin=a.exo\r\n[EXO3]\r\nChemin=\r\n"
                         "\r\n[Avertissement]\r\nAttention=Ne jamais modifier ce fichier "
                         "manuellement.\r\n\r\n[EXO2]\r\nChemin=\r\n"));
    Seance relue;
    ASSERT_TRUE(LireSeance(fichier, rep, relue));
    EXPECT_EQ(relue.NbExos, 3);
    EXPECT_EQ(relue.ExoChemins, s.ExoChemins);
}

TEST_F(FichierSeance, WriteFailureNamesTheFileOnItsOwnLine) {
    const QString fichier = Chemin(L("pas de dossier/s.sea"));
    Seance s = SeanceDe({"a.exo"}, fichier);
    s.ExoCourant = 2;
    const Resultat r = EcrireSeance(s, rep);
    EXPECT_EQ(r.statut, Resultat::Erreur);
    EXPECT_TRUE(r.message.startsWith(L("Ne peut écrire dans\n( ") + fichier + L(" )\n")))
        << r.message.toStdString();
    EXPECT_GT(r.message.size(), (L("Ne peut écrire dans\n( ") + fichier + L(" )\n")).size()); // and why
    // On failure the current exercise keeps its value and no file is created.
    EXPECT_EQ(s.ExoCourant, 2);
    EXPECT_FALSE(QFile::exists(fichier));
}
