// The help window as a pupil uses it: topics by name, links, back and forward, closing.
#include "shell/aide/AideFenetre.h"
#include "shell/aide/EnregistreurAide.h"
#include "shell/aide/SujetsAide.h"
#include "shell/aide/TAideF.h"

#include <QFile>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QtTest>

using namespace ulka;

namespace {

// A link found in a rendered page: its href as written, and the document position of the fragment
// that carries it, which CliqueLien aims at.
struct Lien {
    QString href;
    int position;
};

// Reads the page from the Qt resources by putting ':' before the URL path, so a path /x.html is
// read from :/x.html. If the file cannot be opened it returns an empty string, so the checks that
// follow fail instead of crashing.
QString LitPage(const QUrl& page) {
    QFile f(QLatin1Char(':') + page.path());
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Walks every fragment of every block. Named targets without an href are skipped. A link whose
// text is split into several fragments by a format change appears once per fragment.
QList<Lien> Liens(const QTextDocument& doc) {
    QList<Lien> liens;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            if (f.isValid() && f.charFormat().isAnchor() && !f.charFormat().anchorHref().isEmpty())
                liens.append({f.charFormat().anchorHref(), f.position()});
        }
    return liens;
}

// Collects every anchor name defined in the document, so that a link's #fragment can be checked
// against a real target.
QSet<QString> Ancres(const QTextDocument& doc) {
    QSet<QString> ancres;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            for (const QString& nom : it.fragment().charFormat().anchorNames())
                ancres.insert(nom);
    return ancres;
}

// Returns the trimmed text of the first level-1 heading, or an empty string when the page has
// none.
QString PremierTitre(const QTextDocument& doc) {
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        if (b.blockFormat().headingLevel() == 1) return b.text().trimmed();
    return {};
}

// Clicks, with the mouse, on the link at `position` of the page shown.
void CliqueLien(QTextBrowser* navigateur, int position) {
    QTextCursor curseur(navigateur->document());
    // The offset of one puts the cursor after the link's first character, so the centre of the
    // cursor rectangle lies over the link rather than on its boundary with the text before it.
    curseur.setPosition(position + 1);
    navigateur->setTextCursor(curseur);
    // Scrolls the link into the viewport; without this, a link below the fold would give a point
    // outside the widget and the click would be lost.
    navigateur->ensureCursorVisible();
    const QPoint point = navigateur->cursorRect(curseur).center();
    QTest::mouseClick(navigateur->viewport(), Qt::LeftButton, {}, point);
}

} // namespace

class TestAide : public QObject {
    Q_OBJECT

  private slots:
    // Runs once, before any test function, so the pages read and opened below depend on it.
    void initTestCase() { InitialiserRessourcesAide(); }

    void chaqueSujetOuvreSaPage_data();
    void chaqueSujetOuvreSaPage();
    void aucunLienMortEtLeSommaireMeneATout();
    void sujetInconnuOuvreLeSommaire();
    void clicSurUnLienPuisPrecedentSuivantSommaire();
    void fermetureParLeServiceLeBoutonEtEchap();
    void doubleDeTestRetientLesSujets();
};

void TestAide::chaqueSujetOuvreSaPage_data() {
    QTest::addColumn<QString>("sujet");
    QTest::addColumn<QString>("titre");
    // Written out here, not taken from the program's table, so a page swapped in the
    // resources or in the table is caught.
    QTest::newRow("Sommaire") << "Sommaire"
                              << "Sommaire de l'aide d'Ulka";
    QTest::newRow("Oscillo") << "Oscillo"
                             << "L'oscilloscope";
    QTest::newRow("POTAR") << "POTAR"
                           << "Les boutons rotatifs et la barre de réglage";
    QTest::newRow("GBF") << "GBF"
                         << "Le générateur basse fréquence (GBF)";
    QTest::newRow("Alim") << "Alim"
                          << "L'alimentation continue variable";
    QTest::newRow("DYNAMO") << "DYNAMO"
                            << "La génératrice de bicyclette";
    QTest::newRow("Piles") << "Piles"
                           << "Les piles";
    QTest::newRow("DiodeMono") << "DiodeMono"
                               << "Le redressement simple alternance";
    QTest::newRow("DiodeDouble") << "DiodeDouble"
                                 << "Le redressement double alternance";
    QTest::newRow("VOLTMETRE") << "VOLTMETRE"
                               << "Le voltmètre";
    QTest::newRow("CHRONOMETRE") << "CHRONOMETRE"
                                 << "Le chronomètre";
    QTest::newRow("Options") << "Options"
                             << "Les options du logiciel";
    QTest::newRow("Modes") << "Modes"
                           << "Mode libre et mode piloté";
    QTest::newRow("SEABUILDER") << "SEABUILDER"
                                << "L'éditeur de séances d'exercices";
    QTest::newRow("EXOBUILDER") << "EXOBUILDER"
                                << "L'éditeur d'exercices";
    QTest::newRow("UNIFORME") << "UNIFORME"
                              << "Uniformiser les fenêtres d'énoncé";
    QTest::newRow("SEARCH") << "SEARCH"
                            << "Rechercher un exercice";
    QTest::newRow("Printer") << "Printer"
                             << "Imprimer un fond d'écran";
}

// Opens one topic per data row and checks that the same title appears in four places: the document
// title metadata, the first level-1 heading, the window title after its fixed prefix, and the row
// itself.
void TestAide::chaqueSujetOuvreSaPage() {
    QFETCH(QString, sujet);
    QFETCH(QString, titre);
    AideFenetre aide;
    aide.OuvrirAide(sujet);
    QVERIFY(aide.EstOuverte());
    TAideF* fenetre = aide.Fenetre();
    QTextDocument* doc = fenetre->Navigateur()->document();
    QCOMPARE(fenetre->SujetCourant(), sujet);
    QCOMPARE(doc->metaInformation(QTextDocument::DocumentTitle), titre);
    QCOMPARE(PremierTitre(*doc), titre);
    QCOMPARE(fenetre->windowTitle(), QStringLiteral("Aide d'Ulka - ") + titre);
    // Real content: a purpose, the controls and a worked example.
    const QString texte = doc->toPlainText();
    // A page shorter than 1000 characters, or one without an "Exemple", fails. The topic name is
    // given so the failing row can be identified.
    QVERIFY2(texte.size() > 1000, qPrintable(sujet));
    QVERIFY(texte.contains(QStringLiteral("Exemple")));
    QVERIFY(!texte.contains(QChar::ReplacementCharacter)); // the UTF-8 pages decode as such
}

// Parses each topic's page without any window. Each link is resolved against the page's own URL,
// so a relative href such as "GBF.html" points to the sibling resource. Each target must map to a
// known topic and exist among the resources, and a #fragment must name an anchor in the target
// page.
void TestAide::aucunLienMortEtLeSommaireMeneATout() {
    QSet<QString> depuisSommaire;
    for (const SujetAide& sujet : SujetsAide()) {
        const QUrl page = PageDuSujet(sujet.nom);
        QTextDocument doc;
        doc.setHtml(LitPage(page));
        const QList<Lien> liens = Liens(doc);
        QVERIFY2(!liens.isEmpty(), qPrintable(sujet.nom));
        for (const Lien& lien : liens) {
            const QUrl cible = page.resolved(QUrl(lien.href));
            const QString contexte = sujet.nom + QStringLiteral(" -> ") + lien.href;
            QVERIFY2(!SujetDeLaPage(cible).isEmpty(), qPrintable(contexte));
            QVERIFY2(QFile::exists(QLatin1Char(':') + cible.path()), qPrintable(contexte));
            if (cible.hasFragment()) {
                QTextDocument docCible;
                docCible.setHtml(LitPage(cible));
                QVERIFY2(Ancres(docCible).contains(cible.fragment()), qPrintable(contexte));
            }
            // Only links from the contents page are gathered. Because the loop below also requires
            // the contents page itself, that page has to link to its own page too.
            if (sujet.nom == SujetSommaire) depuisSommaire.insert(SujetDeLaPage(cible));
        }
    }
    for (const SujetAide& sujet : SujetsAide())
        QVERIFY2(depuisSommaire.contains(sujet.nom), qPrintable(sujet.nom));
}

void TestAide::sujetInconnuOuvreLeSommaire() {
    AideFenetre aide;
    // Starting on another topic makes the fallback to the contents visible. Reopening Piles after
    // each attempt keeps that true for every bad name.
    aide.OuvrirAide(QStringLiteral("Oscillo"));
    // An unknown word, an empty name, a path-like name and a file name: none of them is accepted
    // as a topic.
    for (const QString& inconnu : {QStringLiteral("Inexistant"), QString(), QStringLiteral("../Oscillo"),
                                   QStringLiteral("GBF.html")}) {
        aide.OuvrirAide(inconnu);
        QCOMPARE(aide.Fenetre()->SujetCourant(), SujetSommaire);
        aide.OuvrirAide(QStringLiteral("Piles"));
    }
    // Letter case and stray blanks do not matter.
    aide.OuvrirAide(QStringLiteral(" voltmetre "));
    // " voltmetre " resolves to the table's spelling "VOLTMETRE".
    QCOMPARE(aide.Fenetre()->SujetCourant(), QStringLiteral("VOLTMETRE"));
}

void TestAide::clicSurUnLienPuisPrecedentSuivantSommaire() {
    AideFenetre aide;
    aide.OuvrirAide(SujetSommaire);
    TAideF* fenetre = aide.Fenetre();
    // Mouse clicks need a shown and laid-out viewport, so the test waits for the window to be
    // exposed first.
    QVERIFY(QTest::qWaitForWindowExposed(fenetre));
    QTextBrowser* navigateur = fenetre->Navigateur();
    // Nothing has been visited yet, so going back is impossible.
    QVERIFY(!fenetre->PrecedentBout()->isEnabled());

    // -1 marks "not found". If several links share the href, the last one's position is used.
    int position = -1;
    for (const Lien& lien : Liens(*navigateur->document()))
        if (lien.href == QLatin1String("GBF.html")) position = lien.position;
    QVERIFY(position >= 0);
    CliqueLien(navigateur, position);
    // QTRY_COMPARE retries while events are processed, since the navigation triggered by the click
    // need not be complete when mouseClick returns.
    QTRY_COMPARE(fenetre->SujetCourant(), QStringLiteral("GBF"));
    QVERIFY(fenetre->PrecedentBout()->isEnabled());
    QVERIFY(!fenetre->SuivantBout()->isEnabled());

    // A link to another page of the help, again with the mouse.
    position = -1;
    // Links are searched again because positions belong to the document now shown, which is GBF.
    for (const Lien& lien : Liens(*navigateur->document()))
        if (lien.href == QLatin1String("POTAR.html")) position = lien.position;
    QVERIFY(position >= 0);
    CliqueLien(navigateur, position);
    QTRY_COMPARE(fenetre->SujetCourant(), QStringLiteral("POTAR"));

    // The history is now Sommaire, GBF, POTAR. Two steps back reach the contents, where back is
    // disabled again, and forward then returns to GBF.
    QTest::mouseClick(fenetre->PrecedentBout(), Qt::LeftButton);
    QCOMPARE(fenetre->SujetCourant(), QStringLiteral("GBF"));
    QTest::mouseClick(fenetre->PrecedentBout(), Qt::LeftButton);
    QCOMPARE(fenetre->SujetCourant(), SujetSommaire);
    QVERIFY(!fenetre->PrecedentBout()->isEnabled());
    QTest::mouseClick(fenetre->SuivantBout(), Qt::LeftButton);
    QCOMPARE(fenetre->SujetCourant(), QStringLiteral("GBF"));
    // The contents button is a plain navigation; the window title follows the page.
    QTest::mouseClick(fenetre->SommaireBout(), Qt::LeftButton);
    QCOMPARE(fenetre->SujetCourant(), SujetSommaire);
    QCOMPARE(fenetre->windowTitle(), QStringLiteral("Aide d'Ulka - Sommaire de l'aide d'Ulka"));
}

void TestAide::fermetureParLeServiceLeBoutonEtEchap() {
    AideFenetre aide;
    QVERIFY(!aide.EstOuverte());
    aide.FermerAide(); // closing a help never opened is harmless
    QVERIFY(!aide.EstOuverte());

    aide.OuvrirAide(QStringLiteral("Oscillo"));
    QVERIFY(aide.EstOuverte());
    aide.FermerAide();
    QVERIFY(!aide.EstOuverte());

    aide.OuvrirAide(QStringLiteral("GBF"));
    QVERIFY(QTest::qWaitForWindowExposed(aide.Fenetre()));
    // Closing with the window's own button must also be seen by the service.
    QTest::mouseClick(aide.Fenetre()->FermerBout(), Qt::LeftButton);
    QVERIFY(!aide.EstOuverte());

    // Reopening shows the topic asked, in the same window.
    TAideF* premiere = aide.Fenetre();
    aide.OuvrirAide(QStringLiteral("Alim"));
    // The pointer is unchanged, so the window is kept after closing and shown again, not rebuilt.
    QCOMPARE(aide.Fenetre(), premiere);
    QCOMPARE(premiere->SujetCourant(), QStringLiteral("Alim"));
    QVERIFY(QTest::qWaitForWindowExposed(premiere));
    // Escape sent to the window closes it like the button does.
    QTest::keyClick(premiere, Qt::Key_Escape);
    QVERIFY(!aide.EstOuverte());
}

void TestAide::doubleDeTestRetientLesSujets() {
    EnregistreurAide double_;
    // Calls go through the ServiceAide reference, so the recorder's overrides are the code under
    // test.
    ServiceAide& aide = double_;
    aide.OuvrirAide(QStringLiteral("GBF"));
    aide.OuvrirAide(QStringLiteral("Rien"));
    QVERIFY(aide.EstOuverte());
    aide.FermerAide();
    QVERIFY(!aide.EstOuverte());
    // demandes keeps the names exactly as asked. sujetsOuverts keeps what was shown: the unknown
    // "Rien" becomes the contents topic, as in the real window. fermetures counts calls to
    // FermerAide.
    QCOMPARE(double_.demandes, (QStringList{QStringLiteral("GBF"), QStringLiteral("Rien")}));
    QCOMPARE(double_.sujetsOuverts, (QStringList{QStringLiteral("GBF"), SujetSommaire}));
    QCOMPARE(double_.fermetures, 1);
}

QTEST_MAIN(TestAide)
#include "test_aide.moc"
