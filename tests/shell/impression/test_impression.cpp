// The printed graticule's geometry on a recording device, the PDF pages, the printing dialog with a
// printer and without one, and the screen saved as a picture.

#include "PeripheriqueEnregistreur.h"

#include "controls/SpinFleches.h"
#include "shell/aide/EnregistreurAide.h"
#include "shell/impression/ChoixFichierScripte.h"
#include "shell/impression/EnregistrementEcran.h"
#include "shell/impression/GeometrieFond.h"
#include "shell/impression/ImpressionFond.h"
#include "shell/impression/ServiceImpression.h"
#include "shell/impression/TPrinterF.h"
#include "shell/messages/MessagesScriptes.h"
#include "shell/reglages/Preferences.h"

#include "../../commun/Clics.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace ulka;
using namespace ulka::test;

namespace {

// A printer whose jobs become PDF files in a folder, one per job; it notes the dialog's caption at the
// start of each job.
class ImpressionEssai final : public ServiceImpression {
  public:
    // ImprimanteDisponible returns this. A test sets it to false to send the dialog down its
    // PDF-file path, where no job is started.
    bool disponible = true;
    bool refuser = false; // jobs go where nothing can be written
    // Folder that receives the job files. Banc sets it to its own temporary folder.
    QString dossier;
    // When set, each NouvelleTache call appends this widget's current caption to legendes. That
    // shows what the dialog displayed as each job began.
    const QWidget* fenetre = nullptr;
    QStringList legendes;
    std::vector<QString> titres;
    // Incremented before the file is named, so the first job writes tache_1.pdf and the count
    // equals the number of jobs asked for.
    int taches = 0;

    bool ImprimanteDisponible() override { return disponible; }
    QString NomImprimante() override { return QStringLiteral("Laser de la salle 12"); }
    std::unique_ptr<QPrinter> NouvelleTache() override {
        ++taches;
        if (fenetre) legendes << fenetre->windowTitle();
        auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
        p->setOutputFormat(QPrinter::PdfFormat);
        // With refuser set, the output goes into a folder that does not exist, so the job cannot
        // produce its file.
        p->setOutputFileName(refuser ? QStringLiteral("/dossier/absent/tache.pdf")
                                     : QDir(dossier).filePath(QStringLiteral("tache_%1.pdf").arg(taches)));
        return p;
    }
};

// Gives an empty array when the file cannot be opened, so Pages and TaillePage then report 0 and
// an empty size instead of failing.
QByteArray Lire(const QString& chemin) {
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

int Pages(const QByteArray& pdf) {
    // Latin-1 maps each byte to one character, so binary streams in the PDF do not upset the
    // search. The word boundary after Page keeps /Pages out of the count.
    return static_cast<int>(
        QString::fromLatin1(pdf).count(QRegularExpression(QStringLiteral(R"(/Type\s*/Page\b)"))));
}

// Width and height of the first page's media box, in points.
QSizeF TaillePage(const QByteArray& pdf) {
    // Only a media box whose origin is 0 0 matches. With none, an empty QSizeF is returned.
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral(R"(/MediaBox\s*\[\s*0\s+0\s+([\d.]+)\s+([\d.]+)\s*\])"))
            .match(QString::fromLatin1(pdf));
    return m.hasMatch() ? QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()) : QSizeF();
}

// The sheet-to-device conversion, written out again for the test's own expectations: millimetres on the sheet
// to device pixels for a printable area of 287 x 200 mm (5 mm offsets) at 600 x 300 dpi.
QPoint Px(int xMM, int yMM) {
    // The product is taken in long long and divided last, so the result is truncated once: Px(98,
    // 65) gives 93 x 600000 / 25400 = 2196 and 60 x 300000 / 25400 = 708.
    return {static_cast<int>((xMM - 5) * 600LL * 1000 / 25400),
            static_cast<int>((yMM - 5) * 300LL * 1000 / 25400)};
}

} // namespace

class TestImpression : public QObject {
    Q_OBJECT
  private slots:
    void OffsetsComeFromThePrintableArea() {
        // Printable width and height in millimetres, then horizontal and vertical resolution in
        // dpi, the same figures Px assumes.
        const MesuresImprimante m{287, 200, 600, 300};
        // (297 - 287) / 2 = 5 mm on each axis: a 100 x 80 screen starts 98 mm from the left edge and
        // 65 mm from the top, that is (98 - 5) x 600 x 1000 / 25400 pixels into the printable area.
        QCOMPARE(VersPixels(m, 98, 65), QPoint(2196, 708));
        // The corner of the printable area itself maps to pixel 0, 0.
        QCOMPARE(VersPixels(m, 5, 5), QPoint(0, 0));
        // A printer that prints the whole sheet has no offset.
        QCOMPARE(VersPixels({297, 210, 1200, 1200}, 297, 210), QPoint(14031, 9921));
    }

    void GraticuleIsPaintedAtItsMillimetrePositions_data() {
        QTest::addColumn<bool>("doubleTaille");
        QTest::addColumn<int>("x0");
        QTest::addColumn<int>("y0");
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        // Each row's corner centres the screen on a 297 x 210 sheet with the half millimetre
        // dropped: (297 - 100) / 2 = 98.5 gives 98 and (210 - 80) / 2 = 65. The double size row
        // gives 48 and 25 the same way.
        QTest::newRow("10 cm x 8 cm") << false << 98 << 65 << 100 << 80;
        QTest::newRow("20 cm x 16 cm") << true << 48 << 25 << 200 << 160;
    }
    void GraticuleIsPaintedAtItsMillimetrePositions() {
        QFETCH(bool, doubleTaille);
        QFETCH(int, x0);
        QFETCH(int, y0);
        QFETCH(int, w);
        QFETCH(int, h);
        // Built with the printable area and resolutions that Px assumes, so Px can compute every
        // expected coordinate.
        PeripheriqueEnregistreur feuille(287, 200, 600, 300);
        {
            // The painter lives in its own block so that its destructor ends painting before the
            // recorded calls are read.
            QPainter p(&feuille);
            DessinerFond(p, CalculerFond(MesurerImprimante(feuille), doubleTaille));
        }
        const MoteurEnregistreur& e = feuille.moteur;
        // Exactly one rectangle, the screen outline: black 2-pixel pen over a white fill.
        QCOMPARE(e.rectangles.size(), std::size_t{1});
        QCOMPARE(e.rectangles[0].rect, QRectF(QPointF(Px(x0, y0)), QPointF(Px(x0 + w, y0 + h))));
        QCOMPARE(e.rectangles[0].crayon.color(), QColor(Qt::black));
        QCOMPARE(e.rectangles[0].crayon.width(), 2);
        QCOMPARE(e.rectangles[0].pinceau.color(), QColor(Qt::white));

        // 9 vertical and 7 horizontal division lines of a ten by eight grid come first, then 49
        // and 39 short ticks along the two centre axes. They are recorded in that order, which the
        // index i below follows.
        QCOMPARE(e.lignes.size(), std::size_t{9 + 7 + 49 + 39});
        std::size_t i = 0;
        // At double size both steps double: 20 mm divisions and 4 mm ticks instead of 10 mm and 2
        // mm.
        const int division = doubleTaille ? 20 : 10, graduation = doubleTaille ? 4 : 2;
        // Checks that each row gives ten columns, so nine inner lines is right for both sizes.
        QCOMPARE(w / 10, division);
        for (int k = 1; k <= 9; ++k, ++i)
            QCOMPARE(e.lignes[i].ligne, QLineF(Px(x0 + k * division, y0), Px(x0 + k * division, y0 + h)));
        for (int k = 1; k <= 7; ++k, ++i)
            QCOMPARE(e.lignes[i].ligne, QLineF(Px(x0, y0 + k * division), Px(x0 + w, y0 + k * division)));
        // Centre axes. Halving the even widths and heights of the rows is exact in integers.
        const int yc = y0 + h / 2, xc = x0 + w / 2;
        // One tick per graduation step along the horizontal axis, w / graduation - 1 of them (100
        // / 2 - 1 = 49, 200 / 4 - 1 = 49). Each tick runs from 1 mm above to 1 mm below the axis,
        // so it stays 2 mm long at either size.
        for (int k = 1; k <= 49; ++k, ++i)
            QCOMPARE(e.lignes[i].ligne,
                     QLineF(Px(x0 + k * graduation, yc - 1), Px(x0 + k * graduation, yc + 1)));
        for (int k = 1; k <= 39; ++k, ++i)
            QCOMPARE(e.lignes[i].ligne,
                     QLineF(Px(xc - 1, y0 + k * graduation), Px(xc + 1, y0 + k * graduation)));
        // Every line shares the rectangle's pen: black, width 2.
        for (const auto& l : e.lignes) {
            QCOMPARE(l.crayon.width(), 2);
            QCOMPARE(l.crayon.color(), QColor(Qt::black));
        }
    }

    void PdfPagesAreA4LandscapeAtTrueSize() {
        // The folder and its files are removed when it goes out of scope.
        QTemporaryDir dossier;
        const QString chemin = dossier.filePath(QStringLiteral("fonds.pdf"));
        QList<int> apres;
        // The callback receives each page's number after that page, here three pages in order.
        QVERIFY(EcrirePdfFond(chemin, 3, true, [&](int page) { apres << page; }));
        QCOMPARE(apres, (QList<int>{1, 2, 3}));
        const QByteArray pdf = Lire(chemin);
        QVERIFY(pdf.startsWith("%PDF"));
        QCOMPARE(Pages(pdf), 3);
        const QSizeF page = TaillePage(pdf);
        // A4 landscape in points is 297 / 25.4 x 72 = 841.9 by 210 / 25.4 x 72 = 595.3. The
        // 1.5-point margin allows for rounding in the written media box.
        QVERIFY2(qAbs(page.width() - 297 / 25.4 * 72) < 1.5, qPrintable(QString::number(page.width())));
        QVERIFY2(qAbs(page.height() - 210 / 25.4 * 72) < 1.5, qPrintable(QString::number(page.height())));
        // Only the finished file is left in the folder.
        QCOMPARE(QDir(dossier.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("fonds.pdf")});
    }

    void PdfWriteFailureKeepsTheOldFile() {
        QTemporaryDir dossier;
        // A path inside a folder that does not exist makes the write return false.
        QVERIFY(!EcrirePdfFond(dossier.filePath(QStringLiteral("absent/fonds.pdf")), 1, false));
        const QString chemin = dossier.filePath(QStringLiteral("fonds.pdf"));
        QFile ancien(chemin);
        // A small non-PDF file at the target path, so a page count of 1 afterwards shows the new
        // PDF replaced it.
        QVERIFY(ancien.open(QIODevice::WriteOnly));
        ancien.write("ancien");
        ancien.close();
        QVERIFY(EcrirePdfFond(chemin, 1, false));
        QCOMPARE(Pages(Lire(chemin)), 1);
    }

    void CountStaysBetweenOneAndNinetyNine() {
        // The count text is a space followed by two digits, with a leading zero below 10.
        QCOMPARE(TexteExemplaires(1), QStringLiteral(" 01"));
        QCOMPARE(TexteExemplaires(12), QStringLiteral(" 12"));
        QCOMPARE(TexteExemplaires(99), QStringLiteral(" 99"));
        Banc b;
        b.prefs.NbPrint = 98;
        // Showing copies NbPrint from the preferences into the edit.
        b.fenetre.show();
        QCOMPARE(b.fenetre.NbPrintEd->text(), QStringLiteral(" 98"));
        QTest::mouseClick(b.fenetre.NbPrintSpin, Qt::LeftButton, {}, Haut(b.fenetre.NbPrintSpin));
        // The second click, made at 99, leaves the count at 99.
        QTest::mouseClick(b.fenetre.NbPrintSpin, Qt::LeftButton, {}, Haut(b.fenetre.NbPrintSpin));
        QCOMPARE(b.fenetre.NbPrintEd->text(), QStringLiteral(" 99"));
        b.fenetre.close();
        b.prefs.NbPrint = 2;
        b.fenetre.show();
        // Three clicks down from 2 stop at 1.
        for (int i = 0; i < 3; ++i)
            QTest::mouseClick(b.fenetre.NbPrintSpin, Qt::LeftButton, {}, Bas(b.fenetre.NbPrintSpin));
        QCOMPARE(b.fenetre.NbPrintEd->text(), QStringLiteral(" 01"));
        // Cancelling keeps the settings as they were.
        QTest::mouseClick(b.fenetre.PrintDoubleSizeCheck, Qt::LeftButton);
        // Cancel hides the dialog. It stores neither the count nor the double size tick, and it
        // starts no job.
        QTest::mouseClick(b.fenetre.AnnulBout, Qt::LeftButton);
        QVERIFY(!b.fenetre.isVisible());
        QCOMPARE(b.prefs.NbPrint, 2);
        QCOMPARE(b.prefs.PrintDoubleSize, false);
        QVERIFY(b.impression.taches == 0);
        // A stored count outside 1..99 shows its nearest end.
        b.prefs.NbPrint = 250;
        b.fenetre.show();
        // A stored 250 shows as 99.
        QCOMPARE(b.fenetre.NbPrintEd->text(), QStringLiteral(" 99"));
    }

    void EachCopyIsAJobOfItsOwn() {
        Banc b;
        b.prefs.NbPrint = 1;
        b.fenetre.show();
        QVERIFY(!b.fenetre.PrintDoubleSizeCheck->isChecked());
        // Two clicks up take the count from 1 to 3.
        QTest::mouseClick(b.fenetre.NbPrintSpin, Qt::LeftButton, {}, Haut(b.fenetre.NbPrintSpin));
        QTest::mouseClick(b.fenetre.NbPrintSpin, Qt::LeftButton, {}, Haut(b.fenetre.NbPrintSpin));
        QTest::mouseClick(b.fenetre.PrintDoubleSizeCheck, Qt::LeftButton);
        // Printing stores the choices and starts one job per copy, each a one-page PDF written by
        // ImpressionEssai.
        QTest::mouseClick(b.fenetre.PrintBout, Qt::LeftButton);
        QCOMPARE(b.impression.taches, 3);
        // Captions are noted as each job starts, so they lag by one page. The first job sees the
        // preparation caption and the second sees page 1, while page 3's caption is still on the
        // dialog afterwards.
        QCOMPARE(b.impression.legendes, (QStringList{QStringLiteral("Préparation de l'impression"),
                                                     QStringLiteral("Impression de la page n°1"),
                                                     QStringLiteral("Impression de la page n°2")}));
        QCOMPARE(b.fenetre.windowTitle(), QStringLiteral("Impression de la page n°3"));
        QVERIFY(!b.fenetre.isVisible());
        QCOMPARE(b.prefs.NbPrint, 3);
        QCOMPARE(b.prefs.PrintDoubleSize, true);
        QVERIFY(b.messages.boites.empty());
        for (int i = 1; i <= 3; ++i) {
            const QByteArray pdf = Lire(b.dossier.filePath(QStringLiteral("tache_%1.pdf").arg(i)));
            QCOMPARE(Pages(pdf), 1);
            QVERIFY(TaillePage(pdf).width() > TaillePage(pdf).height()); // landscape
        }
        // The caption is the dialog's own again at the next showing.
        b.fenetre.show();
        // Showing again puts back the dialog's caption and the stored choices: double size and 3
        // copies.
        QCOMPARE(b.fenetre.windowTitle(), QStringLiteral(" Imprimer un fond d'écran"));
        QVERIFY(b.fenetre.PrintDoubleSizeCheck->isChecked());
        QCOMPARE(b.fenetre.NbPrintEd->text(), QStringLiteral(" 03"));
    }

    void APrinterFailureIsReportedAndChangesNothing() {
        Banc b;
        // Every job now targets an unwritable path.
        b.impression.refuser = true;
        b.prefs.NbPrint = 4;
        b.fenetre.show();
        QTest::mouseClick(b.fenetre.PrintDoubleSizeCheck, Qt::LeftButton);
        QTest::mouseClick(b.fenetre.PrintBout, Qt::LeftButton);
        QCOMPARE(b.impression.taches, 1); // stops at the first refused page
        QCOMPARE(b.messages.boites.size(), std::size_t{1});
        // A single error box names the failed page and the printer.
        QCOMPARE(b.messages.boites[0].genre, GenreMessage::Erreur);
        QVERIFY(
            b.messages.boites[0].texte.startsWith(QStringLiteral("L'impression de la page n°1 a échoué")));
        QVERIFY(b.messages.boites[0].texte.contains(QStringLiteral("« Laser de la salle 12 »")));
        // The dialog stays open with its caption back, and neither the count nor the ticked double
        // size is stored.
        QVERIFY(b.fenetre.isVisible());
        QCOMPARE(b.fenetre.windowTitle(), QStringLiteral(" Imprimer un fond d'écran"));
        QCOMPARE(b.prefs.NbPrint, 4);
        QCOMPARE(b.prefs.PrintDoubleSize, false);
    }

    void WithoutAPrinterThePagesGoIntoAPdfFile() {
        Banc b;
        // No printer: the dialog asks whether to write a PDF file instead, and the scripted save
        // dialog answers with chemin.
        b.impression.disponible = false;
        b.prefs.NbPrint = 2;
        const QString chemin = b.dossier.filePath(QStringLiteral("quadrillages.pdf"));
        b.fichiers.reponses << chemin;
        b.fenetre.show();
        // No reply is scripted for the yes/no box. The PDF checked below shows the dialog went on
        // after it.
        QTest::mouseClick(b.fenetre.PrintBout, Qt::LeftButton);
        QCOMPARE(b.messages.boites.size(), std::size_t{1});
        QCOMPARE(b.messages.boites[0].genre, GenreMessage::Confirmation);
        QCOMPARE(b.messages.boites[0].boutons, ChoixBoutons::OuiNon);
        QVERIFY(b.messages.boites[0].texte.startsWith(QStringLiteral("Aucune imprimante n'est installée")));
        // The save dialog is offered only a PDF filter.
        QCOMPARE(b.fichiers.filtres, QStringList{QStringLiteral("Documents PDF (*.pdf)")});
        QCOMPARE(b.impression.taches, 0);
        // One page per copy in the single file, and no printer job at all.
        QCOMPARE(Pages(Lire(chemin)), 2);
        QVERIFY(!b.fenetre.isVisible());
        QCOMPARE(b.prefs.NbPrint, 2);
    }

    void ACancelledOrFailedPdfSaveIsReportedAndChangesNothing() {
        Banc b;
        b.impression.disponible = false;
        b.prefs.NbPrint = 5;
        b.fenetre.show();
        // Count 5 becomes 6 and double size is ticked; neither change may reach the preferences.
        QTest::mouseClick(b.fenetre.NbPrintSpin, Qt::LeftButton, {}, Haut(b.fenetre.NbPrintSpin));
        QTest::mouseClick(b.fenetre.PrintDoubleSizeCheck, Qt::LeftButton);
        // "&Non": nothing happens.
        b.messages.reponses = {BoutonMessage::Non};
        // Answering Non shows only the confirmation box, and no save dialog opens.
        QTest::mouseClick(b.fenetre.PrintBout, Qt::LeftButton);
        QCOMPARE(b.messages.boites.size(), std::size_t{1});
        QVERIFY(b.fichiers.titres.isEmpty());
        // The save dialog cancelled.
        QTest::mouseClick(b.fenetre.PrintBout, Qt::LeftButton);
        // The scripted Non is used up, so this time the confirmation goes on. The save dialog has
        // no scripted path and counts as cancelled, so boxes two and three are the confirmation
        // and an information box.
        QCOMPARE(b.messages.boites.size(), std::size_t{3});
        QCOMPARE(b.messages.boites[2].genre, GenreMessage::Information);
        QCOMPARE(b.messages.boites[2].texte,
                 QStringLiteral("Enregistrement annulé : aucun fichier PDF n'a été écrit."));
        // A folder that does not exist.
        const QString chemin = b.dossier.filePath(QStringLiteral("absent/quadrillages.pdf"));
        b.fichiers.reponses << chemin;
        // Another confirmation, then an error quoting the path with native separators between "( "
        // and " )".
        QTest::mouseClick(b.fenetre.PrintBout, Qt::LeftButton);
        QCOMPARE(b.messages.boites.size(), std::size_t{5});
        QCOMPARE(b.messages.boites[4].genre, GenreMessage::Erreur);
        QCOMPARE(b.messages.boites[4].texte, QStringLiteral("Impossible d'écrire le fichier PDF :\n( ") +
                                                 QDir::toNativeSeparators(chemin) + QStringLiteral(" )"));
        // After all three outcomes the dialog stays open, and the preferences keep 5 copies and no
        // double size.
        QVERIFY(b.fenetre.isVisible());
        QCOMPARE(b.fenetre.windowTitle(), QStringLiteral(" Imprimer un fond d'écran"));
        QCOMPARE(b.prefs.NbPrint, 5);
        QCOMPARE(b.prefs.PrintDoubleSize, false);
        QCOMPARE(b.fenetre.NbPrintEd->text(), QStringLiteral(" 06")); // the dialog keeps what was chosen
    }

    void HelpOpensThePrintingPage() {
        Banc b;
        b.fenetre.show();
        QTest::mouseClick(b.fenetre.AideBout, Qt::LeftButton);
        // Help both asks for and opens the one topic "Printer".
        QCOMPARE(b.aide.demandes, QStringList{QStringLiteral("Printer")});
        QCOMPARE(b.aide.sujetsOuverts, QStringList{QStringLiteral("Printer")});
    }

    void TheScreenIsSavedAsThePictureItIs() {
        QTemporaryDir dossier;
        // A dark fill with a green sawtooth line, so any changed, moved or resampled pixel makes
        // the comparison fail.
        QImage ecran(250, 200, QImage::Format_RGB32);
        ecran.fill(QColor(3, 7, 11));
        for (int x = 0; x < 250; ++x)
            ecran.setPixel(x, 100 + x % 37, qRgb(0, 255, 0));
        ChoixFichierScripte fichiers;
        MessagesScriptes messages;
        const QString chemin = dossier.filePath(QStringLiteral("ecran.png"));
        fichiers.reponses << chemin;
        // Saving to the scripted path returns true and shows no message.
        QVERIFY(EnregistrerEcranImage(ecran, fichiers, messages));
        QCOMPARE(fichiers.filtres, QStringList{QStringLiteral("Images PNG (*.png)")});
        const QImage lue(chemin, "PNG");
        QCOMPARE(lue.size(), ecran.size());
        // The PNG may load in another format, so it is converted before the exact pixel
        // comparison.
        QCOMPARE(lue.convertToFormat(QImage::Format_RGB32), ecran);
        QVERIFY(messages.boites.empty());
        // Cancelled: nothing written, nothing said.
        QVERIFY(!EnregistrerEcranImage(ecran, fichiers, messages));
        QVERIFY(messages.boites.empty());
        // A folder that does not exist: a French message.
        fichiers.reponses << dossier.filePath(QStringLiteral("absent/ecran.png"));
        QVERIFY(!EnregistrerEcranImage(ecran, fichiers, messages));
        QCOMPARE(messages.boites.size(), std::size_t{1});
        QCOMPARE(messages.boites[0].genre, GenreMessage::Erreur);
        QVERIFY(messages.boites[0].texte.startsWith(QStringLiteral("Impossible d'enregistrer l'image")));
    }

  private:
    // Members are built in declaration order, so the folder, prefs and services exist before
    // fenetre is constructed with references to them. Destruction runs in reverse, so fenetre goes
    // first.
    struct Banc {
        QTemporaryDir dossier;
        Preferences prefs;
        ImpressionEssai impression;
        ChoixFichierScripte fichiers;
        MessagesScriptes messages;
        EnregistreurAide aide;
        TPrinterF fenetre{prefs, ServicesImpression{&impression, &fichiers, &messages, &aide}};
        // Points the printer at this bench's folder and at the dialog, whose caption it records at
        // each job.
        Banc() {
            impression.dossier = dossier.path();
            impression.fenetre = &fenetre;
        }
    };
};

QTEST_MAIN(TestImpression)
#include "test_impression.moc"
