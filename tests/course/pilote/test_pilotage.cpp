// Pilotage on its own, with stand-in windows: how a bench window joins the locks and the re-reads,
// what applying an exercise calls and in which order, and what a refused file leaves untouched.

#include "../Outils.h"

#include "course/files/FichierExercice.h"
#include "course/pilote/EditeurLie.h"
#include "course/pilote/Pilotage.h"
#include "course/pilote/TExoF.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace ulka;

namespace {

QStringList journal;

// An instrument that reads the flags itself, re-read by MiseAJour.
struct Instrument : QWidget {
    // A child button, so Pilotage can hide it when help is locked.
    QPushButton* AideBout = new QPushButton(this);
    QString nom;
    explicit Instrument(QString n) : nom(std::move(n)) {}
    void AppliqueDroits() { journal << nom + QStringLiteral(".droits"); }
    void MiseAJour() { journal << nom + QStringLiteral(".miseajour"); }
};

// A board re-read by Relit (chosen over MiseAJour).
struct Plaque : Instrument {
    Plaque() : Instrument(QStringLiteral("plaque")) {}
    void Relit() { journal << QStringLiteral("plaque.relit"); }
};

// A meter handed the flags.
struct Multi : QWidget {
    QPushButton* AideBout = new QPushButton(this);
    bool vu = true;
    // Receives the flags instead of reading them. vu mirrors the voltmeter flag so a test can see
    // which flags arrived.
    void AppliqueDroits(const Restrictions& d) {
        vu = d.VVolt;
        journal << QStringLiteral("multi.droits");
    }
    void MiseAJour() { journal << QStringLiteral("multi.miseajour"); }
};

// Records each editor hook in journal. visible decides whether a statement goes to the editor or
// to the statement window.
struct Editeur : EditeurLie {
    bool visible = false;
    QString enonce;
    bool EditeurVisible() const override { return visible; }
    void MontrerDrapeaux() override { journal << QStringLiteral("editeur.drapeaux"); }
    void CocherToutesSansClic() override { journal << QStringLiteral("editeur.toutes"); }
    void RecevoirEnonce(const QString& e) override { enonce = e; }
    void ApresApplication() override { journal << QStringLiteral("editeur.titre"); }
};

// The shared course state that Pilotage receives through EtatCours. Tests change banc, mode and
// the editor afterwards to steer it. exo is declared after mode and fond because its constructor
// takes them.
struct Monde {
    QTemporaryDir dossier;
    Banc banc;
    Seance seance;
    std::uint8_t mode = ModeLibre;
    Preferences prefs;
    QString rep = dossier.path();
    Couleur fond = 0xEBFFFF;
    Restrictions principal;
    std::unique_ptr<Pilotage> p;
    TExoF exo{mode, fond};
    Editeur editeur;

    Monde() {
        ServicesCours s;
        // Besides logging, keeps the last flags sent to the main window so tests can compare them
        // with the bench.
        s.restrictionsPrincipal = [this](const Restrictions& d) {
            principal = d;
            journal << QStringLiteral("principal");
        };
        s.suivreOutils = [] { journal << QStringLiteral("outils"); };
        s.afficherReglages = [] { journal << QStringLiteral("scope.reglages"); };
        s.restaureDisposition = [] { journal << QStringLiteral("disposition"); };
        p = std::make_unique<Pilotage>(EtatCours{banc, seance, mode, prefs, rep, fond}, s);
        p->LierEnonce(&exo);
        p->LierEditeur(&editeur);
        // Cleared so that only the calls of the test itself appear.
        journal.clear();
    }
};

} // namespace

class TestPilotage : public QObject {
    Q_OBJECT
  private slots:
    void EveryWindowTakesTheFlagsThenTheShownOnesAreReRead() {
        Monde m;
        Instrument gbf(QStringLiteral("gbf")), cache(QStringLiteral("cache"));
        Plaque plaque;
        Multi multi;
        for (QWidget* w : std::initializer_list<QWidget*>{&gbf, &plaque, &multi})
            w->show();
        m.p->AjouterFenetre(Pilotee(&gbf, gbf.AideBout));
        m.p->AjouterFenetre(Pilotee(&cache, cache.AideBout));
        m.p->AjouterFenetre(Pilotee(&plaque));
        // Registered with the bench's flags and AideVerrouillee::Desactivee: with help locked its
        // button stays visible but disabled. The others' buttons are hidden.
        m.p->AjouterFenetre(Pilotee(&multi, m.banc.Droits, multi.AideBout, AideVerrouillee::Desactivee));
        m.banc.Droits.VAide = false;
        m.banc.Droits.VVolt = false;
        m.p->AppliquerRestrictions();
        // Order: the main window first, then every registered window's flags in the order they
        // were added, including the hidden one. Then the tools, and only then a re-read of the
        // windows that are shown.
        QCOMPARE(journal,
                 (QStringList{"principal", "gbf.droits", "cache.droits", "plaque.droits", "multi.droits",
                              "outils", "gbf.miseajour", "plaque.relit", "multi.miseajour"}));
        QCOMPARE(m.principal, m.banc.Droits);
        QVERIFY(!multi.vu);
        QVERIFY(gbf.AideBout->isHidden());
        QVERIFY(cache.AideBout->isHidden());
        QVERIFY(multi.AideBout->isVisible());
        QVERIFY(!multi.AideBout->isEnabled());

        journal.clear();
        m.p->LeverRestrictions();
        // Lifting the locks first checks every box in the editor, then resets the bench flags to
        // their defaults and shows or enables the help buttons again.
        QCOMPARE(journal.front(), QStringLiteral("editeur.toutes"));
        QCOMPARE(m.banc.Droits, Restrictions{});
        QVERIFY(multi.vu);
        QVERIFY(gbf.AideBout->isVisible());
        QVERIFY(multi.AideBout->isEnabled());
    }

    void AppliedExerciseSetsTheBenchThenTheWindowsInOrder() {
        Monde m;
        const QString chemin = QDir(m.rep).filePath(QStringLiteral("e.exo"));
        Banc b;
        b.Etat.BDTIndex = 13;
        b.Droits.Vlevel = false;
        QVERIFY(EnregistrerExercice(chemin, b, QStringLiteral("Texte")).ok());

        QVERIFY(m.p->AppliquerExercice(chemin).ok());
        QCOMPARE(m.banc.Etat.BDTIndex, 13);
        QCOMPARE(m.exo.Memo->toPlainText(), QStringLiteral("Texte"));
        // A good file sets the bench and the statement. The windows follow in order: scope
        // settings, main window flags, tools, layout.
        QCOMPARE(journal, (QStringList{"scope.reglages", "principal", "outils", "disposition"}));
        QVERIFY(!m.principal.Vlevel);

        // With the editor shown, the statement goes to it and its boxes follow.
        journal.clear();
        // With the editor shown in construction mode, the statement goes to the editor and the
        // memo stays empty. The editor's boxes and title come last.
        m.editeur.visible = true;
        m.mode = ModeConstruction;
        m.exo.Memo->clear();
        QVERIFY(m.p->AppliquerExercice(chemin).ok());
        QCOMPARE(m.editeur.enonce, QStringLiteral("Texte"));
        QVERIFY(m.exo.Memo->toPlainText().isEmpty());
        QCOMPARE(journal.mid(journal.size() - 2), (QStringList{"editeur.drapeaux", "editeur.titre"}));

        // A missing file: the bench as it was, the windows still set from it.
        journal.clear();
        // Set by hand so the checks show whether the missing file touched the bench. The file is
        // reported as Absent, yet the windows are still set from the unchanged bench.
        m.banc.Etat.BDTIndex = 2;
        QCOMPARE(m.p->AppliquerExercice(QDir(m.rep).filePath(QStringLiteral("x.exo"))).statut,
                 Resultat::Absent);
        QCOMPARE(m.banc.Etat.BDTIndex, 2);
        QVERIFY(journal.contains(QStringLiteral("disposition")));

        // A file the codec refuses: nothing at all.
        journal.clear();
        const QString casse = QDir(m.rep).filePath(QStringLiteral("c.exo"));
        // Four bytes the codec refuses. The result is Erreur with the path in its message, and no
        // window call, bench change or editor change follows.
        QVERIFY(test::Ecrire(casse, QByteArray("EXO ", 4)));
        const Resultat r = m.p->AppliquerExercice(casse);
        QCOMPARE(r.statut, Resultat::Erreur);
        QVERIFY(r.message.contains(casse));
        QVERIFY(journal.isEmpty());
        QCOMPARE(m.banc.Etat.BDTIndex, 2);
        QCOMPARE(m.editeur.enonce, QStringLiteral("Texte"));
    }

    void FreeModeWithoutAMainWindowStillLiftsTheLocks() {
        Monde m;
        // No main window is linked in Monde. Entering free mode still hides the statement, clears
        // the bench flags and sends the cleared flags to the main window.
        m.mode = ModePilote;
        m.banc.Droits.VCanal = false;
        m.exo.show();
        m.p->EntrerModeLibre();
        QCOMPARE(m.mode, static_cast<std::uint8_t>(ModeLibre));
        QVERIFY(!m.exo.isVisible());
        QCOMPARE(m.banc.Droits, Restrictions{});
        QVERIFY(m.principal.VCanal);
    }
};

QTEST_MAIN(TestPilotage)
#include "test_pilotage.moc"
