// The course windows inside the whole program: a teacher composes a session, compacts it, and the
// next start of another course folder unpacks it.

#include "course/compact/CompactF.h"
#include "course/files/FichierExercice.h"
#include "course/files/Seance.h"
#include "course/recherche/SearchF.h"
#include "course/seances/SeanceF.h"
#include "scope/ScopeF.h"
#include "shell/principal/MainF.h"
#include "tests/course/Outils.h"
#include "tests/shell/principal/BancShell.h"

#include <QAction>
#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace ulka;
using namespace ulka::test;

namespace {

// Starts the program on the course folder `rep` and lets its first activation run.
std::unique_ptr<Programme> Demarrer(const Dossiers& d, const QString& rep, DialoguesSeance dialogues = {}) {
    // The given session dialogs are copied into the start options, so the program's session editor
    // uses them instead of real file dialogs.
    auto p = std::make_unique<Programme>(d, [&](OptionsDemarrage& o) { o.dialoguesSeance = dialogues; });
    // A failed start returns null, which each caller checks with QVERIFY.
    if (!p->app->Demarrer()) return nullptr;
    p->app->Ctx().RepLogiciel = rep; // before the first activation, which is queued
    // A zero wait lets the queued first activation run, and by then the course folder has already
    // been set.
    QTest::qWait(0);
    return p;
}

} // namespace

class TestCoursProgramme : public QObject {
    Q_OBJECT
  private slots:
    void ComposeCompactCarryAndUnpackAtTheNextStart() {
        Dossiers d;
        QTemporaryDir a, b;
        // The first exercise gets a 12000-character statement. Both encoded byte arrays are kept
        // to compare byte for byte after unpacking.
        const QByteArray ex1 = EncoderExercice(Banc{}, QString(12000, QLatin1Char('a')));
        const QByteArray ex2 = EncoderExercice(Banc{}, QStringLiteral("Deuxième"));
        QDir().mkpath(a.path() + "/MaSeance");
        Ecrire(a.path() + "/MaSeance/Ex1.exo", ex1);
        Ecrire(a.path() + "/MaSeance/Ex2.exo", ex2);

        DialoguesSeance dialogues;
        // The dialog returns Ex2 before Ex1, so the session keeps that order. The reloaded session
        // later shows Ex2 at index 0.
        dialogues.choisirExercices = [&](const QString&) {
            return QStringList{a.path() + "/MaSeance/Ex2.exo", a.path() + "/MaSeance/Ex1.exo"};
        };
        // Save As is answered with Labo.sea at the root of folder a, so the title shows that name
        // and compaction has one session to pack.
        dialogues.enregistrerSeance = [&](const QString&) { return a.path() + "/Labo.sea"; };
        {
            auto p = Demarrer(d, a.path(), dialogues);
            QVERIFY(p);
            TMainF& main = *p->app->MainF();
            QVERIFY(main.SeanceMenu->isEnabled());
            QVERIFY(main.CompactMenu->isEnabled());
            QVERIFY(main.SearchMenu->isEnabled());
            QTest::mouseClick(main.SeanceBout, Qt::LeftButton);
            TSeanceF& editeur = *p->app->SeanceF();
            QVERIFY(editeur.isVisible());
            QCOMPARE(p->app->Ctx().ModeCourant, std::uint8_t(ModeEditeurSeance));
            QTest::mouseClick(editeur.AjouterBout, Qt::LeftButton);
            QTest::mouseClick(editeur.EnregistrerSousBout, Qt::LeftButton);
            QCOMPARE(editeur.windowTitle(),
                     QStringLiteral(" Editeur de séances d'exercices - Labo.sea - 2 exercices"));
            QTest::mouseClick(editeur.FermerBout, Qt::LeftButton);
            QCOMPARE(p->app->Ctx().ModeCourant, std::uint8_t(ModeLibre));

            // The oscilloscope's refresh stops while the compaction runs, and starts again after it.
            TScopeF& scope = *p->app->ScopeF();
            // The bench is set on and the scope timer started, so the refresh is running before
            // compaction begins.
            p->app->Ctx().banc.Etat.OnFlag = true;
            scope.Timer()->start();
            bool actifPendant = true;
            // A zero-delay timer only fires once events are processed, which happens during the
            // compaction's message loop. It records whether the scope timer was active at that
            // point.
            QTimer::singleShot(0, [&] { actifPendant = scope.Timer()->isActive(); });
            // The single scripted answer closes the final report box.
            p->messages.reponses = {BoutonMessage::OK};
            const auto avant = p->messages.boites.size();
            QTest::mouseClick(main.CompactBout, Qt::LeftButton);
            // Exactly one new box, the report, shows that compacting this session raised no
            // warning.
            QCOMPARE(p->messages.boites.size(), avant + 1);
            QCOMPARE(p->messages.boites.back().texte,
                     QStringLiteral("Compactage des séances terminé.\n1  séance compactée sur 1.\n"));
            QVERIFY(!actifPendant);
            QVERIFY(scope.Timer()->isActive());
            QVERIFY(!p->app->CompactF()->isVisible());

            // The search is modal; it enters its mode and leaves it when closed.
            std::uint8_t modePendant = ModeLibre;
            // The search window is modal, so trigger() does not return until it closes. This timer
            // runs inside that loop, records the current mode and then closes the window.
            QTimer::singleShot(0, [&] {
                modePendant = p->app->Ctx().ModeCourant;
                p->app->SearchF()->close();
            });
            main.SearchMenu->trigger();
            QCOMPARE(modePendant, std::uint8_t(ModeRecherche));
            QCOMPARE(p->app->Ctx().ModeCourant, std::uint8_t(ModeLibre));
        }
        // Only the compacted file is carried into folder b, which holds nothing else.
        QVERIFY(QFile::copy(a.path() + "/Compact/Labo.sec", b.path() + "/Labo.sec"));
        {
            // Starting on b unpacks Labo.sec without a message. The .sec moves to Compact, and the
            // session and both exercises come back byte for byte.
            auto p = Demarrer(d, b.path());
            QVERIFY(p);
            QVERIFY(!QFile::exists(b.path() + "/Labo.sec"));
            QVERIFY(QFile::exists(b.path() + "/Compact/Labo.sec"));
            QCOMPARE(Contenu(b.path() + "/Labo.sea"), Contenu(a.path() + "/Labo.sea"));
            QCOMPARE(Contenu(b.path() + "/MaSeance/Ex1.exo"), ex1);
            QCOMPARE(Contenu(b.path() + "/MaSeance/Ex2.exo"), ex2);
            Seance s;
            // Exercise paths in the session are read relative to the course folder passed in, here
            // b.
            QVERIFY(LireSeance(b.path() + "/Labo.sea", b.path(), s));
            QCOMPARE(s.NbExos, 2);
            QCOMPARE(s.ExoChemins[0], b.path() + "/MaSeance/Ex2.exo");
            QVERIFY(p->messages.boites.empty());
        }
    }
};

QTEST_MAIN(TestCoursProgramme)
#include "test_cours_programme.moc"
