// Compacted sessions: packing, unpacking, and every .sec that must be refused before anything is
// written.

#include "course/files/Compactage.h"
#include "course/files/FichierExercice.h"
#include "tests/course/Outils.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

using namespace ulka;
using ulka::test::Contenu;
using ulka::test::Ecrire;
using ulka::test::Octets;

namespace {

// Builds a session in its INI layout with CRLF line ends. NbExos is written as given, independent
// of the paths, so tests can declare counts that disagree with the records. Paths keep their
// backslashes and are converted to Latin-1.
QByteArray Sea(int nbExos, const QStringList& chemins) {
    QByteArray t = "[Avertissement]\r\nAttention=Ne jamais modifier ce fichier manuellement.\r\n[General]\r\n"
                   "NbExos=" +
                   QByteArray::number(nbExos) + "\r\n";
    for (int k = 0; k < chemins.size(); ++k)
        t += "[EXO" + QByteArray::number(k + 1) + "]\r\nChemin=" + chemins[k].toLatin1() + "\r\n";
    return t;
}

// Encodes a default exercise with the given statement and one field changed, so each exercise has
// distinct bytes.
QByteArray Exercice(const QString& enonce, int um) {
    Banc b;
    b.GbfA.Um = um;
    return EncoderExercice(b, enonce);
}

// Every file below the folder, relative path -> bytes.
std::map<QString, QByteArray> Arbre(const QString& rep) {
    std::map<QString, QByteArray> fichiers;
    // Hidden and System entries are included, so no leftover file escapes the comparison. Keys are
    // relative to the folder, so trees in different temporary folders compare equal.
    QDirIterator it(rep, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString chemin = it.next();
        fichiers[QDir(rep).relativeFilePath(chemin)] = Contenu(chemin);
    }
    return fichiers;
}

bool Placer(const QString& rep, const QString& relatif, const QByteArray& octets) {
    const QString chemin = rep + QLatin1Char('/') + relatif;
    // Creates the parent folders first, and fails if either the folders or the write fail.
    return QDir().mkpath(QFileInfo(chemin).path()) && Ecrire(chemin, octets);
}

// Two separate temporary folders, a source and a destination, each removed with its contents when
// this goes out of scope.
struct Dossiers {
    QTemporaryDir a, b;
};

} // namespace

TEST(Compactage, ImageIsLaidOutByteForByte) {
    const QByteArray sea = "[General]\r\nNbExos=2\r\n";
    const QByteArray image = EncoderCompact(sea, {QByteArray("abc"), QByteArray(300, 'x')});
    // Each header is a four-letter tag, a three-byte big-endian length and a zero byte. The SEC
    // length counts the whole image: 16 + 21 + (8 + 3) + (8 + 300) = 356 = 0x164.
    QByteArray attendu =
        Octets({'S', 'E', 'C', ' ', 0x00, 0x01, 0x64, 0x00, 'S', 'E', 'A', ' ', 0, 0, 21, 0});
    attendu += sea;
    attendu += Octets({'E', 'X', 'O', ' ', 0, 0, 3, 0}) + "abc";
    attendu += Octets({'E', 'X', 'O', ' ', 0, 0x01, 0x2C, 0}) + QByteArray(300, 'x');
    ASSERT_EQ(attendu.size(), 0x164);
    EXPECT_EQ(image, attendu);

    // A session without exercises: S + 16 bytes, unpacked to the session alone.
    const QByteArray vide = Sea(0, {});
    const QByteArray imageVide = EncoderCompact(vide, {});
    // With no exercise records, only the SEC and SEA headers, 8 bytes each, are added.
    EXPECT_EQ(imageVide.size(), vide.size() + 16);
    SeanceCompactee lu;
    ASSERT_TRUE(DecoderCompact(imageVide, lu).ok());
    EXPECT_EQ(lu.sea, vide);
    EXPECT_TRUE(lu.exercices.empty());

    QString erreur;
    // One exercise of TailleMaxCompact bytes plus its headers goes over the cap, so the result is
    // empty and the error is filled in.
    EXPECT_TRUE(EncoderCompact(sea, {QByteArray(TailleMaxCompact, 'y')}, &erreur).isEmpty());
    EXPECT_TRUE(erreur.contains(QStringLiteral("dépassent")));
}

TEST(Compactage, PackThenUnpackElsewhereGivesIdenticalFilesAndCountsRight) {
    Dossiers d;
    const QString a = d.a.path(), b = d.b.path();
    // Statements far longer than the old 10 000-byte transfer buffer.
    const QByteArray ex1 = Exercice(QString(20000, QLatin1Char('e')) + QStringLiteral("\nfin é"), 3000000);
    const QByteArray ex2 = Exercice(QStringLiteral("Mesurer la période."), 1500000);
    const QByteArray ex3 = Exercice(QString(32000, QLatin1Char('z')), 42);
    ASSERT_TRUE(Placer(a, QStringLiteral("MaSeance/Ex1.exo"), ex1));
    ASSERT_TRUE(Placer(a, QStringLiteral("MaSeance/Sous/Ex2.exo"), ex2));
    ASSERT_TRUE(Placer(a, QStringLiteral("Direct.exo"), ex3));
    // Gamma names a missing exercise, so only Alpha and Beta can be packed.
    const QByteArray s1 = Sea(3, {"MaSeance\\Ex1.exo", "MaSeance\\Sous\\Ex2.exo", "Direct.exo"});
    const QByteArray s2 = Sea(0, {});
    const QByteArray s3 = Sea(2, {"Direct.exo", "MaSeance\\Absent.exo"});
    ASSERT_TRUE(Placer(a, QStringLiteral("Alpha.sea"), s1));
    ASSERT_TRUE(Placer(a, QStringLiteral("Beta.sea"), s2));
    ASSERT_TRUE(Placer(a, QStringLiteral("Gamma.sea"), s3));

    QStringList avertissements;
    std::vector<int> seances, pas;
    int debut = -1;
    SuiviCompactage suivi;
    suivi.debut = [&](int n) { debut = n; };
    suivi.seanceFaite = [&](int n) { seances.push_back(n); };
    suivi.exercicesPas = [&](int n) { pas.push_back(n); };
    suivi.avertir = [&](const QString& t) { avertissements << t; };
    const BilanCompactage bilan = CompacterSeances(a, suivi);
    EXPECT_EQ(bilan.faites, 2);
    EXPECT_EQ(bilan.total, 3);
    EXPECT_EQ(debut, 3);
    EXPECT_EQ(seances, (std::vector<int>{1, 2, 3}));
    // The step count restarts for each session: 1 to 4 for Alpha's three exercises, 1 for the
    // empty Beta, and 1 and 2 for Gamma.
    EXPECT_EQ(pas, (std::vector<int>{1, 2, 3, 4, 1, 1, 2}));
    ASSERT_EQ(avertissements.size(), 1);
    EXPECT_EQ(avertissements[0], QStringLiteral("Un des fichiers utilisés par la séance\n\"Gamma.sea\" est "
                                                "introuvable.\n\nLe compactage de cette séance est "
                                                "impossible.     \n"));
    EXPECT_TRUE(QFile::exists(a + "/Compact/Alpha.sec"));
    EXPECT_TRUE(QFile::exists(a + "/Compact/Beta.sec"));
    EXPECT_FALSE(QFile::exists(a + "/Compact/Gamma.sec"));
    // Matches the layout above: 16 bytes of headers, the session text, and 8 bytes before each
    // exercise.
    EXPECT_EQ(Contenu(a + "/Compact/Alpha.sec").size(),
              16 + s1.size() + 8 * 3 + ex1.size() + ex2.size() + ex3.size());

    // Carried to another course folder, whose older copy of one exercise is replaced.
    ASSERT_TRUE(Placer(b, QStringLiteral("MaSeance/Ex1.exo"), "ancien"));
    ASSERT_TRUE(QFile::copy(a + "/Compact/Alpha.sec", b + "/Alpha.sec"));
    ASSERT_TRUE(QFile::copy(a + "/Compact/Beta.sec", b + "/Beta.sec"));
    avertissements.clear();
    // The existing "ancien" copy of Ex1.exo must be overwritten with ex1.
    const BilanCompactage retour = DecompacterSeances(b, suivi);
    EXPECT_EQ(retour.faites, 2);
    EXPECT_EQ(retour.refusees, 0);
    EXPECT_TRUE(avertissements.isEmpty()) << avertissements.join("|").toStdString();
    const auto arbre = Arbre(b);
    // The exact tree shows the unpacked files in place, the .sec files moved into Compact, and no
    // working file left behind.
    const std::map<QString, QByteArray> attendu{
        {"Alpha.sea", s1},
        {"Beta.sea", s2},
        {"MaSeance/Ex1.exo", ex1},
        {"MaSeance/Sous/Ex2.exo", ex2},
        {"Direct.exo", ex3},
        {"Compact/Alpha.sec", Contenu(a + "/Compact/Alpha.sec")},
        {"Compact/Beta.sec", Contenu(a + "/Compact/Beta.sec")},
    };
    EXPECT_EQ(arbre, attendu);

    // The next start finds nothing more to unpack.
    debut = -1;
    // The .sec files now sit in Compact, so a second pass finds none and never calls debut.
    EXPECT_EQ(DecompacterSeances(b, suivi).total, 0);
    EXPECT_EQ(debut, -1);
}

TEST(Compactage, AnEmptyFolderCompactsNothing) {
    QTemporaryDir d;
    const BilanCompactage bilan = CompacterSeances(d.path());
    EXPECT_EQ(bilan.faites, 0);
    EXPECT_EQ(bilan.total, 0);
    // With nothing to pack, the Compact folder is not created.
    EXPECT_FALSE(QFile::exists(d.path() + "/Compact"));
}

TEST(Compactage, SessionsNamingFilesOutsideTheFolderAreNotPacked) {
    QTemporaryDir d, dehors;
    ASSERT_TRUE(Placer(dehors.path(), QStringLiteral("Secret.exo"), "secret"));
    // Three sessions to refuse: one naming a file above the folder, one announcing 51 exercises,
    // and a link leading to a session outside.
    ASSERT_TRUE(Placer(d.path(), QStringLiteral("Monte.sea"), Sea(1, {"..\\Secret.exo"})));
    ASSERT_TRUE(Placer(d.path(), QStringLiteral("Trop.sea"), Sea(51, {})));
    ASSERT_TRUE(Placer(dehors.path(), QStringLiteral("Loin.sea"), Sea(0, {})));
    ASSERT_TRUE(QFile::link(dehors.path() + "/Loin.sea", d.path() + "/Lien.sea"));
    QStringList avertissements;
    SuiviCompactage suivi;
    suivi.avertir = [&](const QString& t) { avertissements << t; };
    const BilanCompactage bilan = CompacterSeances(d.path(), suivi);
    EXPECT_EQ(bilan.faites, 0);
    // Warnings arrive in name order: Lien, Monte, Trop.
    ASSERT_EQ(avertissements.size(), 3);
    EXPECT_TRUE(avertissements[0].contains(QStringLiteral("\"Lien.sea\" ne peut pas être compactée")));
    EXPECT_TRUE(avertissements[0].contains(QStringLiteral("lien")));
    EXPECT_TRUE(avertissements[1].contains(QStringLiteral("\"Monte.sea\"")));
    EXPECT_TRUE(avertissements[2].contains(QStringLiteral("51 exercices")));
    EXPECT_FALSE(QFile::exists(d.path() + "/Compact/Lien.sec"));
}

namespace {

struct CasHostile {
    const char* nom;
    QByteArray image;
    const char* raison; // a piece of the message
};

// Builds images from sessions whose paths or counts the decoder refuses, with no error output
// requested.
QByteArray Hostile(const QByteArray& sea, const std::vector<QByteArray>& exos) {
    return EncoderCompact(sea, exos);
}

// Overwrites three bytes at pos with v, high byte first, on a copy; any bits above 24 are dropped.
QByteArray AvecTaille(QByteArray image, qsizetype pos, std::uint32_t v) {
    image[pos] = static_cast<char>((v >> 16) & 0xFF);
    image[pos + 1] = static_cast<char>((v >> 8) & 0xFF);
    image[pos + 2] = static_cast<char>(v & 0xFF);
    return image;
}

std::vector<CasHostile> CasHostiles() {
    const QByteArray ex = Exercice(QStringLiteral("Énoncé"), 7);
    const QByteArray bon = Hostile(Sea(1, {"Sub\\Ex.exo"}), {ex});
    QByteArray mauvaisTag = bon;
    // Turns the leading SEC tag into SXC.
    mauvaisTag[1] = 'X';
    QByteArray exoTag = bon;
    // The first EXO tag starts right after the 16 header bytes and the session text.
    exoTag[16 + Sea(1, {"Sub\\Ex.exo"}).size()] = 'Z';
    QByteArray zero = bon;
    // The byte after each three-byte length must be zero.
    zero[7] = 1;
    // Cuts the last 10 bytes and lowers the total length to match, so only the exercise record
    // runs past the end.
    const QByteArray tronque =
        AvecTaille(bon.left(bon.size() - 10), 4, static_cast<std::uint32_t>(bon.size() - 10));
    // Length field of the first EXO record, just after its four-letter tag.
    const qsizetype posE = 16 + Sea(1, {"Sub\\Ex.exo"}).size() + 4;
    const QByteArray dehors = AvecTaille(bon, posE, static_cast<std::uint32_t>(ex.size() + 1));
    // The session length at offset 12 is set to the whole image size, so the session text would
    // run past the end.
    const QByteArray seaLongue = AvecTaille(bon, 12, static_cast<std::uint32_t>(bon.size()));
    // Each case breaks one rule: a tag, the zero byte, a length against the data, the minimum
    // size, the exercise count against NbExos or the limit of 50, or a path that leaves the folder
    // or names no exercise.
    return {
        {"mauvais_tag", mauvaisTag, "pas un fichier"},
        {"tag_exercice", exoTag, "mal repéré"},
        {"octet_zero", zero, "longueur annoncée"},
        {"taille_totale", AvecTaille(bon, 4, static_cast<std::uint32_t>(bon.size() + 1)),
         "longueur annoncée"},
        {"tronque", tronque, "plus d'octets"},
        {"enregistrement_dehors", dehors, "plus d'octets"},
        {"seance_dehors", seaLongue, "dépasse la fin"},
        {"court", bon.left(10), "trop court"},
        {"nbexos_trop", Hostile(Sea(2, {"Sub\\Ex.exo", "Sub\\Ex2.exo"}), {ex}), "annonce 2 exercices mais"},
        {"nbexos_moins", Hostile(Sea(1, {"Sub\\Ex.exo"}), {ex, ex}), "annonce 1 exercices mais"},
        {"nbexos_51", Hostile(Sea(51, {}), {}), "(50 au plus)"},
        {"absolu", Hostile(Sea(1, {"\\tmp\\Ex.exo"}), {ex}), "sort du dossier"},
        {"absolu_slash", Hostile(Sea(1, {"/tmp/Ex.exo"}), {ex}), "sort du dossier"},
        {"lecteur", Hostile(Sea(1, {"C:\\Ex.exo"}), {ex}), "sort du dossier"},
        {"lecteur_relatif", Hostile(Sea(1, {"C:Ex.exo"}), {ex}), "sort du dossier"},
        {"unc", Hostile(Sea(1, {"\\\\serveur\\partage\\Ex.exo"}), {ex}), "sort du dossier"},
        {"remonte", Hostile(Sea(1, {"..\\Ex.exo"}), {ex}), "sort du dossier"},
        {"remonte_milieu", Hostile(Sea(1, {"Sub\\..\\..\\Ex.exo"}), {ex}), "sort du dossier"},
        {"pas_exercice", Hostile(Sea(1, {"ulka"}), {ex}), "ne nomme pas"},
        {"chemin_vide", Hostile(Sea(1, {}), {ex}), "ne nomme pas"},
    };
}

} // namespace

// Each image is checked twice. DecoderCompact alone must fail with the expected reason and leave
// its output untouched. Then DecompacterSeances on a folder holding the image must refuse it, warn
// once naming the file, and only move it into Compact.
TEST(Compactage, HostileFilesAreRefusedWholeNothingWrittenAndMovedAway) {
    for (const CasHostile& cas : CasHostiles()) {
        SCOPED_TRACE(cas.nom);
        QTemporaryDir d;
        const QString rep = d.path() + "/Cours";
        ASSERT_TRUE(QDir().mkpath(rep));
        const QString sec = rep + "/" + cas.nom + ".sec";
        ASSERT_TRUE(Ecrire(sec, cas.image));
        SeanceCompactee contenu;
        // A marker showing that a refused decode writes nothing into the result.
        contenu.sea = "intact";
        const Resultat decode = DecoderCompact(cas.image, contenu);
        EXPECT_FALSE(decode.ok());
        EXPECT_TRUE(decode.message.contains(QString::fromUtf8(cas.raison))) << decode.message.toStdString();
        EXPECT_EQ(contenu.sea, QByteArray("intact"));

        QStringList avertissements;
        SuiviCompactage suivi;
        suivi.avertir = [&](const QString& t) { avertissements << t; };
        const BilanCompactage bilan = DecompacterSeances(rep, suivi);
        EXPECT_EQ(bilan.refusees, 1);
        EXPECT_EQ(bilan.faites, 0);
        ASSERT_EQ(avertissements.size(), 1);
        EXPECT_TRUE(avertissements[0].contains(sec)) << avertissements[0].toStdString();
        EXPECT_TRUE(avertissements[0].contains(QStringLiteral("refusé")));
        // Nothing was written, in the folder or beside it; the file now lies in Compact.
        const std::map<QString, QByteArray> attendu{
            {QStringLiteral("Cours/Compact/") + cas.nom + ".sec", cas.image}};
        // The tree is compared from the parent of Cours, so a file written beside the course
        // folder would show up too.
        EXPECT_EQ(Arbre(d.path()), attendu);
    }
}

TEST(Compactage, NeverWritesThroughALinkLeadingOutOfTheFolder) {
    QTemporaryDir d, dehors;
    const QString rep = d.path();
    const QByteArray ex = Exercice(QStringLiteral("Lien"), 9);
    // A folder link and a file link leading out, a .sea link leading out, and below them a link
    // that stays inside the folder.
    ASSERT_TRUE(QFile::link(dehors.path(), rep + "/Lien"));
    ASSERT_TRUE(QFile::link(dehors.path() + "/cible.exo", rep + "/Fichier.exo"));
    ASSERT_TRUE(QFile::link(dehors.path() + "/Seance.sea", rep + "/Piege.sea"));
    ASSERT_TRUE(QDir().mkpath(rep + "/Dedans"));
    ASSERT_TRUE(QFile::link(rep + "/Dedans", rep + "/LienInterne"));
    struct Cas {
        const char* nom;
        QByteArray image;
    };
    const std::vector<Cas> cas{
        {"Dossier", EncoderCompact(Sea(1, {"Lien\\Ex.exo"}), {ex})},
        {"Fichier", EncoderCompact(Sea(1, {"Fichier.exo"}), {ex})},
        {"Piege", EncoderCompact(Sea(0, {}), {})}, // its .sea would replace a link leading out
        {"Profond", EncoderCompact(Sea(1, {"Lien\\a\\b\\Ex.exo"}), {ex})},
    };
    // Each case must fail before any write: the outside folder stays empty and the .sec is moved
    // into Compact.
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const QString sec = rep + "/" + c.nom + ".sec";
        ASSERT_TRUE(Ecrire(sec, c.image));
        const Resultat r = DecompacterFichier(rep, sec);
        EXPECT_FALSE(r.ok());
        EXPECT_TRUE(r.message.contains(QStringLiteral("au travers d'un lien"))) << r.message.toStdString();
        EXPECT_TRUE(QDir(dehors.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
        EXPECT_FALSE(QFile::exists(sec));
        EXPECT_TRUE(QFile::exists(rep + "/Compact/" + c.nom + ".sec"));
    }
    // The refusal comes before the session file is written.
    EXPECT_FALSE(QFile::exists(rep + "/Dossier.sea"));
    // A link that stays inside the folder is written through.
    ASSERT_TRUE(Ecrire(rep + "/Interne.sec", EncoderCompact(Sea(1, {"LienInterne\\Ex.exo"}), {ex})));
    // LienInterne leads to Dedans, so the exercise is written as Dedans/Ex.exo.
    EXPECT_TRUE(DecompacterFichier(rep, rep + "/Interne.sec").ok());
    EXPECT_EQ(Contenu(rep + "/Dedans/Ex.exo"), ex);
}

TEST(Compactage, AFileThatCannotBeWrittenWhereItGoesIsRefusedBeforeAnyWrite) {
    QTemporaryDir d;
    const QString rep = d.path();
    const QByteArray ex = Exercice(QStringLiteral("Place"), 11);
    // An existing folder and an existing file that the cases below collide with.
    ASSERT_TRUE(QDir().mkpath(rep + "/Dossier.exo"));
    ASSERT_TRUE(Placer(rep, QStringLiteral("Fichier.exo"), "fichier"));
    struct Cas {
        const char* nom;
        QByteArray image;
    };
    // SurDossier writes a file over a folder, and SousFichier writes below a file. Entre_eux makes
    // C.exo both a file and a folder. NomLong uses a 304-character name, beyond the 255-byte limit
    // of common file systems.
    const std::vector<Cas> cas{
        {"SurDossier", EncoderCompact(Sea(2, {"A.exo", "Dossier.exo"}), {ex, ex})},
        {"SousFichier", EncoderCompact(Sea(1, {"Fichier.exo\\B.exo"}), {ex})},
        {"Entre_eux", EncoderCompact(Sea(2, {"C.exo", "C.exo\\D.exo"}), {ex, ex})},
        {"NomLong", EncoderCompact(Sea(1, {QString(300, QLatin1Char('n')) + ".exo"}), {ex})},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const auto avant = Arbre(rep);
        const QString sec = rep + "/" + c.nom + ".sec";
        ASSERT_TRUE(Ecrire(sec, c.image));
        const Resultat r = DecompacterFichier(rep, sec);
        EXPECT_FALSE(r.ok());
        EXPECT_TRUE(r.message.contains(QStringLiteral("ne peut pas être écrit"))) << r.message.toStdString();
        // Only the moved .sec differs from the tree before, so no exercise or session was written.
        auto apres = Arbre(rep);
        apres.erase(QStringLiteral("Compact/") + c.nom + ".sec");
        EXPECT_EQ(apres, avant);
    }
}

TEST(Compactage, RefusedFileDoesNotReplaceAnEarlierCompactedSession) {
    QTemporaryDir d;
    const QString rep = d.path();
    ASSERT_TRUE(Placer(rep, QStringLiteral("Compact/Seance.sec"), "bon"));
    ASSERT_TRUE(Placer(rep, QStringLiteral("Compact/Seance (2).sec"), "bon aussi"));
    // Seven bytes is shorter than the 16-byte header, so this file is refused.
    ASSERT_TRUE(Ecrire(rep + "/Seance.sec", "mauvais"));
    EXPECT_FALSE(DecompacterFichier(rep, rep + "/Seance.sec").ok());
    EXPECT_EQ(Contenu(rep + "/Compact/Seance.sec"), QByteArray("bon"));
    EXPECT_EQ(Contenu(rep + "/Compact/Seance (2).sec"), QByteArray("bon aussi"));
    // The refused file takes the first free numbered name, and neither earlier copy is
    // overwritten.
    EXPECT_EQ(Contenu(rep + "/Compact/Seance (3).sec"), QByteArray("mauvais"));
    EXPECT_FALSE(QFile::exists(rep + "/Seance.sec"));

    // A good one replaces its older copy, without asking.
    const QByteArray image = EncoderCompact(Sea(0, {}), {});
    ASSERT_TRUE(Ecrire(rep + "/Seance.sec", image));
    // A valid file overwrites Compact/Seance.sec and writes its session beside it.
    EXPECT_TRUE(DecompacterFichier(rep, rep + "/Seance.sec").ok());
    EXPECT_EQ(Contenu(rep + "/Compact/Seance.sec"), image);
    EXPECT_EQ(Contenu(rep + "/Seance.sea"), Sea(0, {}));
}
