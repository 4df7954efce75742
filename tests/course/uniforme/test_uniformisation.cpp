// Window uniformisation: each exercise of a session gets the model's statement-window rectangle (and
// on request its oscilloscope place); every other stored value reads back unchanged; a file that
// cannot be rewritten is left whole and named; the window drives it and reports.

#include "../Outils.h"
#include "../pilote/BancCours.h"

#include "course/pilote/Pilotage.h"
#include "course/pilote/TExoF.h"
#include "course/uniforme/TUniformeF.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

using namespace ulka;
using namespace ulka::test;

namespace {

// A bench where every stored value differs from its default and from the other exercises'.
void Remplir(Banc& b, int graine) {
    // Each flag depends on (i + graine) mod 3, so benches built from different seeds differ in
    // which rights are on.
    for (std::size_t i = 0; i < Restrictions::NbDrapeaux; ++i)
        b.Droits[i] = (i + static_cast<std::size_t>(graine)) % 3 != 0;
    std::int32_t v = graine * 7;
    // Each position field, reached through its member pointer in PositionsExercice, gets the
    // previous value plus 13, starting at 7 × graine + 13, so no two fields share a value: seed 4
    // gives 41, 54, 67 and so on.
    for (const ClePosition& c : PositionsExercice)
        b.Positions.*c.champ = v += 13;
    b.Connexion.SauveVoieA = SourceGBF;
    b.Connexion.SauveVoieB = graine % 2 ? SourceAlim : SourceRien;
    b.Connexion.EtatVoltmetre = 2;
    b.Connexion.ChronoFlag = graine % 2 == 0;
    b.Etat.BDTIndex = 3 + graine;
    b.Etat.TriggerLevel = -10 * graine;
    b.Etat.SensAIndex = graine;
    b.GbfA.Um = 1000000 + graine * 1111;
    b.GbfB.FreqPos = 100 + graine;
    b.AlimB.UmCont = -500000 - graine;
    b.Piles.PileModele = 1;
    b.Dynamo.VitesseDynamo = 20 + graine;
    b.Plaquette.TensionIndex = 2;
}

// A file that does not decode gives a default bench, which no comparison below accepts.
Banc Lire(const QString& chemin, QString* enonce = nullptr) {
    Banc b;
    QString e;
    // A decoding failure returns a freshly built bench rather than whatever part of b was already
    // filled.
    if (!ChargerExercice(chemin, b, e).ok()) return Banc{};
    if (enonce) *enonce = e;
    return b;
}

} // namespace

// Qt Test runs each private slot as one test, in declaration order.
class TestUniformisation : public QObject {
    Q_OBJECT
  private slots:
    void OnlyTheStatementRectangleChangesAndTheScopeOnRequest() {
        QTemporaryDir d;
        const QString chemin = d.filePath(QStringLiteral("a.exo"));
        Banc avant;
        Remplir(avant, 4);
        const QString enonce = QStringLiteral("Ligne un\nLigne deux, accentuée : é à ç\n");
        QVERIFY(EnregistrerExercice(chemin, avant, enonce).ok());
        // The six values are, in order, the statement window's x, y, width and height, then the
        // oscilloscope's x and y, as the checks below show.
        const GeometrieModele m{501, 61, 333, 222, 44, 55};

        // With false, only the four statement-window values change; comparing the Image of the
        // whole bench and statement shows that nothing else moved, including the accented
        // statement text.
        QVERIFY(UniformiserExercice(chemin, m, false).ok());
        QString lu;
        Banc apres = Lire(chemin, &lu);
        Banc attendu = avant;
        attendu.Positions.ExoX = 501;
        attendu.Positions.ExoY = 61;
        attendu.Positions.ExoW = 333;
        attendu.Positions.ExoH = 222;
        QCOMPARE(lu, enonce);
        QCOMPARE(apres.Positions, attendu.Positions);
        QCOMPARE(apres.Droits, avant.Droits);
        QCOMPARE(apres.Connexion, avant.Connexion);
        QCOMPARE(apres.GbfA, avant.GbfA);
        QCOMPARE(Image(apres, lu), Image(attendu, enonce));

        // With true, the oscilloscope's x and y are copied as well, over the file already
        // uniformised once.
        QVERIFY(UniformiserExercice(chemin, m, true).ok());
        attendu.Positions.ScopeX = 44;
        attendu.Positions.ScopeY = 55;
        QCOMPARE(Image(Lire(chemin), enonce), Image(attendu, enonce));
    }

    void AFileThatCannotBeRewrittenStaysWholeAndIsNamed() {
        QTemporaryDir d;
        const QString casse = d.filePath(QStringLiteral("casse.exo"));
        const QByteArray octets("EXO \x30\x00\x00TEXT\x02\x00" "ab", 15);
        QVERIFY(Ecrire(casse, octets));
        // UniformiserExercice fails on these bytes, names the path in its message and leaves all
        // 15 bytes as they were; a missing file is likewise named and not created.
        const Resultat r = UniformiserExercice(casse, {1, 2, 3, 4, 5, 6}, true);
        QVERIFY(!r.ok());
        QVERIFY(r.message.contains(casse));
        QCOMPARE(Contenu(casse), octets);
        const Resultat absent = UniformiserExercice(d.filePath(QStringLiteral("x.exo")), {}, false);
        QVERIFY(!absent.ok());
        QVERIFY(absent.message.contains(QStringLiteral("x.exo")));
        QVERIFY(!QFile::exists(d.filePath(QStringLiteral("x.exo"))));
    }

    void CounterTexts() {
        // The counter is singular for 0 and 1 and plural from 2.
        QCOMPARE(TexteCompteur(0, 0), QStringLiteral("0 exercice traité sur 0"));
        QCOMPARE(TexteCompteur(1, 3), QStringLiteral("1 exercice traité sur 3"));
        QCOMPARE(TexteCompteur(2, 3), QStringLiteral("2 exercices traités sur 3"));
        // MemeExercice ignores letter case across the whole path but still tells different names
        // apart.
        QVERIFY(MemeExercice(QStringLiteral("/a/Seance/UN.exo"), QStringLiteral("/a/seance/un.EXO")));
        QVERIFY(!MemeExercice(QStringLiteral("/a/un.exo"), QStringLiteral("/a/une.exo")));
    }

    // There are four exercises with the second as model, and the counter reads "sur 3" because the
    // model is not counted.
    void TheWindowRewritesEveryExerciseButTheModel() {
        ProgrammeCours p;
        QStringList chemins;
        for (int i = 1; i <= 4; ++i)
            chemins << p.Exercice(
                QStringLiteral("e%1.exo").arg(i), [i](Banc& b) { Remplir(b, i); },
                QStringLiteral("Enoncé %1").arg(i));
        p.Session(QStringLiteral("s.sea"), chemins);
        p.app->Demarrer();
        // QTRY_VERIFY waits in the event loop until the first activation has finished, before the
        // session is read into p.c().seance.
        QTRY_VERIFY(!p.c().PremiereActivationFlag);
        QVERIFY(LireSeance(p.Chemin(QStringLiteral("s.sea")), p.cours, p.c().seance));
        p.c().ModeCourant = ModeEditeurSeance;
        std::vector<Banc> avant;
        for (const QString& c : chemins)
            avant.push_back(Lire(c));
        const QByteArray modeleOctets = Contenu(chemins[1]);

        TUniformeF& u = *p.app->UniformeF();
        // Uniformiser opens the window and shows the model in the exercise window's preview, at
        // its stored statement rectangle.
        u.Uniformiser(chemins[1]);
        QVERIFY(u.isVisible());
        QVERIFY(u.Possible());
        QVERIFY(u.AnnulerBout->isEnabled());
        QCOMPARE(u.CompteurLab->text(), QStringLiteral("0 exercice traité sur 3"));
        QVERIFY(
            u.TexteMemo->toPlainText().contains(QStringLiteral("( ") + chemins[1] + QStringLiteral(" )")));
        // The model is shown: its bench and its statement window (in preview).
        TExoF& exo = *p.app->ExoF();
        QCOMPARE(exo.windowTitle(), QStringLiteral(" Aperçu de l'exercice"));
        QCOMPARE(exo.Memo->toPlainText(), QStringLiteral("Enoncé 2"));
        const PositionsFenetres& m = avant[1].Positions;
        QCOMPARE(exo.geometry(), QRect(m.ExoX, m.ExoY, m.ExoW, m.ExoH));
        QCOMPARE(u.Modele().ScopeX, m.ScopeX);

        // Clicking inside the check box ticks it, so the run also copies the model's oscilloscope
        // position.
        QTest::mouseClick(u.ScopeCheck, Qt::LeftButton, {}, QPoint(6, 10));
        QVERIFY(u.ScopeCheck->isChecked());
        // OK rewrites the other three, hides the window, fills the counter and progress bar to 3,
        // shows an information box, plays sound 3 and leaves the mode unchanged.
        QTest::mouseClick(u.OkBout, Qt::LeftButton);
        QVERIFY(!u.isVisible());
        QCOMPARE(u.CompteurLab->text(), QStringLiteral("3 exercices traités sur 3"));
        QCOMPARE(u.Progression->value(), 3);
        QCOMPARE(p.c().ModeCourant, static_cast<std::uint8_t>(ModeEditeurSeance));
        QCOMPARE(p.DerniereBoite()->genre, GenreMessage::Information);
        QCOMPARE(p.DerniereBoite()->texte, QStringLiteral("Uniformisation des fenêtres terminée.\n"));
        QCOMPARE(p.sons.numeros.back(), 3);
        QCOMPARE(Contenu(chemins[1]), modeleOctets); // the model is never rewritten
        // Each rewritten exercise keeps its own statement and every other value, and takes both
        // the statement rectangle and the oscilloscope place of the model.
        for (int i : {0, 2, 3}) {
            QString enonce;
            const Banc apres = Lire(chemins[i], &enonce);
            Banc attendu = avant[static_cast<std::size_t>(i)];
            attendu.Positions.ExoX = m.ExoX;
            attendu.Positions.ExoY = m.ExoY;
            attendu.Positions.ExoW = m.ExoW;
            attendu.Positions.ExoH = m.ExoH;
            attendu.Positions.ScopeX = m.ScopeX;
            attendu.Positions.ScopeY = m.ScopeY;
            QCOMPARE(enonce, QStringLiteral("Enoncé %1").arg(i + 1));
            QCOMPARE(Image(apres, enonce), Image(attendu, enonce));
        }
        QTest::mouseClick(u.AideBout, Qt::LeftButton);
        // The help button asks for the topic UNIFORME.
        QCOMPARE(p.aide.demandes, QStringList{QStringLiteral("UNIFORME")});
    }

    // A session entry whose file is absent is caught when the window opens: nothing can be
    // started, the memo names the missing path and says why, and sound 1 plays.
    void AMissingExerciseMakesItImpossibleBeforeAnythingIsWritten() {
        ProgrammeCours p;
        const QString un = p.Exercice(
            QStringLiteral("un.exo"), [](Banc& b) { Remplir(b, 1); }, QStringLiteral("u"));
        const QString absent = p.Chemin(QStringLiteral("absent.exo"));
        p.Session(QStringLiteral("s.sea"), {un, absent});
        p.app->Demarrer();
        QVERIFY(LireSeance(p.Chemin(QStringLiteral("s.sea")), p.cours, p.c().seance));
        p.c().ModeCourant = ModeEditeurSeance;
        const QByteArray octets = Contenu(un);
        TUniformeF& u = *p.app->UniformeF();
        u.Uniformiser(un);
        QVERIFY(!u.Possible());
        QVERIFY(!u.AnnulerBout->isEnabled());
        QVERIFY(!u.ScopeCheck->isEnabled());
        QVERIFY(u.Progression->isHidden());
        QCOMPARE(u.TexteMemo->toPlainText(),
                 QStringLiteral("Au moins un des fichiers d'exercice de cette séance est introuvable.\n( ") +
                     absent + QStringLiteral(" )\n\nL'uniformisation des fenêtres d'énoncé est impossible."));
        QCOMPARE(p.sons.numeros, QList<int>{1});
        // OK then only closes the window: the present exercise keeps its bytes and no message box
        // appears.
        QTest::mouseClick(u.OkBout, Qt::LeftButton);
        QVERIFY(!u.isVisible());
        QCOMPARE(Contenu(un), octets);
        QVERIFY(p.messages.boites.empty());
    }

    // The run follows session order after skipping the model: deux fails before trois is reached,
    // so trois keeps its bytes and the counter stays at 0 of 2.
    void AFailingFileStopsTheRunAndIsReported() {
        ProgrammeCours p;
        const QString un = p.Exercice(
            QStringLiteral("un.exo"), [](Banc& b) { Remplir(b, 1); }, QStringLiteral("u"));
        const QString deux = p.Chemin(QStringLiteral("deux.exo"));
        // These are seven bytes the rewrite fails on.
        const QByteArray casse("EXO \x05\x00\x00", 7);
        QVERIFY(Ecrire(deux, casse));
        const QString trois = p.Exercice(
            QStringLiteral("trois.exo"), [](Banc& b) { Remplir(b, 3); }, QStringLiteral("t"));
        const QByteArray troisAvant = Contenu(trois);
        p.Session(QStringLiteral("s.sea"), {un, deux, trois});
        p.app->Demarrer();
        QVERIFY(LireSeance(p.Chemin(QStringLiteral("s.sea")), p.cours, p.c().seance));
        p.c().ModeCourant = ModeEditeurSeance;
        TUniformeF& u = *p.app->UniformeF();
        u.Uniformiser(un);
        QTest::mouseClick(u.OkBout, Qt::LeftButton);
        QCOMPARE(Contenu(deux), casse);
        QCOMPARE(Contenu(trois), troisAvant); // the run stopped at the failing file
        // The failure is reported in a warning box that names the failing file, and the mode is
        // left as it was.
        QCOMPARE(p.DerniereBoite()->genre, GenreMessage::Avertissement);
        QVERIFY(p.DerniereBoite()->texte.contains(deux));
        QCOMPARE(p.c().ModeCourant, static_cast<std::uint8_t>(ModeEditeurSeance));
        QCOMPARE(u.CompteurLab->text(), QStringLiteral("0 exercice traité sur 2"));
    }
};

// QTEST_MAIN supplies main with the application object the widgets need, and the .moc include is
// required because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestUniformisation)
#include "test_uniformisation.moc"
