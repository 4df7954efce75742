// The reader of the course's sources: settings by name, locks, layouts, answers and their faults.

#include "course/depart/Dispositions.h"
#include "course/depart/SourceExercice.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <numbers>

using namespace ulka;

namespace {

QString Exercice(const QString& banc, const QString& suite = {}) {
    return QStringLiteral("titre = Essai\n[enonce]\n\nLigne un\n\n  Ligne trois  \n\n[banc]\n") + banc +
           "\n" + suite;
}

// Reads a source that must be valid and adds the reader's error text to the failure output. It
// returns whatever was read, even on failure.
SourceExercice Lu(const QString& texte) {
    SourceExercice s;
    QString erreur;
    EXPECT_TRUE(LireSourceExercice(texte, s, erreur)) << erreur.toStdString();
    return s;
}

// Reads a source that must be refused and returns the reader's message, so a test can look for a
// fragment of it.
QString Erreur(const QString& texte) {
    SourceExercice s;
    QString erreur;
    EXPECT_FALSE(LireSourceExercice(texte, s, erreur));
    return erreur;
}

} // namespace

// LireMesure turns a text into a value in the given unit. It takes a decimal comma or point and an
// optional sign, and a prefix (m, k, µ or its ASCII form "u") scales the value. "°" and "degrés"
// both give degrees, and a bare number is accepted whether a unit is expected or not.
TEST(LireMesure, UnitsPrefixesAndDecimalCommas) {
    struct Cas {
        const char* texte;
        const char* unite;
        double valeur;
    };
    for (const Cas& c :
         {Cas{"4 ms", "s", 0.004}, Cas{"-0,5 V", "V", -0.5}, Cas{"1,2 kHz", "Hz", 1200},
          Cas{"50 µs", "s", 50e-6}, Cas{"50 us", "s", 50e-6}, Cas{"45°", "°", 45}, Cas{"45 degrés", "°", 45},
          Cas{"2", "", 2}, Cas{"+3.25 V", "V", 3.25}, Cas{"7", "V", 7}}) {
        double v = 0;
        EXPECT_TRUE(LireMesure(QString::fromUtf8(c.texte), QString::fromUtf8(c.unite), v)) << c.texte;
        EXPECT_DOUBLE_EQ(v, c.valeur) << c.texte;
    }
    double v = 0;
    // Only "4 V" is checked against "s", which is a unit mismatch. The others are read against "V"
    // and fail on trailing letters, a missing number, an empty text, two commas, a wrong unit or a
    // per-division unit.
    for (const char* faux : {"4 V", "3 Vx", "kV", "", "1,2,3 V", "2 Mhz", "3 mV/div"})
        EXPECT_FALSE(LireMesure(QString::fromUtf8(faux), faux[0] == '4' ? "s" : "V", v)) << faux;
}

// Every bench setting is given by name here, and each check below follows one written value into
// the bench's fields.
TEST(SourceExercice, SettingsByNameReachTheBench) {
    const SourceExercice s = Lu(Exercice(QStringLiteral(
        "voieA = gbf\nvoieB = alimentation\nvoltmetre = B\nchronometre = oui\n"
        "gbfA.forme = triangle\ngbfA.amplitude = 2,5 V\ngbfA.decalage = -1,25 V\ngbfA.frequence = 1,2 kHz\n"
        "gbfB.frequence = 0,5 Hz\ngbfB.phase = -60\ngbfB.synchro = non\nalimB.tension = -7,4 V\n"
        "scope.mode = add\nscope.sensA = 50 mV/div\nscope.sensB = 0,2 V/div\nscope.couplageA = ac\n"
        "scope.couplageB = gnd\nscope.positionA = 2 div\nscope.positionB = -3,6 div\nscope.positionH = -1 "
        "div\n"
        "scope.bdt = 50 µs/div\nscope.bdtvar = 70 %\nscope.niveau = -35\nscope.front = descendant\n"
        "scope.declenchement = declenche\nscope.source = B\nscope.intensite = 6\nscope.focus = -2\n"
        "scope.moinsYB = oui\npiles.modele = 3\npiles.etat = milieu\npiles.inverse = oui\n"
        "dynamo.vitesse = 1480\nplaquette.tension = 18 V\nplaquette.condensateur = oui\n"
        "plaquette.diodes = reelles\nplaquette.symboles = non")));
    const Banc& b = s.banc;
    EXPECT_EQ(s.titre, QStringLiteral("Essai"));
    // The statement loses its leading and trailing blank lines and the spaces around "Ligne
    // trois", but keeps the blank line between its two lines.
    EXPECT_EQ(s.enonce, QStringLiteral("Ligne un\n\nLigne trois"));
    EXPECT_EQ(b.Connexion.SauveVoieA, SourceGBF);
    EXPECT_EQ(b.Connexion.SauveVoieB, SourceAlim);
    EXPECT_EQ(b.Connexion.EtatVoltmetre, 2);
    EXPECT_TRUE(b.Connexion.ChronoFlag);
    // Voltages are stored in millionths of a volt: 2,5 V becomes 2500000 and -1,25 V becomes
    // -1250000.
    EXPECT_EQ(b.GbfA, (ModeleGBF{2500000, -1250000, 1200, 1000, WaveTriangle}));
    EXPECT_EQ(b.GbfB.Gamme, 1);
    EXPECT_EQ(b.GbfB.FreqPos, 500);
    // The phase is written in degrees and stored in radians, so -60 becomes -pi/3.
    EXPECT_NEAR(b.Etat.DephaseB, -std::numbers::pi / 3, 1e-12);
    EXPECT_FALSE(b.Etat.Synchrone);
    EXPECT_EQ(b.AlimB.UmCont, -7400000);
    // Only alimB was named, so alimA keeps 0.
    EXPECT_EQ(b.AlimA.UmCont, 0);
    EXPECT_EQ(b.Etat.ChoixCanal, CanalAdd);
    EXPECT_EQ(b.Etat.SensAIndex, 8);
    EXPECT_EQ(b.Etat.SensBIndex, 6);
    EXPECT_EQ(b.Etat.CouplA, CouplageAC);
    EXPECT_EQ(b.Etat.CouplB, CouplageGND);
    // Vertical positions are stored at 250 per division, so 2 div gives 500 and -3,6 div gives
    // -900. The horizontal position uses 200 per division, so -1 div gives -200.
    EXPECT_EQ(b.Etat.DecalAPC, 500);
    EXPECT_EQ(b.Etat.DecalBPC, -900);
    EXPECT_EQ(b.Etat.DecalBDTPC, -200);
    EXPECT_EQ(b.Etat.BDTIndex, 12);
    EXPECT_EQ(b.Etat.BdtVarPC, 70);
    EXPECT_EQ(b.Etat.TriggerLevel, -35);
    EXPECT_FALSE(b.Etat.FmFlag);
    EXPECT_FALSE(b.Etat.AutoTriggerFlag);
    // "scope.source = B" leaves the channel A trigger flag false.
    EXPECT_FALSE(b.Etat.TrigVoieA);
    EXPECT_EQ(b.Etat.IndexIntensity, 6);
    EXPECT_EQ(b.Etat.IndexFocus, -2);
    EXPECT_TRUE(b.Etat.MoinsYBFlag);
    EXPECT_EQ(b.Piles, (ModelePiles{2, 1, true}));
    EXPECT_EQ(b.Dynamo.VitesseDynamo, 1480);
    EXPECT_EQ(b.Plaquette.TensionIndex, 4);
    EXPECT_TRUE(b.Plaquette.CondoFlag);
    EXPECT_FALSE(b.Plaquette.DiodeIdealeFlag);
    EXPECT_FALSE(b.Plaquette.SymboleDiodeFlag);
}

// An empty banc text leaves every field as the starting bench has it. The locks stay the default
// Restrictions, in which every flag is true, as the lock tests show.
TEST(SourceExercice, UnstatedSettingsAreThoseOfTheStartingBench) {
    const SourceExercice s = Lu(Exercice(QString()));
    const Banc d = BancDeDepart();
    EXPECT_EQ(s.banc.Etat.BDTIndex, 8);
    EXPECT_EQ(s.banc.Etat.SensAIndex, 4);
    EXPECT_EQ(s.banc.Etat.DecalAPC, 0);
    EXPECT_EQ(s.banc.Positions, d.Positions);
    EXPECT_EQ(s.banc.Droits, Restrictions{});
    EXPECT_EQ(s.banc.Connexion, Connexions{});
}

TEST(SourceExercice, LocksListEitherTheLockedOrTheAllowedFlags) {
    // Flag names may be separated by commas, spaces or both. Under "bloques" the named flags are
    // false and all the others true.
    const Banc bloques = Lu(Exercice({}, QStringLiteral("[verrous]\nbloques = Vbdt, VCanal VgbfAll\n"))).banc;
    for (std::size_t i = 0; i < Restrictions::NbDrapeaux; ++i) {
        const auto nom = DescriptionsDrapeaux[i].nom;
        EXPECT_EQ(bloques.Droits[i], !(nom == "Vbdt" || nom == "VCanal" || nom == "VgbfAll")) << nom;
    }
    // Under "autorises" it works the other way round: the named flags are true and all the others
    // false.
    const Banc autorises = Lu(Exercice({}, QStringLiteral("[verrous]\nautorises = VAide VContAll\n"))).banc;
    for (std::size_t i = 0; i < Restrictions::NbDrapeaux; ++i) {
        const auto nom = DescriptionsDrapeaux[i].nom;
        EXPECT_EQ(autorises.Droits[i], nom == "VAide" || nom == "VContAll") << nom;
    }
    // A [verrous] section may hold only one of the two lists, and an unknown flag name is quoted
    // in the error.
    EXPECT_TRUE(Erreur(Exercice({}, "[verrous]\nbloques = Vbdt\nautorises = VAide\n")).contains("une liste"));
    EXPECT_TRUE(Erreur(Exercice({}, "[verrous]\nbloques = Vtout\n")).contains("Vtout"));
}

// The named layout is applied first, and each window line then overrides that window alone. The
// voltmeter takes x and y, and the statement takes x, y, width and height.
TEST(SourceExercice, LayoutByNameThenWindowByWindow) {
    const Banc b =
        Lu(Exercice({},
                    QStringLiteral(
                        "[fenetres]\ndisposition = redressement\nvoltmetre = 640, 390\nenonce = 600, 110, "
                        "190, 250\n")))
            .banc;
    PositionsFenetres attendu;
    // The expected positions are built the same way, so the test follows the layout's table
    // without copying its numbers.
    ASSERT_TRUE(AppliquerDisposition(QStringLiteral("redressement"), attendu));
    attendu.MultiX = 640, attendu.MultiY = 390;
    attendu.ExoX = 600, attendu.ExoY = 110, attendu.ExoW = 190, attendu.ExoH = 250;
    EXPECT_EQ(b.Positions, attendu);
    // An unknown layout name is quoted in the error, and a window line with too few numbers asks
    // for "x, y".
    EXPECT_TRUE(Erreur(Exercice({}, "[fenetres]\ndisposition = plage\n")).contains("plage"));
    EXPECT_TRUE(Erreur(Exercice({}, "[fenetres]\nscope = 2\n")).contains("x, y"));
}

// Each [reponse] section adds one answer, in order. Its mesure line names a quantity and a
// channel, and its avec lines are kept as written, in their order.
TEST(SourceExercice, AnswersKeepTheirTextsValuesAndSettings) {
    const SourceExercice s = Lu(Exercice(
        QStringLiteral("voieA = gbf"),
        QStringLiteral("[reponse]\nquestion = Période T\nmesure = periode A\nvaleur = 4 ms\ndetail = 4 div\n"
                       "[reponse]\nquestion = Phase\nmesure = dephasage\nvaleur = 45°\ntolerance = 3°\n"
                       "[reponse]\nquestion = Crête\nmesure = crete B\navec = scope.sensB = 2 V/div\n"
                       "avec = plaquette.sondeResistance = oui\nvaleur = 16,97 V\n")));
    ASSERT_EQ(s.reponses.size(), 3u);
    const ReponseAttendue& t = s.reponses[0];
    EXPECT_EQ(t.grandeur, Grandeur::Periode);
    // "periode A" gives voie 1 and "crete B" gives voie 2. "dephasage", which names no channel,
    // gives voie 0.
    EXPECT_EQ(t.voie, 1);
    EXPECT_DOUBLE_EQ(t.valeur, 0.004);
    // valeurTexte keeps the value as written, alongside its value in seconds.
    EXPECT_EQ(t.valeurTexte, QStringLiteral("4 ms"));
    EXPECT_EQ(t.detail, QStringLiteral("4 div"));
    // With no tolerance line the tolerance stays negative, and "3°" is read as 3.
    EXPECT_LT(t.tolerance, 0);
    EXPECT_EQ(s.reponses[1].grandeur, Grandeur::Dephasage);
    EXPECT_EQ(s.reponses[1].voie, 0);
    EXPECT_DOUBLE_EQ(s.reponses[1].tolerance, 3.0);
    EXPECT_EQ(s.reponses[2].voie, 2);
    EXPECT_EQ(s.reponses[2].avec, (QStringList{"scope.sensB = 2 V/div", "plaquette.sondeResistance = oui"}));
}

TEST(SourceExercice, FaultsNameTheirLine) {
    struct Cas {
        QString texte;
        const char* motif;
    };
    const std::vector<Cas> cas{
        {Exercice("gbfA.couleur = bleu"), "ligne 9 : réglage « gbfA.couleur » inconnu"},
        {Exercice("gbfA.frequence = 12345 Hz"), "ligne 9 : valeur « 12345 Hz »"},
        {Exercice("gbfA.amplitude = 11 V"), "ligne 9"},
        {Exercice("scope.sensA = 3 V/div"), "ligne 9"},
        {Exercice("scope.bdt = 3 ms/div"), "ligne 9"},
        {Exercice("scope.positionA = 6 div"), "ligne 9"},
        {Exercice("plaquette.tension = 10 V"), "ligne 9"},
        {Exercice("plaquette.sondeTransfo = oui"), "l'élève pose les sondes"},
        {Exercice("voieA = gbf\nmontage = simple"), "deux voies"},
        {Exercice("voieA = piles\nvoieB = piles"), "une voie à la fois"},
        {Exercice("", "[reponse]\nquestion = T\nvaleur = 4 ms\n"), "question, mesure et valeur"},
        {Exercice("", "[reponse]\nquestion = T\nmesure = periode\nvaleur = 4 ms\n"), "A ou B"},
        {Exercice("", "[reponse]\nquestion = T\nmesure = dephasage B\nvaleur = 4°\n"), "ne porte pas"},
        {Exercice("", "[reponse]\nquestion = T\nmesure = periode A\nvaleur = 4 V\n"), "pas en s"},
        {Exercice("", "[reponse]\nquestion = T\nmesure = periode A\nvaleur = 4 ms\navec = scope.bdt\n"),
         "avec"},
        {Exercice("",
                  "[reponse]\nquestion = T\nmesure = periode A\nvaleur = 4 ms\navec = scope.bdt = 3 s/div\n"),
         "3 s/div"},
        {Exercice("", "[bilan]\n"), "section [bilan] inconnue"},
        {Exercice("gbfA.forme"), "ligne 9 : « clé = valeur » attendu"},
        {QStringLiteral("[banc]\nvoieA = gbf\n"), "titre"},
        {QStringLiteral("auteur = moi\n"), "ligne 1"},
        {QStringLiteral("titre = T\n[enonce]\nφ = 360° × d / T\n"), "« φ »"},
    };
    // Erreur is called a second time only to print the whole message when the fragment is missing.
    for (const Cas& c : cas)
        EXPECT_TRUE(Erreur(c.texte).contains(QString::fromUtf8(c.motif)))
            << c.motif << " / " << Erreur(c.texte).toStdString();
}

// VerifierDisposition checks the windows that the connections show against their positions. Two
// generators fit the starting layout, but adding the stopwatch makes it collide with GBF B, and
// the message names both windows.
TEST(Dispositions, ShownWindowsMustNotCoverEachOtherNorLeaveTheDesktop) {
    Banc b = BancDeDepart();
    b.Connexion.SauveVoieA = SourceGBF;
    b.Connexion.SauveVoieB = SourceGBF;
    QString erreur;
    EXPECT_TRUE(VerifierDisposition(b, erreur)) << erreur.toStdString();
    b.Connexion.ChronoFlag = true; // the stopwatch's place is beside generator A only
    EXPECT_FALSE(VerifierDisposition(b, erreur));
    EXPECT_TRUE(erreur.contains(QStringLiteral("GBF B")) && erreur.contains(QStringLiteral("chronomètre")))
        << erreur.toStdString();
    b.Connexion.ChronoFlag = false;
    b.Positions.ExoW = 400; // past the right edge of the desktop
    EXPECT_FALSE(VerifierDisposition(b, erreur));
    EXPECT_TRUE(erreur.contains(QStringLiteral("énoncé"))) << erreur.toStdString();
    // The test starts again from the starting bench, so the board's montage is the only
    // difference.
    b = BancDeDepart();
    b.Connexion.SauveMontage = MontageSimple; // the board is wider than the general layout leaves room for
    EXPECT_FALSE(VerifierDisposition(b, erreur));
    // The redressement layout makes room for both the board and the voltmeter.
    AppliquerDisposition(QStringLiteral("redressement"), b.Positions);
    b.Connexion.EtatVoltmetre = 2;
    EXPECT_TRUE(VerifierDisposition(b, erreur)) << erreur.toStdString();
    b.Positions.ExoH = 140;
    EXPECT_FALSE(VerifierDisposition(b, erreur));
}
