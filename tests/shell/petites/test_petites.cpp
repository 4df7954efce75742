// The small windows: the text reader, tip browsing and its settings, the about window's typing cycle,
// the thanks window, the full-screen notice and the splash.

#include "controls/Images.h"
#include "shell/petites/LignesTexte.h"
#include "shell/petites/TAboutF.h"
#include "shell/petites/TFrimoF.h"
#include "shell/petites/TPEAvertF.h"
#include "shell/petites/TSplashF.h"
#include "shell/petites/TTipF.h"
#include "shell/reglages/Preferences.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace ulka;

namespace {

// Builds the text NumeroLab must show for tip n, counted from 1, so stored index 6 is "Astuce n° 7
// sur 50".
QString Numero(int n) {
    return QStringLiteral("Astuce n° %1 sur 50").arg(n);
}

} // namespace

class TestPetites : public QObject {
    Q_OBJECT
  private slots:
    void LinesStopAtFinOrAtTheEndOfTheData() {
        // Both CRLF and LF line ends are split, and reading stops at the first line that is
        // exactly "FIN".
        QCOMPARE(LireLignes("un\r\ndeux\r\nFIN\r\ntrois\r\n"), (QStringList{"un", "deux"}));
        QCOMPARE(LireLignes("é\nà la ligne\nFIN\n"),
                 (QStringList{QStringLiteral("é"), QStringLiteral("à la ligne")}));
        // Without its end line the text stops at the end of its data, a last line without line end included.
        QCOMPARE(LireLignes("un\r\n\r\nderni"), (QStringList{"un", "", "derni"}));
        // "FINAL" only starts with FIN, so it is kept; just a whole line equal to FIN ends the
        // text.
        QCOMPARE(LireLignes("FINAL\nFIN"), QStringList{"FINAL"});
        QVERIFY(LireLignes("").isEmpty());
        // A resource name that does not exist gives an empty list rather than an error.
        QVERIFY(TexteRessource(QStringLiteral("absent")).isEmpty());
    }

    // Every one of the 50 tips must be non-empty, at most 246 characters long and free of
    // "Windows". Laid out with word wrap at the label's width, inside a bounding height of 1000,
    // it must fit the label's height.
    void TheFiftyTipsFitTheirLabel() {
        const QStringList astuces = TexteRessource(QStringLiteral("astuces"));
        QCOMPARE(astuces.size(), 50);
        Preferences prefs;
        TTipF f(prefs, 0xEBFFFF);
        const QFontMetrics fm(f.TipLab->font());
        for (const QString& a : astuces) {
            QVERIFY2(!a.trimmed().isEmpty() && a.size() <= 246, qPrintable(a));
            QVERIFY2(!a.contains(QStringLiteral("Windows")), qPrintable(a));
            const QRect place = fm.boundingRect(QRect(0, 0, f.TipLab->width(), 1000), Qt::TextWordWrap, a);
            QVERIFY2(place.height() <= f.TipLab->height(), qPrintable(a));
        }
    }

    // Index 49 shows "50 sur 50". Next wraps it to 0, and Previous from 0 wraps back to 49. Every
    // move is written to prefs.TipIndex at once.
    void BrowsingWrapsAtBothEnds() {
        Preferences prefs;
        prefs.TipIndex = 49;
        TTipF f(prefs, 0xEBFFFF);
        f.show();
        const QStringList astuces = f.Astuces();
        QCOMPARE(f.NumeroLab->text(), Numero(50));
        QCOMPARE(f.TipLab->text(), astuces.at(49));
        QTest::mouseClick(f.Nextbout, Qt::LeftButton);
        QCOMPARE(prefs.TipIndex, 0);
        QCOMPARE(f.NumeroLab->text(), Numero(1));
        QCOMPARE(f.TipLab->text(), astuces.at(0));
        QTest::mouseClick(f.PredBout, Qt::LeftButton);
        QCOMPARE(f.NumeroLab->text(), Numero(50));
        QTest::mouseClick(f.PredBout, Qt::LeftButton);
        QCOMPARE(prefs.TipIndex, 48);
        QCOMPARE(f.TipLab->text(), astuces.at(48));
        // Return triggers the default button, so this moves from 48 to 49, shown as 50.
        QTest::keyClick(&f, Qt::Key_Return); // "Astuce &suivante" is the default button
        QCOMPARE(f.NumeroLab->text(), Numero(50));
    }

    // Closing stores the index of the tip after the one shown, and leaves TipFlag as the box shows
    // it. It also empties the tip list, which is loaded again on the next show.
    void ClosingMovesOnToTheNextTip() {
        Preferences prefs;
        prefs.TipIndex = 6;
        prefs.TipFlag = true;
        TTipF f(prefs, 0xEBFFFF);
        f.show();
        QCOMPARE(f.NumeroLab->text(), Numero(7));
        QVERIFY(f.TipCroix->isChecked());
        QTest::mouseClick(f.CloseBout, Qt::LeftButton);
        QVERIFY(!f.isVisible());
        QCOMPARE(prefs.TipIndex, 7);
        QVERIFY(prefs.TipFlag);
        QVERIFY(f.Astuces().isEmpty());
        // Escape closes too, and the last tip wraps to the first.
        prefs.TipIndex = 49;
        f.show();
        QTest::keyClick(&f, Qt::Key_Escape);
        QVERIFY(!f.isVisible());
        QCOMPARE(prefs.TipIndex, 0);
    }

    void UntickingTheBoxStopsTipsAtStartUp() {
        Preferences prefs;
        prefs.TipIndex = 20;
        TTipF f(prefs, 0xEBFFFF);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        // Grabs the box before and after unticking, to check that only the bulb area at its top
        // left changes while the text area stays the same.
        const QImage allumee = f.tipBox->grab().toImage();
        QTest::mouseClick(f.TipCroix, Qt::LeftButton, {}, QPoint(6, f.TipCroix->height() / 2));
        QVERIFY(!f.TipCroix->isChecked());
        const QImage eteinte = f.tipBox->grab().toImage();
        QVERIFY(allumee.copy(4, 4, 19, 17) != eteinte.copy(4, 4, 19, 17)); // the bulb follows the box
        QCOMPARE(allumee.copy(30, 40, 200, 50), eteinte.copy(30, 40, 200, 50));
        QTest::mouseClick(f.CloseBout, Qt::LeftButton);
        // The box state is written to TipFlag when the window closes, together with the index
        // advanced by one, 20 to 21.
        QVERIFY(!prefs.TipFlag);
        QCOMPARE(prefs.TipIndex, 21);
        f.show();
        // On the next show the box takes its state from the stored flag again.
        QVERIFY(!f.TipCroix->isChecked());
    }

    // An index of 50 or more, or a negative one, is treated as 0: tip number 1 is shown, and
    // closing then stores 1. For example, 73 shows tip 1 and leaves 1.
    void AStoredIndexOutsideTheTipsShowsTheFirst() {
        for (int indice : {50, 73, -5}) {
            Preferences prefs;
            prefs.TipIndex = indice;
            TTipF f(prefs, 0xEBFFFF);
            f.show();
            QCOMPARE(f.NumeroLab->text(), Numero(1));
            f.close();
            QCOMPARE(prefs.TipIndex, 1);
        }
    }

    // The about text has 57 lines of at most 46 characters each, ending with the "CLS   " line and
    // a three-space line. The version placeholder must have been replaced in exactly one "Version
    // " line.
    void AboutTextIsTheProgramsOwn() {
        TAboutF f;
        f.show();
        const QStringList lignes = f.Lignes();
        QCOMPARE(lignes.size(), 57);
        for (const QString& l : lignes)
            QVERIFY2(l.size() <= 46, qPrintable(l));
        QCOMPARE(lignes.at(55), QStringLiteral("CLS   "));
        QCOMPARE(lignes.at(56), QStringLiteral("   "));
        const qsizetype description =
            lignes.indexOf(QStringLiteral("   Oscilloscope Virtuel Assisté par Ordinateur"));
        QVERIFY(description > 0);
        QVERIFY(lignes.at(description + 1).contains(QStringLiteral("Linux")));
        QVERIFY(lignes.filter(QStringLiteral("Windows")).isEmpty());
        QCOMPARE(lignes.filter(QStringLiteral("Version ")).size(), 1);
        QVERIFY(lignes.filter(QStringLiteral("%VERSION%")).isEmpty());
    }

    // Measures the widest line from index 1 on, in 11-pixel Courier New. The gap left of it
    // (margin minus the 16-pixel border) and the gap right of it (W minus 16, minus margin and
    // width) must both be non-negative and differ by at most one pixel.
    void AboutMarginCentresTheWidestLine() {
        TAboutF f;
        f.show();
        int plusLarge = 0;
        QFont police(QStringLiteral("Courier New"));
        police.setStyleHint(QFont::TypeWriter);
        police.setPixelSize(11);
        const QFontMetrics mesure(police);
        for (int i = 1; i < f.Lignes().size(); ++i)
            plusLarge = std::max(plusLarge, mesure.horizontalAdvance(f.Lignes().at(i)));
        const int gauche = f.MargeGauche() - 16, droite = (TAboutF::W - 16) - (f.MargeGauche() + plusLarge);
        QVERIFY2(gauche >= 0 && droite >= 0 && qAbs(gauche - droite) <= 1,
                 qPrintable(QStringLiteral("%1 %2").arg(gauche).arg(droite)));
    }

    void AboutTypesScrollsPausesOnClsAndStartsOver() {
        TAboutF f;
        f.show();
        QVERIFY(f.Temps->isActive());
        QCOMPARE(f.Temps->interval(), 15);
        QCOMPARE(f.LigneTapee(), 0);
        QCOMPARE(f.NbTapes(), 1);
        const int derniere = static_cast<int>(f.Lignes().size()) - 1;
        const int hauteur = f.HauteurLigne();
        int premiere = 0, ticks = 0;
        // Type until "CLS" stands on the second-to-last line.
        while (!(f.LigneTapee() == derniere - 1 && f.NbTapes() == 3)) {
            f.TempsTimer();
            ++ticks;
            QVERIFY(ticks < 5000);
            // The screen scrolls one line at a time and never shows a line below its bottom.
            QVERIFY(f.PremiereLigne() == premiere || f.PremiereLigne() == premiere + 1);
            premiere = f.PremiereLigne();
            // The bottom of the line being typed, plus the 16-pixel top border, must stay within H
            // less the 16-pixel bottom border; scrolling is what keeps it there.
            QVERIFY((f.LigneTapee() - f.PremiereLigne() + 1) * hauteur + 16 <= TAboutF::H - 16);
        }
        QVERIFY(premiere > 0);
        QCOMPARE(f.Lignes().at(f.LigneTapee()).left(f.NbTapes()), QStringLiteral("CLS"));
        // 99 ticks of waiting, then the typing goes on.
        for (int i = 1; i < TAboutF::PauseCLS; ++i) {
            f.TempsTimer();
            QCOMPARE(f.NbTapes(), 3);
            QCOMPARE(f.CompteurPause(), i);
        }
        // The tick after the last paused one types the fourth character and resets the pause
        // counter.
        f.TempsTimer();
        QCOMPARE(f.NbTapes(), 4);
        QCOMPARE(f.CompteurPause(), 0);
        // The rest of both last lines, then an empty screen.
        while (f.LigneTapee() != 0) {
            f.TempsTimer();
            QVERIFY(++ticks < 6000);
        }
        QCOMPARE(f.PremiereLigne(), 0);
        QCOMPARE(f.NbTapes(), 1);
        const QImage vide = f.Image();
        QCOMPARE(vide.size(), QSize(TAboutF::W, TAboutF::H));
        // Only the first character and the cursor differ from the bare background, at the top left.
        int differents = 0;
        for (int y = 0; y < vide.height(); ++y)
            for (int x = 0; x < vide.width(); ++x)
                if (vide.pixel(x, y) != f.Fond().pixel(x, y)) {
                    ++differents;
                    // Any changed pixel must lie within the first text line's band and right of
                    // the left margin, where the first character and the cursor are drawn.
                    QVERIFY(y < 16 + hauteur && x >= f.MargeGauche());
                }
        QVERIFY(differents > 0);
    }

    void AboutBackgroundIsALittleScreen() {
        TAboutF f;
        const QImage& fond = f.Fond();
        const QRgb teal = qRgb(0, 0x80, 0x80), gris = qRgb(0x80, 0x80, 0x80);
        QCOMPARE(fond.pixel(20, 20), teal);                           // inside the screen, off the grid
        // The first vertical grid line lies one tenth of W minus 31 to the right of x = 15.
        QCOMPARE(fond.pixel(15 + (TAboutF::W - 31) / 10, 40), gris);  // first vertical grid line
        QCOMPARE(fond.pixel(2, TAboutF::H / 2), qRgb(255, 255, 255)); // the white ring
        QCOMPARE(fond.pixel(15, 100), qRgb(0, 0, 0));                 // the screen's outline
        QCOMPARE(fond.pixel(10, 40), gris);                           // the shadow triangle, top left
    }

    // Ctrl calls OuvrirRemerciements and leaves the window open with its timer running. Any other
    // key closes it, stops the timer and releases the lines. A click on the picture also closes
    // it.
    void AboutKeysAndClicks() {
        TAboutF f;
        int merci = 0;
        f.OuvrirRemerciements = [&merci] { ++merci; };
        f.show();
        QTest::keyClick(&f, Qt::Key_Control);
        QCOMPARE(merci, 1);
        QVERIFY(f.isVisible());
        QVERIFY(f.Temps->isActive());
        QTest::keyClick(&f, Qt::Key_A);
        QVERIFY(!f.isVisible());
        QVERIFY(!f.Temps->isActive());
        QVERIFY(f.Lignes().isEmpty());
        f.show();
        QTest::mouseClick(f.Affiche, Qt::LeftButton, {}, QPoint(100, 100));
        QVERIFY(!f.isVisible());
    }

    // The thanks picture is 105 by 95 and is released when the window closes. A click on the text
    // or any key closes the window.
    void ThanksWindowClosesOnAnyKeyOrClick() {
        TFrimoF f;
        f.show();
        QCOMPARE(f.Image().size(), QSize(105, 95));
        QVERIFY(f.Label1->text().startsWith(QStringLiteral("Je tiens à remercier Frimousse")));
        QTest::mouseClick(f.Label1, Qt::LeftButton);
        QVERIFY(!f.isVisible());
        QVERIFY(f.Image().isNull());
        f.show();
        QTest::keyClick(&f, Qt::Key_Space);
        QVERIFY(!f.isVisible());
    }

    // Pressing OK without ticking leaves PEAvertoFlag set; pressing it with the box ticked clears
    // it.
    void TickingTheNoticeBoxSilencesLaterSwitches() {
        Preferences prefs;
        TPEAvertF f(prefs);
        f.show();
        QVERIFY(!f.AvertoCheck->isChecked());
        QTest::mouseClick(f.OkBout, Qt::LeftButton);
        QVERIFY(prefs.PEAvertoFlag);
        f.show();
        QTest::mouseClick(f.AvertoCheck, Qt::LeftButton, {}, QPoint(6, f.AvertoCheck->height() / 2));
        QTest::mouseClick(f.OkBout, Qt::LeftButton);
        QVERIFY(!f.isVisible());
        QVERIFY(!prefs.PEAvertoFlag);
        f.show(); // the box starts cleared every time
        QVERIFY(!f.AvertoCheck->isChecked());
    }

    // The splash is 366 by 228, and its single-shot 15000 ms timer starts only when it is shown.
    // LOGO is drawn 10 pixels inside the zone's top left and TAMRICK 10 pixels inside its bottom
    // right, both made transparent against the button face colour. That is why the pixel just past
    // TAMRICK's corner is plain face colour.
    void SplashShowsBothLogosAndClosesAfterFifteenSeconds() {
        TSplashF f(QStringLiteral(" UlkaOscillo : banc de mesure"));
        QCOMPARE(f.size(), QSize(366, 228));
        QVERIFY(!f.StopTimer->isActive());
        f.show();
        QVERIFY(f.StopTimer->isActive());
        QVERIFY(f.StopTimer->isSingleShot());
        QCOMPARE(f.StopTimer->interval(), 15000);
        QTest::mouseClick(&f, Qt::LeftButton, {}, QPoint(100, 100));
        QVERIFY(f.isVisible()); // a click does not close it
        const QColor face = f.palette().color(QPalette::Button);
        const QImage logo = ImageTransparente(QStringLiteral("LOGO"), face).toImage();
        const QImage tamrick = ImageTransparente(QStringLiteral("TAMRICK"), face).toImage();
        const int zx = TSplashF::ZoneX, zy = TSplashF::ZoneY;
        QCOMPARE(f.Image().pixel(zx + 10 + 30, zy + 10 + 40), logo.pixel(30, 40));
        const QPoint coin(zx + TSplashF::ZoneW - 10 - tamrick.width(),
                          zy + TSplashF::ZoneH - 10 - tamrick.height());
        QCOMPARE(f.Image().pixel(coin + QPoint(20, 25)), tamrick.pixel(20, 25));
        QCOMPARE(f.Image().pixel(coin + QPoint(tamrick.width() + 2, tamrick.height() + 2)), face.rgb());
        // When the timer fires, the splash closes and the timer is left inactive.
        f.StopTimer->start(1); // the 15 s, shortened
        QTRY_VERIFY(!f.isVisible());
        QVERIFY(!f.StopTimer->isActive());
    }
};

// As with the other test file, QTEST_MAIN runs every private slot, and the .moc include is needed
// for the Q_OBJECT class declared here.
QTEST_MAIN(TestPetites)
#include "test_petites.moc"
