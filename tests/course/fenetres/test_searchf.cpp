// The search window driven through its real controls.

#include "course/files/FichierExercice.h"
#include "course/recherche/AnimationRecherche.h"
#include "course/recherche/SearchF.h"
#include "instruments/models/ModeCourant.h"
#include "shell/messages/MessagesScriptes.h"
#include "tests/course/Outils.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace ulka;

namespace {

// Fixture that builds the search window over a temporary folder of three exercise files. Every
// service is replaced by a lambda that appends a tag to journal, so a test can check which
// callbacks ran and in what order.
struct Recherche {
    QTemporaryDir dossier;
    // Initialised from dossier, so dossier must stay declared above rep: members are built in
    // declaration order.
    QString rep = dossier.path();
    // Passed to TSearchF and read back by the tests to see which mode the window set. Starts at
    // ModeLibre so the change to ModeRecherche is visible.
    std::uint8_t mode = ModeLibre;
    MessagesScriptes messages;
    QStringList journal;
    std::function<void()> pendant; // run while the search is under way
    // Declared last, so it is destroyed first, before the services' targets (messages, journal,
    // the temporary folder) go away.
    std::unique_ptr<TSearchF> f;

    Recherche() {
        // Paths passed to the callbacks are made relative to rep. This keeps expected strings such
        // as "appliquer Sous/Trois.exo" independent of the temporary folder's name.
        ServicesRecherche s;
        s.messages = &messages;
        s.sonFichier = [this] { journal << "IOSon"; };
        s.ouvrirAide = [this](const QString& sujet) { journal << "aide " + sujet; };
        s.preparerApercu = [this] { journal << "apercu"; };
        s.appliquerExercice = [this](const QString& c) {
            journal << "appliquer " + QDir(rep).relativeFilePath(c);
        };
        s.leverRestrictions = [this] { journal << "lever"; };
        s.fermerEnonce = [this] {
            journal << "fermer enonce";
            // Runs inside the close-statement callback, which the Enter test shows falls between
            // "arreter" and "relancer". So a test's hook runs while the search is still under way.
            if (pendant) pendant();
        };
        s.modifier = [this](const QString& c) { journal << "modifier " + QDir(rep).relativeFilePath(c); };
        s.arreterTimer = [this] { journal << "arreter"; };
        s.relancerTimer = [this] { journal << "relancer"; };
        // The window is built before the files exist. They are written before Preparer and show,
        // so the first search already sees all three.
        f = std::make_unique<TSearchF>(rep, mode, s);
        // The tests rely on these three files: the voltmeter filter keeps Un.exo and
        // Sous/Trois.exo, and the two "Mesurer" statements match Un.exo and Sous/Deux.exo. The
        // "Sous" folder shows that the search goes into subfolders.
        Exo("Un.exo", "Mesurer la période.", 1, 0, true);
        Exo("Sous/Deux.exo", "Mesurer la tension continue.", 2, 1, false);
        Exo("Sous/Trois.exo", "Observer le redressement.", 0, 0, true);
        f->Preparer();
        f->show();
    }

    // Writes a real exercise through the program's own encoder. A set voltmeter is stored as state
    // 2 and an unset one as 0. mkpath creates the subfolder for names such as "Sous/Deux.exo".
    void Exo(const QString& relatif, const char* enonce, int voieA, int voieB, bool voltmetre) {
        Banc b;
        b.Connexion.SauveVoieA = voieA;
        b.Connexion.SauveVoieB = voieB;
        b.Connexion.EtatVoltmetre = voltmetre ? 2 : 0;
        const QString chemin = rep + "/" + relatif;
        QDir().mkpath(QFileInfo(chemin).path());
        test::Ecrire(chemin, EncoderExercice(b, QString::fromUtf8(enonce)));
    }
    // Result texts in display order, as paths relative to the searched folder.
    QStringList Lignes() const {
        QStringList l;
        for (int i = 0; i < f->ResultatsListe->count(); ++i)
            l << f->ResultatsListe->item(i)->text();
        return l;
    }
    // Clicks the centre of the item's rectangle on the viewport, so selection goes through the
    // list's real mouse handling.
    void Cliquer(int ligne) {
        QListWidget* liste = f->ResultatsListe;
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {},
                          liste->visualItemRect(liste->item(ligne)).center());
    }
};

// A check box reacts on its box and its text, not on the blank after them.
void Cocher(QCheckBox* c) {
    // Six pixels in, at half height, lands on the box itself whatever the widget's width.
    QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(6, c->height() / 2));
}

} // namespace

class TestSearchF : public QObject {
    Q_OBJECT
  private slots:
    void ShowingEntersSearchModeWithNothingSelected() {
        Recherche r;
        // Showing alone moves the shared mode to ModeRecherche. With no result selected, both
        // preview and modify stay disabled.
        QCOMPARE(r.mode, std::uint8_t(ModeRecherche));
        QCOMPARE(r.f->windowTitle(), QStringLiteral(" Rechercher un exercice"));
        QVERIFY(!r.f->ApercuBout->isEnabled());
        QVERIFY(!r.f->ModifierBout->isEnabled());
        QCOMPARE(r.f->StatutLab->text(), QString());
        QCOMPARE(r.f->size(), QSize(482, 341));
    }

    void EnterInTheNameBoxSearchesAndShowsTheLastResult() {
        Recherche r;
        // "TROIS" finds "Trois.exo", so name matching ignores case.
        QTest::keyClicks(r.f->NomEd, QStringLiteral("TROIS"));
        QTest::keyClick(r.f->NomEd, Qt::Key_Return);
        QCOMPARE(r.Lignes(), QStringList{"Sous/Trois.exo"});
        QCOMPARE(r.f->StatutLab->text(), QStringLiteral("1 Fichier d'exercice trouvé"));
        QCOMPARE(r.f->windowTitle(), QStringLiteral(" Rechercher un exercice - 1 Fichier d'exercice trouvé"));
        // One result is applied at once. The timer is stopped around the closing of the statement,
        // and the exercise is applied only after the timer restarts.
        QCOMPARE(r.journal,
                 (QStringList{"arreter", "fermer enonce", "relancer", "appliquer Sous/Trois.exo"}));
        QVERIFY(r.f->isVisible()); // Enter went no further: the dialog did not close
        // After the search the busy flag is cleared and the search button is usable again.
        QVERIFY(!r.f->EnRecherche);
        QVERIFY(r.f->RechercherBout->isEnabled());
    }

    void CheckedAccessoriesAndTextCombine() {
        Recherche r;
        // One checked accessory keeps only the files whose bench has it: Un.exo and
        // Sous/Trois.exo.
        Cocher(r.f->VoltmetreCheck);
        QTest::mouseClick(r.f->RechercherBout, Qt::LeftButton);
        QCOMPARE(r.Lignes(), (QStringList{"Un.exo", "Sous/Trois.exo"}));
        QCOMPARE(r.f->StatutLab->text(), QStringLiteral("2 Fichiers d'exercice trouvés"));
        // A second accessory narrows the list further, so checked boxes combine with "and".
        Cocher(r.f->GbfCheck);
        QTest::mouseClick(r.f->RechercherBout, Qt::LeftButton);
        QCOMPARE(r.Lignes(), QStringList{"Un.exo"});
        // A second click on each box unchecks it, so only the text and the supply box remain as
        // criteria.
        Cocher(r.f->GbfCheck);
        Cocher(r.f->VoltmetreCheck);
        QTest::keyClicks(r.f->TexteEd, QStringLiteral("MESURER LA"));
        Cocher(r.f->AlimCheck);
        // Enter from the keypad in the text box also searches. "MESURER LA" matches both
        // statements in any case, and the supply box leaves only Sous/Deux.exo.
        QTest::keyClick(r.f->TexteEd, Qt::Key_Enter);
        QCOMPARE(r.Lignes(), QStringList{"Sous/Deux.exo"});
        Cocher(r.f->PilesCheck);
        r.journal.clear();
        QTest::mouseClick(r.f->RechercherBout, Qt::LeftButton);
        // With no match the status keeps the singular form, and nothing is applied.
        QCOMPARE(r.Lignes(), QStringList());
        QCOMPARE(r.f->StatutLab->text(), QStringLiteral("0 Fichier d'exercice trouvé"));
        QVERIFY(r.journal.filter("appliquer").isEmpty());
    }

    void UnreadableFilesAreCountedInTheStatus() {
        Recherche r;
        // Forty 'x' bytes are not an exercise. The file is left out of the results but counted in
        // the status suffix, while the two readable matches are still counted.
        test::Ecrire(r.rep + "/Abime.exo", QByteArray(40, 'x'));
        QTest::keyClicks(r.f->TexteEd, QStringLiteral("mesurer"));
        QTest::mouseClick(r.f->RechercherBout, Qt::LeftButton);
        QCOMPARE(r.f->StatutLab->text(),
                 QStringLiteral("2 Fichiers d'exercice trouvés  ( 1 fichier illisible ignoré )"));
    }

    void ClickPreviewAndModify() {
        Recherche r;
        // With no criterion every file is listed: the top folder first, then the subfolder.
        QTest::mouseClick(r.f->RechercherBout, Qt::LeftButton);
        QCOMPARE(r.Lignes(), (QStringList{"Un.exo", "Sous/Deux.exo", "Sous/Trois.exo"}));
        QVERIFY(!r.f->ApercuBout->isEnabled());
        r.Cliquer(1);
        QVERIFY(r.f->ApercuBout->isEnabled());
        // The status gives the file name and its folder, with a trailing slash.
        QCOMPARE(r.f->StatutLab->text(), "Exercice Deux.exo dans le répertoire " + r.rep + "/Sous/");
        r.journal.clear();
        QTest::mouseClick(r.f->ApercuBout, Qt::LeftButton);
        // Preview asks for the preview first, then applies the selected file.
        QCOMPARE(r.journal, (QStringList{"apercu", "appliquer Sous/Deux.exo"}));
        // The file is removed after it was listed. Modifying it shows the path in an error box,
        // and the window stays open.
        QFile::remove(r.rep + "/Un.exo");
        r.Cliquer(0);
        QTest::mouseClick(r.f->ModifierBout, Qt::LeftButton);
        QCOMPARE(r.messages.boites.back().texte,
                 "Le fichier spécifié est introuvable.\n( " + r.rep + "/Un.exo )");
        QVERIFY(r.f->isVisible());
        r.Cliquer(2);
        r.journal.clear();
        QTest::mouseClick(r.f->ModifierBout, Qt::LeftButton);
        QVERIFY(!r.f->isVisible());
        QCOMPARE(r.mode, std::uint8_t(ModeLibre));
        // Modifying an existing file hides the window and returns to ModeLibre. The locks are
        // lifted before the editor receives the path.
        QCOMPARE(r.journal, (QStringList{"lever", "modifier Sous/Trois.exo"}));
    }

    void TheWindowCannotCloseWhileSearching() {
        Recherche r;
        bool visiblePendant = false, desactive = false;
        // Runs mid-search. close() and Escape are both refused, and the close button, the name box
        // and the accessory boxes are disabled.
        r.pendant = [&] {
            r.f->close();
            QTest::keyClick(r.f.get(), Qt::Key_Escape);
            visiblePendant = r.f->isVisible();
            desactive =
                !r.f->FermerBout->isEnabled() && !r.f->NomEd->isEnabled() && !r.f->GbfCheck->isEnabled();
        };
        QTest::mouseClick(r.f->RechercherBout, Qt::LeftButton);
        QVERIFY(visiblePendant);
        QVERIFY(desactive);
        QVERIFY(r.f->isVisible());
        // The refused close left the mode untouched. The help button asks for the topic "SEARCH".
        QCOMPARE(r.mode, std::uint8_t(ModeRecherche));
        QTest::mouseClick(r.f->AideBout, Qt::LeftButton);
        QVERIFY(r.journal.contains("aide SEARCH"));
        QTest::mouseClick(r.f->FermerBout, Qt::LeftButton);
        QVERIFY(!r.f->isVisible());
        QCOMPARE(r.mode, std::uint8_t(ModeLibre));
    }

    void AnimationDigitsFlowAlongTheDiagonals() {
        // The values checked: 0 gives no place, 1 gives one, 5 gives five, 7 gives three and 11
        // gives one again. Places 9,7 then 13,10 then 17,14 step along a diagonal.
        QVERIFY(PlacesChiffres(0).empty());
        QCOMPARE(PlacesChiffres(1), (std::vector<QPoint>{{1, 0}}));
        QCOMPARE(PlacesChiffres(5).size(), std::size_t(5));
        QCOMPARE(PlacesChiffres(5).back(), QPoint(17, 14));
        QCOMPARE(PlacesChiffres(7), (std::vector<QPoint>{{9, 7}, {13, 10}, {17, 14}}));
        QCOMPARE(PlacesChiffres(11), (std::vector<QPoint>{{1, 14}}));
        QCOMPARE(PlacesChiffres(15).back(), QPoint(17, 0));
        QCOMPARE(PlaceTuile(3), QPoint(12, 17));
        QCOMPARE(PlaceTuile(13), QPoint(52, 20));
        AnimationRecherche a;
        // The resting picture, kept for comparison after the animation runs and stops.
        const QImage repos = a.Dessin();
        for (int i = 0; i < 21; ++i)
            a.Avancer();
        // After 21 steps the frame counter reads 1 and the drawing differs from the rest picture.
        // Arreter brings both back to frame 0 and the rest picture.
        QCOMPARE(a.Image(), 1);
        QVERIFY(a.Dessin() != repos);
        a.Arreter();
        QCOMPARE(a.Image(), 0);
        QCOMPARE(a.Dessin(), repos);
    }
};

// The .moc include is needed because a Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestSearchF)
#include "test_searchf.moc"
