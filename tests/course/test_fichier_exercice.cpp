#include "Outils.h"
#include "course/files/CibleEnonce.h"
#include "course/files/FichierExercice.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <numbers>

#include <sys/resource.h>

using namespace ulka;
using test::Contenu;
using test::Octets;

namespace {

// Offsets in a file whose statement is L bytes long.
qsizetype Posi(qsizetype l) {
    return 43 + l;
}
qsizetype Osci(qsizetype l) {
    return 104 + l;
}
qsizetype Gbf(qsizetype l) {
    return 129 + l;
}

// Every stored value away from its default.
Banc BancModifie() {
    Banc b;
    for (std::size_t i = 0; i < Restrictions::NbDrapeaux; i += 2)
        b.Droits[i] = false;
    std::int32_t v = -20;
    for (const ClePosition& c : PositionsExercice)
        b.Positions.*c.champ = v += 37;
    b.Connexion.SauveVoieA = SourceDynamo;
    b.Connexion.SauveVoieB = SourceAlim;
    b.Connexion.SauveMontage = MontageDouble;
    b.Connexion.EtatVoltmetre = 2;
    b.Connexion.ChronoFlag = true;
    EtatBanc& e = b.Etat;
    e.ChoixCanal = CanalXY;
    e.IndexIntensity = 7;
    e.IndexFocus = -3;
    e.TriggerLevel = -85;
    e.FmFlag = false;
    e.AutoTriggerFlag = false;
    e.TrigVoieA = false;
    e.BDTIndex = 17;
    e.BdtVarPC = 41;
    e.DecalBDTPC = -999;
    e.DecalAPC = 1250;
    e.SensAIndex = 11;
    e.CouplA = CouplageGND;
    e.DecalBPC = -1250;
    e.SensBIndex = 0;
    e.CouplB = CouplageAC;
    e.MoinsYBFlag = true;
    e.DephaseB = -135 * std::numbers::pi / 180.0;
    e.Synchrone = false;
    b.GbfA = {10000000, -10000000, 1200, 100000, WaveCarre};
    b.GbfB = {200000, 1500, 1, 1, WaveTriangle};
    b.AlimA.UmCont = -12000000;
    b.AlimB.UmCont = 11800000;
    b.Piles = {2, 1, true};
    b.Dynamo.VitesseDynamo = 2480;
    b.Plaquette.CondoFlag = true;
    b.Plaquette.SymboleDiodeFlag = false;
    b.Plaquette.DiodeIdealeFlag = false;
    b.Plaquette.TensionIndex = 5;
    return b;
}

void ExpectMemeBanc(const Banc& a, const Banc& b) {
    EXPECT_EQ(a.Droits, b.Droits);
    EXPECT_EQ(a.Positions, b.Positions);
    EXPECT_EQ(a.Connexion, b.Connexion);
    EXPECT_EQ(a.GbfA, b.GbfA);
    EXPECT_EQ(a.GbfB, b.GbfB);
    EXPECT_EQ(a.AlimA, b.AlimA);
    EXPECT_EQ(a.AlimB, b.AlimB);
    EXPECT_EQ(a.Piles, b.Piles);
    EXPECT_EQ(a.Dynamo, b.Dynamo);
    EXPECT_EQ(a.Plaquette, b.Plaquette);
    const EtatBanc &x = a.Etat, &y = b.Etat;
    EXPECT_EQ(x.ChoixCanal, y.ChoixCanal);
    EXPECT_EQ(x.IndexIntensity, y.IndexIntensity);
    EXPECT_EQ(x.IndexFocus, y.IndexFocus);
    EXPECT_EQ(x.TriggerLevel, y.TriggerLevel);
    EXPECT_EQ(x.FmFlag, y.FmFlag);
    EXPECT_EQ(x.AutoTriggerFlag, y.AutoTriggerFlag);
    EXPECT_EQ(x.TrigVoieA, y.TrigVoieA);
    EXPECT_EQ(x.BDTIndex, y.BDTIndex);
    EXPECT_EQ(x.BdtVarPC, y.BdtVarPC);
    EXPECT_EQ(x.DecalBDTPC, y.DecalBDTPC);
    EXPECT_EQ(x.DecalAPC, y.DecalAPC);
    EXPECT_EQ(x.SensAIndex, y.SensAIndex);
    EXPECT_EQ(x.CouplA, y.CouplA);
    EXPECT_EQ(x.DecalBPC, y.DecalBPC);
    EXPECT_EQ(x.SensBIndex, y.SensBIndex);
    EXPECT_EQ(x.CouplB, y.CouplB);
    EXPECT_EQ(x.MoinsYBFlag, y.MoinsYBFlag);
    EXPECT_DOUBLE_EQ(x.DephaseB, y.DephaseB);
    EXPECT_EQ(x.Synchrone, y.Synchrone);
}

class FichierExercice : public ::testing::Test {
  protected:
    QTemporaryDir dossier;
    QString Chemin(const QString& nom) const { return dossier.filePath(nom); }
};

} // namespace

TEST_F(FichierExercice, EmptyStatementGivesThe195ByteLayout) {
    const QByteArray image = EncoderExercice(Banc{}, QString());
    ASSERT_EQ(image.size(), 195);
    EXPECT_EQ(image.left(18), Octets({0x45, 0x58, 0x4F, 0x20, 0x00, 0x00, 0xC3, 0x00, 0x54, 0x45, 0x58, 0x54,
                                      0x00, 0x00, 0x56, 0x45, 0x52, 0x52}));
    // Tags at their offsets.
    for (auto [offset, tag] : {std::pair{39, "POSI"},
                               {91, "ACCE"},
                               {100, "OSCI"},
                               {125, "GBF "},
                               {162, "ALIM"},
                               {174, "PILE"},
                               {181, "DYNA"},
                               {187, "PLAQ"}})
        EXPECT_EQ(image.mid(offset, 4), QByteArray(tag)) << offset;
    // Free mode: the 21 flags are 1.
    EXPECT_EQ(image.mid(18, 21), QByteArray(21, '\1'));
}

TEST_F(FichierExercice, LongStatementCountsAndSizesAreMixedEndian) {
    const QString enonce(5000, QLatin1Char('x'));
    const QByteArray image = EncoderExercice(Banc{}, enonce);
    ASSERT_EQ(image.size(), 5195);
    EXPECT_EQ(image.mid(4, 4), Octets({0x00, 0x14, 0x4B, 0x00}));
    EXPECT_EQ(image.mid(12, 2), Octets({0x88, 0x13}));
    EXPECT_EQ(image.mid(5014, 4), QByteArray("VERR"));
}

TEST_F(FichierExercice, SignedFieldsAreCutAndSignExtended) {
    Banc b;
    b.Positions.ScopeX = -20;
    b.Etat.DecalBPC = -500;
    b.Etat.DecalAPC = 500;
    b.Etat.IndexFocus = -2;
    b.GbfA.Um = 3000000;
    b.Etat.DephaseB = std::numbers::pi / 3;
    const QString enonce = QStringLiteral("abc");
    const qsizetype l = 3;
    const QByteArray image = EncoderExercice(b, enonce);

    EXPECT_EQ(image.mid(Posi(l), 2), Octets({0xEC, 0xFF}));
    EXPECT_EQ(image.mid(Osci(l) + 12, 2), Octets({0xF4, 0x01}));
    EXPECT_EQ(image.mid(Osci(l) + 16, 2), Octets({0x0C, 0xFE}));
    EXPECT_EQ(image.mid(Osci(l) + 2, 1), Octets({0xFE}));
    EXPECT_EQ(image.mid(Gbf(l), 4), Octets({0x00, 0x2D, 0xC6, 0xC0}));
    EXPECT_EQ(image.mid(Gbf(l) + 30, 2), Octets({60, 0x00}));

    Banc lu;
    QString texte;
    ASSERT_TRUE(DecoderExercice(image, lu, texte));
    EXPECT_EQ(texte, enonce);
    EXPECT_EQ(lu.Positions.ScopeX, -20);
    EXPECT_EQ(lu.Etat.DecalBPC, -500);
    EXPECT_EQ(lu.Etat.IndexFocus, -2);
    EXPECT_EQ(lu.GbfA.Um, 3000000);
    EXPECT_DOUBLE_EQ(lu.Etat.DephaseB, std::numbers::pi / 3);

    // 90 degrees stored reads back as a phase of pi/2.
    QByteArray quatreVingtDix = image;
    quatreVingtDix[Gbf(l) + 30] = 90;
    ASSERT_TRUE(DecoderExercice(quatreVingtDix, lu, texte));
    EXPECT_DOUBLE_EQ(lu.Etat.DephaseB, std::numbers::pi / 2);
}

TEST_F(FichierExercice, NarrowFieldsKeepTheLowByteOnWrite) {
    Banc b;
    b.Connexion.SauveVoieA = 0x102; // cut to 02
    b.Etat.TriggerLevel = 0x10064;  // cut to 0x0064
    b.Dynamo.VitesseDynamo = -1;    // FF FF
    const QByteArray image = EncoderExercice(b, QString());
    EXPECT_EQ(image.at(95), 2);
    EXPECT_EQ(image.mid(Osci(0) + 3, 2), Octets({0x64, 0x00}));
    EXPECT_EQ(image.mid(185, 2), Octets({0xFF, 0xFF}));
}

TEST_F(FichierExercice, FullyNonDefaultBenchRoundTripsThroughAFile) {
    const Banc b = BancModifie();
    const QString enonce = QStringLiteral("Mesurez la période.\nPuis l'amplitude : 5 € ?\n\nFin");
    const QString chemin = Chemin(QStringLiteral("complet.exo"));
    ASSERT_TRUE(EnregistrerExercice(chemin, b, enonce));
    EXPECT_EQ(QFileInfo(chemin).size(), 195 + enonce.size() + 3); // three line feeds became CR LF

    Banc lu;
    QString texte = QStringLiteral("ancien");
    const Resultat r = ChargerExercice(chemin, lu, texte);
    ASSERT_TRUE(r) << r.message.toStdString();
    EXPECT_EQ(texte, enonce);
    ExpectMemeBanc(lu, b);
    // Written again, the file is the same.
    EXPECT_EQ(EncoderExercice(lu, texte), Contenu(chemin));
}

TEST_F(FichierExercice, StatementIsWindows1252WithCrLf) {
    const QByteArray octets = EncoderEnonce(QStringLiteral("é\nœ€\r\nΩ"));
    EXPECT_EQ(octets, Octets({0xE9, 0x0D, 0x0A, 0x9C, 0x80, 0x0D, 0x0D, 0x0A, '?'}));
    EXPECT_EQ(DecoderEnonce(octets), QStringLiteral("é\nœ€\r\n?"));
    EXPECT_EQ(DecoderEnonce(Octets({'a', 0x0A, 'b'})), QStringLiteral("a\nb")); // a lone LF stays a line end
}

TEST_F(FichierExercice, AlteredTagsAndSizeStillLoad) {
    const Banc b = BancModifie();
    QByteArray image = EncoderExercice(b, QStringLiteral("Énoncé"));
    for (qsizetype offset : {0, 4, 8, 20, 45, 97, 106, 131, 168, 180, 187, 193})
        image.replace(offset, 4, "\xAAzz?");
    Banc lu;
    QString texte;
    ASSERT_TRUE(DecoderExercice(image, lu, texte));
    EXPECT_EQ(texte, QStringLiteral("Énoncé"));
    ExpectMemeBanc(lu, b);
}

TEST_F(FichierExercice, NegativeCountMeansEmptyStatementAndTrailingBytesAreIgnored) {
    const Banc b = BancModifie();
    QByteArray image = EncoderExercice(b, QString());
    image[12] = static_cast<char>(0xFF);
    image[13] = static_cast<char>(0xFF); // count -1: nothing to read
    image.append("reste inutile");
    Banc lu;
    QString texte = QStringLiteral("ancien");
    ASSERT_TRUE(DecoderExercice(image, lu, texte));
    EXPECT_TRUE(texte.isEmpty());
    ExpectMemeBanc(lu, b);
}

TEST_F(FichierExercice, TruncatedFileIsRejectedAndChangesNothing) {
    const QByteArray complet = EncoderExercice(BancModifie(), QStringLiteral("texte"));
    const QString chemin = Chemin(QStringLiteral("tronque.exo"));
    for (qsizetype n = 0; n < complet.size(); ++n) {
        Banc b;
        QString texte = QStringLiteral("ancien");
        const Resultat r = DecoderExercice(complet.left(n), b, texte);
        ASSERT_FALSE(r) << n;
        EXPECT_EQ(r.statut, Resultat::Erreur);
        ExpectMemeBanc(b, Banc{});
        EXPECT_EQ(texte, QStringLiteral("ancien"));
    }
    ASSERT_TRUE(test::Ecrire(chemin, complet.left(100)));
    Banc b;
    QString texte;
    const Resultat r = ChargerExercice(chemin, b, texte);
    EXPECT_EQ(r.statut, Resultat::Erreur);
    EXPECT_TRUE(r.message.startsWith(QStringLiteral("Le fichier d'exercice est incomplet ou endommagé")));
    EXPECT_TRUE(r.message.endsWith(QStringLiteral("\n( ") + chemin + QStringLiteral(" )")));
}

TEST_F(FichierExercice, OutOfRangeValuesAreClampedBeforeUse) {
    QByteArray image = EncoderExercice(Banc{}, QString());
    const auto poser = [&](qsizetype offset, std::initializer_list<int> octets) {
        image.replace(offset, qsizetype(octets.size()), Octets(octets));
    };
    poser(95, {200, 9, 3, 7});           // connections and voltmeter
    poser(Osci(0), {9, 0, 0x80});        // channel choice, intensity, focus -128
    poser(Osci(0) + 8, {250, 255});      // time base, variable time base
    poser(Osci(0) + 14, {12, 3});        // sensitivity A, coupling A
    poser(Osci(0) + 18, {255, 200});     // sensitivity B, coupling B
    poser(Gbf(0) + 8, {0, 0});           // frequency knob 0
    poser(Gbf(0) + 10, {0, 0, 0, 0, 9}); // range 0, wave 9
    poser(178, {3, 200, 1});             // battery model and state
    poser(191 + 3, {6});                 // voltage index
    Banc b;
    QString texte;
    ASSERT_TRUE(DecoderExercice(image, b, texte));
    EXPECT_EQ(b.Connexion.SauveVoieA, 4);
    EXPECT_EQ(b.Connexion.SauveVoieB, 4);
    EXPECT_EQ(b.Connexion.SauveMontage, 2);
    EXPECT_EQ(b.Connexion.EtatVoltmetre, 2);
    EXPECT_EQ(b.Etat.ChoixCanal, 4);
    EXPECT_EQ(b.Etat.IndexIntensity, 1);
    EXPECT_EQ(b.Etat.IndexFocus, -4);
    EXPECT_EQ(b.Etat.BDTIndex, 17);
    EXPECT_EQ(b.Etat.BdtVarPC, 100);
    EXPECT_EQ(b.Etat.SensAIndex, 11);
    EXPECT_EQ(b.Etat.CouplA, 2);
    EXPECT_EQ(b.Etat.SensBIndex, 11);
    EXPECT_EQ(b.Etat.CouplB, 2);
    EXPECT_EQ(b.GbfA.FreqPos, 1);
    EXPECT_EQ(b.GbfA.Gamme, 1);
    EXPECT_EQ(b.GbfA.TypeWave, 2);
    EXPECT_GT(b.GbfA.Freq(), 0.0);
    EXPECT_EQ(b.Piles.PileModele, 2);
    EXPECT_EQ(b.Piles.PileEtat, 2);
    EXPECT_EQ(b.Plaquette.TensionIndex, 5);
}

TEST_F(FichierExercice, MissingPathChangesNothing) {
    Banc b = BancModifie();
    QString texte = QStringLiteral("garde");
    const Resultat r = ChargerExercice(Chemin(QStringLiteral("absent.exo")), b, texte);
    EXPECT_EQ(r.statut, Resultat::Absent);
    EXPECT_EQ(texte, QStringLiteral("garde"));
    ExpectMemeBanc(b, BancModifie());
    // A folder is not an exercise file either.
    EXPECT_EQ(ChargerExercice(dossier.path(), b, texte).statut, Resultat::Absent);
}

TEST_F(FichierExercice, ReadOnlyFileIsReplacedAndLeftWritable) {
    const QString chemin = Chemin(QStringLiteral("protege.exo"));
    ASSERT_TRUE(EnregistrerExercice(chemin, Banc{}, QStringLiteral("premier")));
    ASSERT_TRUE(QFile::setPermissions(chemin, QFileDevice::ReadOwner | QFileDevice::ReadUser));
    const Resultat r = EnregistrerExercice(chemin, BancModifie(), QStringLiteral("second"));
    ASSERT_TRUE(r) << r.message.toStdString();
    EXPECT_TRUE(QFile::permissions(chemin) & QFileDevice::WriteOwner);
    Banc b;
    QString texte;
    ASSERT_TRUE(ChargerExercice(chemin, b, texte));
    EXPECT_EQ(texte, QStringLiteral("second"));
    EXPECT_EQ(QDir(dossier.path()).entryList(QDir::Files).size(), 1); // no temporary file left behind
}

TEST_F(FichierExercice, FailedWriteReportsInFrenchAndKeepsThePreviousFile) {
    const QString chemin = Chemin(QStringLiteral("garde.exo"));
    ASSERT_TRUE(EnregistrerExercice(chemin, Banc{}, QStringLiteral("gardé")));
    const QByteArray avant = Contenu(chemin);

    // A statement too long for its count field is refused, not written corrupt.
    Resultat r = EnregistrerExercice(chemin, Banc{}, QString(LongueurEnonceMax + 1, QLatin1Char('a')));
    EXPECT_EQ(r.statut, Resultat::Erreur);
    EXPECT_TRUE(r.message.startsWith(QStringLiteral("L'énoncé est trop long")));
    EXPECT_EQ(Contenu(chemin), avant);
    EXPECT_EQ(EncoderExercice(Banc{}, QString(LongueurEnonceMax, QLatin1Char('a'))).size(),
              TailleMaxExercice);

    // A folder that does not exist.
    const QString ailleurs = Chemin(QStringLiteral("pas/de/dossier.exo"));
    r = EnregistrerExercice(ailleurs, Banc{}, QString());
    EXPECT_EQ(r.statut, Resultat::Erreur);
    EXPECT_TRUE(r.message.startsWith(QStringLiteral("Impossible d'enregistrer l'exercice.\n( ") + ailleurs));

    // A disc that fills up during the write: the short write is caught and the old file stays whole.
    {
        rlimit avant{};
        getrlimit(RLIMIT_FSIZE, &avant);
        const auto ancien = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limite = avant;
        limite.rlim_cur = 1000;
        setrlimit(RLIMIT_FSIZE, &limite);
        r = EnregistrerExercice(chemin, Banc{}, QString(3000, QLatin1Char('b')));
        setrlimit(RLIMIT_FSIZE, &avant);
        std::signal(SIGXFSZ, ancien);
    }
    EXPECT_EQ(r.statut, Resultat::Erreur);
    EXPECT_EQ(Contenu(chemin), avant);
    EXPECT_EQ(
        QDir(QFileInfo(chemin).absolutePath()).entryList(QDir::Files).filter(QStringLiteral("garde.exo.")),
        QStringList{})
        << "no working file left behind";
}

TEST(CibleEnonce, EditorModesTakeTheStatementOthersTheStatementWindow) {
    EXPECT_EQ(CibleEnonceSelonMode(ModeConstruction), CibleEnonce::EditeurExercices);
    EXPECT_EQ(CibleEnonceSelonMode(ModeUniformisation), CibleEnonce::EditeurExercices);
    for (std::uint8_t m : {ModeLibre, ModeEditeurSeance, ModePilote, ModeRecherche})
        EXPECT_EQ(CibleEnonceSelonMode(m), CibleEnonce::FenetreEnonce) << int(m);
}
