// The starter course as the build wrote it: every exercise file loads through the codec into the
// bench its source describes, every session lists its exercises, every expected answer agrees with
// what the program shows, and the answer sheet holds them all.

#include "MesuresCours.h"
#include "course/depart/Dispositions.h"
#include "course/depart/SourceCours.h"
#include "course/files/Chemins.h"
#include "course/files/FichierExercice.h"
#include "course/files/Seance.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace ulka;
using namespace ulka::test;

namespace {

// Folders given by the build: the generated course and its sources.
const QString Genere = QStringLiteral(ULKA_COURS_GENERE);
const QString Sources = QStringLiteral(ULKA_COURS_SOURCES);

// A read failure is a test failure; whatever was read is still returned, possibly empty.
std::vector<SeanceCours> Cours() {
    std::vector<SeanceCours> s;
    QString erreur;
    EXPECT_TRUE(LireCours(Sources, s, erreur)) << erreur.toStdString();
    return s;
}

// A bench unlike any exercise's, so that a field the file fails to set shows.
Banc BancEtranger() {
    Banc b;
    // Each field ComparerBanc checks gets a value no exercise should have, so one the loader
    // leaves alone keeps it and fails the comparison.
    b.Etat.ChoixCanal = CanalAdd;
    b.Etat.SensAIndex = 11, b.Etat.SensBIndex = 10;
    b.Etat.BDTIndex = 17, b.Etat.BdtVarPC = 41, b.Etat.TriggerLevel = -77;
    b.Etat.DecalAPC = 1111, b.Etat.DecalBPC = -1111, b.Etat.DecalBDTPC = 999;
    b.Etat.IndexIntensity = 7, b.Etat.IndexFocus = -4;
    b.Etat.FmFlag = b.Etat.AutoTriggerFlag = b.Etat.TrigVoieA = false;
    b.Etat.CouplA = b.Etat.CouplB = CouplageGND;
    b.Etat.MoinsYBFlag = true, b.Etat.Synchrone = false, b.Etat.DephaseB = 1.0;
    b.GbfA = b.GbfB = ModeleGBF{7777777, -3333333, 1111, 10, WaveTriangle};
    b.AlimA.UmCont = -11111111, b.AlimB.UmCont = 9999999;
    b.Piles = ModelePiles{2, 2, true};
    b.Dynamo.VitesseDynamo = 2222;
    b.Plaquette.CondoFlag = true, b.Plaquette.SymboleDiodeFlag = false, b.Plaquette.TensionIndex = 5;
    // True every third flag, so both true and false flags have to be restored.
    for (std::size_t i = 0; i < Restrictions::NbDrapeaux; ++i)
        b.Droits[i] = i % 3 == 1;
    // Positions reset, then one moved, so the table-driven comparison below can catch it.
    b.Positions = PositionsFenetres{};
    b.Positions.ScopeX = -99;
    b.Connexion.SauveVoieA = b.Connexion.SauveVoieB = SourceDynamo;
    b.Connexion.SauveMontage = MontageDouble, b.Connexion.EtatVoltmetre = 1, b.Connexion.ChronoFlag = true;
    return b;
}

// Every field an exercise file stores.
void ComparerBanc(const Banc& lu, const Banc& source) {
    const EtatBanc &e = lu.Etat, &s = source.Etat;
    EXPECT_EQ(e.ChoixCanal, s.ChoixCanal);
    EXPECT_EQ(e.IndexIntensity, s.IndexIntensity);
    EXPECT_EQ(e.IndexFocus, s.IndexFocus);
    EXPECT_EQ(e.TriggerLevel, s.TriggerLevel);
    EXPECT_EQ(e.FmFlag, s.FmFlag);
    EXPECT_EQ(e.AutoTriggerFlag, s.AutoTriggerFlag);
    EXPECT_EQ(e.TrigVoieA, s.TrigVoieA);
    EXPECT_EQ(e.BDTIndex, s.BDTIndex);
    EXPECT_EQ(e.BdtVarPC, s.BdtVarPC);
    EXPECT_EQ(e.DecalBDTPC, s.DecalBDTPC);
    EXPECT_EQ(e.DecalAPC, s.DecalAPC);
    EXPECT_EQ(e.SensAIndex, s.SensAIndex);
    EXPECT_EQ(e.CouplA, s.CouplA);
    EXPECT_EQ(e.DecalBPC, s.DecalBPC);
    EXPECT_EQ(e.SensBIndex, s.SensBIndex);
    EXPECT_EQ(e.CouplB, s.CouplB);
    EXPECT_EQ(e.MoinsYBFlag, s.MoinsYBFlag);
    // The double is compared within 1e-12, not exactly.
    EXPECT_NEAR(e.DephaseB, s.DephaseB, 1e-12);
    EXPECT_EQ(e.Synchrone, s.Synchrone);
    EXPECT_EQ(lu.GbfA, source.GbfA);
    EXPECT_EQ(lu.GbfB, source.GbfB);
    EXPECT_EQ(lu.AlimA, source.AlimA);
    EXPECT_EQ(lu.AlimB, source.AlimB);
    EXPECT_EQ(lu.Piles, source.Piles);
    EXPECT_EQ(lu.Dynamo, source.Dynamo);
    EXPECT_EQ(lu.Plaquette.CondoFlag, source.Plaquette.CondoFlag);
    EXPECT_EQ(lu.Plaquette.SymboleDiodeFlag, source.Plaquette.SymboleDiodeFlag);
    EXPECT_EQ(lu.Plaquette.DiodeIdealeFlag, source.Plaquette.DiodeIdealeFlag);
    EXPECT_EQ(lu.Plaquette.TensionIndex, source.Plaquette.TensionIndex);
    EXPECT_EQ(lu.Droits, source.Droits);
    // Every stored position through the member-pointer table, each failure named by its key.
    for (const ClePosition& cle : PositionsExercice)
        EXPECT_EQ(lu.Positions.*cle.champ, source.Positions.*cle.champ) << cle.nom;
    EXPECT_EQ(lu.Connexion.SauveVoieA, source.Connexion.SauveVoieA);
    EXPECT_EQ(lu.Connexion.SauveVoieB, source.Connexion.SauveVoieB);
    EXPECT_EQ(lu.Connexion.SauveMontage, source.Connexion.SauveMontage);
    EXPECT_EQ(lu.Connexion.EtatVoltmetre, source.Connexion.EtatVoltmetre);
    EXPECT_EQ(lu.Connexion.ChronoFlag, source.Connexion.ChronoFlag);
}

Banc Charger(const ExerciceCours& x, QString* enonce = nullptr) {
    // Loading onto the odd bench, so only what the file sets matches its source.
    Banc b = BancEtranger();
    QString texte;
    const Resultat r = ChargerExercice(CheminComplet(Genere, x.relatif), b, texte);
    // A failed load is reported with the file's path and message; the bench is returned all the
    // same.
    EXPECT_TRUE(r.ok()) << x.relatif.toStdString() << " " << r.message.toStdString();
    if (enonce) *enonce = texte;
    return b;
}

} // namespace

// Two sessions with these titles and at least 8 and 5 exercises.
TEST(CoursGenere, TwoSessionsOfTheAnnouncedSizes) {
    const auto cours = Cours();
    ASSERT_EQ(cours.size(), 2u);
    EXPECT_EQ(cours[0].titre, QStringLiteral("Découverte de l'oscilloscope"));
    EXPECT_GE(cours[0].exercices.size(), 8u);
    EXPECT_EQ(cours[1].titre, QStringLiteral("Redressement"));
    EXPECT_GE(cours[1].exercices.size(), 5u);
}

// Each session file lists its exercises in source order; Chemin counts from 1, the vector from 0.
TEST(CoursGenere, EachSessionFileListsItsExercisesInOrder) {
    for (const SeanceCours& s : Cours()) {
        Seance seance;
        ASSERT_TRUE(LireSeance(CheminComplet(Genere, s.NomFichier()), Genere, seance))
            << s.titre.toStdString();
        ASSERT_EQ(seance.NbExos, static_cast<int>(s.exercices.size()));
        for (int k = 1; k <= seance.NbExos; ++k)
            EXPECT_EQ(seance.Chemin(k),
                      CheminComplet(Genere, s.exercices[static_cast<std::size_t>(k - 1)].relatif));
    }
}

// Each exercise reproduces its source's statement and bench, keeps the statement within 5000
// characters and has at least one answer.
TEST(CoursGenere, EveryExerciseLoadsTheBenchAndStatementOfItsSource) {
    for (const SeanceCours& s : Cours())
        for (const ExerciceCours& x : s.exercices) {
            SCOPED_TRACE(x.source.toStdString());
            QString enonce;
            const Banc lu = Charger(x, &enonce);
            EXPECT_EQ(enonce, x.contenu.enonce);
            EXPECT_LE(x.contenu.enonce.size(), 5000) << "longer than the exercise editor accepts";
            ComparerBanc(lu, x.contenu.banc);
            EXPECT_FALSE(x.contenu.reponses.empty());
        }
}

// Each loaded exercise passes the layout check.
TEST(CoursGenere, NoWindowHidesAnotherOnAnEightHundredBySixHundredDesktop) {
    for (const SeanceCours& s : Cours())
        for (const ExerciceCours& x : s.exercices) {
            QString erreur;
            EXPECT_TRUE(VerifierDisposition(Charger(x), erreur))
                << x.source.toStdString() << " : " << erreur.toStdString();
            // The statement window keeps room for its three buttons where it can.
            if (x.contenu.banc.Connexion.SauveMontage == MontageAucun) {
                EXPECT_GE(x.contenu.banc.Positions.ExoW, 219) << x.source.toStdString();
            }
        }
}

TEST(CoursGenere, ExercisesLockWhatTheyAreNotAbout) {
    for (const SeanceCours& s : Cours())
        for (const ExerciceCours& x : s.exercices) {
            const Restrictions& d = x.contenu.banc.Droits;
            SCOPED_TRACE(x.source.toStdString());
            // The pupil never rewires the bench, goes full screen or detunes the calibrated time base.
            EXPECT_FALSE(d.VConnect);
            EXPECT_FALSE(d.VEdition);
            EXPECT_FALSE(d.Vbdtvar);
            EXPECT_TRUE(d.VAide);
        }
}

// Each answer measured on the loaded bench; a negative tolerance in the source means the
// measurement's own tolerance, and at least 17 answers must be measured.
TEST(CoursGenere, EveryExpectedAnswerIsWhatTheProgramShows) {
    int mesurees = 0;
    for (const SeanceCours& s : Cours())
        for (const ExerciceCours& x : s.exercices) {
            const Banc lu = Charger(x);
            for (const ReponseAttendue& r : x.contenu.reponses) {
                SCOPED_TRACE(x.source.toStdString() + " : " + r.question.toStdString());
                QString pourquoiPas;
                const auto m = Mesurer(lu, r, pourquoiPas);
                ASSERT_TRUE(m.has_value()) << pourquoiPas.toStdString();
                ++mesurees;
                const double tolerance = r.tolerance >= 0 ? r.tolerance : m->tolerance;
                EXPECT_NEAR(m->valeur, r.valeur, tolerance) << "attendu " << r.valeurTexte.toStdString();
            }
        }
    EXPECT_GE(mesurees, 17);
}

// A GBF channel's measured period is within 0.01 % of 1/Freq: 1 kHz gives 1 ms ± 0.1 µs, while the
// 30 ns sampling step is spread over the five or so periods averaged.
TEST(CoursGenere, GeneratorPeriodsAgreeWithTheGeneratorsOwnFrequency) {
    for (const SeanceCours& s : Cours())
        for (const ExerciceCours& x : s.exercices) {
            Banc b = Charger(x);
            MettreEnService(b);
            for (bool a : {true, false})
                if ((a ? b.Connexion.SauveVoieA : b.Connexion.SauveVoieB) == SourceGBF) {
                    const double attendu = 1.0 / (a ? b.GbfA : b.GbfB).Freq();
                    EXPECT_NEAR(PeriodeMesuree(b.Etat, a), attendu, 1e-4 * attendu) << x.source.toStdString();
                }
        }
}

// The answer sheet holds every session and exercise title and each answer's text in its "valeur"
// span, all HTML-escaped as the page writes them.
TEST(CoursGenere, AnswerSheetHoldsEveryAnswer) {
    QFile f(CheminComplet(Genere, QStringLiteral("corrige.html")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString page = QString::fromUtf8(f.readAll());
    for (const SeanceCours& s : Cours()) {
        EXPECT_TRUE(page.contains(s.titre.toHtmlEscaped())) << s.titre.toStdString();
        for (const ExerciceCours& x : s.exercices) {
            EXPECT_TRUE(page.contains(x.contenu.titre.toHtmlEscaped())) << x.contenu.titre.toStdString();
            for (const ReponseAttendue& r : x.contenu.reponses)
                EXPECT_TRUE(page.contains(
                    QStringLiteral("<span class=\"valeur\">%1</span>").arg(r.valeurTexte.toHtmlEscaped())))
                    << r.valeurTexte.toStdString();
        }
    }
}
