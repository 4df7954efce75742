// The small windows in the whole program: splash and tip of the day at start-up as the settings say,
// the help and file menus' items, the full-screen notice and the screen saved as a picture.

#include "../principal/BancShell.h"

#include "scope/ScopeF.h"
#include "shell/petites/TAboutF.h"
#include "shell/petites/TPEAvertF.h"
#include "shell/petites/TSplashF.h"
#include "shell/petites/TTipF.h"
#include "shell/principal/MainF.h"

#include "engine/EcranOscillo.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace ulka;
using namespace ulka::test;

namespace {

// Writes raw string values into the INI settings file before the program is built, so it reads
// them at start. The QSettings object is destroyed at the end of the function, which writes the
// values to disk.
void Regler(const Dossiers& d, std::initializer_list<std::pair<const char*, const char*>> valeurs) {
    QSettings brut(d.Reglages(), QSettings::IniFormat);
    for (const auto& [cle, valeur] : valeurs)
        brut.setValue(QString::fromLatin1(cle), QString::fromLatin1(valeur));
}

} // namespace

// Each test starts a whole program on fresh temporary folders, through Programme, so no setting
// carries over from one test to the next.
class TestDemarragePetites : public QObject {
    Q_OBJECT
  private slots:
    // With default settings the splash shows at start. The tip timer is started at the first
    // activation, but its ticks open nothing while the splash is still up.
    void TheTipWaitsForTheSplash() {
        Dossiers d;
        Programme p(d);
        QVERIFY(p.app->Demarrer());
        QVERIFY(p.app->SplashF()->isVisible());
        QTRY_VERIFY(!p.app->Ctx().PremiereActivationFlag);
        QVERIFY(p.app->MainF()->TipTime->isActive());
        QCOMPARE(p.app->MainF()->TipTime->interval(), 500);
        // 1100 ms covers two of the timer's 500 ms ticks.
        QTest::qWait(1100); // two ticks while the splash is up: nothing
        QVERIFY(p.modales.isEmpty());
        p.app->SplashF()->StopTimer->start(1); // its 15 s, shortened
        QTRY_COMPARE(p.modales, QStringList{QStringLiteral("TTipF")});
        QVERIFY(p.app->TipF()->isVisible());
        // Once the tip window has opened, the timer is stopped so the tip is shown only once.
        QVERIFY(!p.app->MainF()->TipTime->isActive());
    }

    void WithoutTheSplashTheTipComesHalfASecondAfterTheFirstActivation() {
        Dossiers d;
        // The splash is turned off and the stored index is set to 11, so that the advance on
        // closing can be checked: 11 while the tip is shown, 12 after it closes.
        Regler(d, {{"Tips/SplashFlag", "0"}, {"Tips/TipIndex", "11"}});
        Programme p(d);
        QVERIFY(p.app->Demarrer());
        QVERIFY(!p.app->SplashF()->isVisible());
        QTRY_VERIFY(!p.app->Ctx().PremiereActivationFlag);
        // Right after the first activation no window is up yet; the tip only comes on the timer's
        // next tick.
        QVERIFY(p.modales.isEmpty());
        QTRY_COMPARE(p.modales, QStringList{QStringLiteral("TTipF")});
        QCOMPARE(p.app->Ctx().prefs.TipIndex, 11);
        p.app->TipF()->close();
        QCOMPARE(p.app->Ctx().prefs.TipIndex, 12);
    }

    // Each row gives TipFlag, SesameFlag and SesameAstuceFlag, and whether the timer must run.
    // Across the rows the timer runs only when tips are on and either there is no password or tips
    // are allowed in piloted mode.
    void TheSettingsDecideWhetherTheTipStartsTheTimer_data() {
        QTest::addColumn<QString>("tip");
        QTest::addColumn<QString>("sesame");
        QTest::addColumn<QString>("sesameAstuce");
        QTest::addColumn<bool>("demarre");
        QTest::newRow("free mode") << "1"
                                   << "0"
                                   << "0" << true;
        QTest::newRow("tips off") << "0"
                                  << "0"
                                  << "1" << false;
        QTest::newRow("password, no tips in piloted mode") << "1"
                                                           << "1"
                                                           << "0" << false;
        QTest::newRow("password, tips in piloted mode") << "1"
                                                        << "1"
                                                        << "1" << true;
    }
    void TheSettingsDecideWhetherTheTipStartsTheTimer() {
        QFETCH(QString, tip);
        QFETCH(QString, sesame);
        QFETCH(QString, sesameAstuce);
        QFETCH(bool, demarre);
        Dossiers d;
        {
            QSettings brut(d.Reglages(), QSettings::IniFormat);
            brut.setValue(QStringLiteral("Tips/TipFlag"), tip);
            // The splash is off in every row, so only the three varied keys differ between rows.
            brut.setValue(QStringLiteral("Tips/SplashFlag"), QStringLiteral("0"));
            brut.setValue(QStringLiteral("Sesame/SesameFlag"), sesame);
            brut.setValue(QStringLiteral("Sesame/SesameString"),
                          QStringLiteral("CRAIE")); // a password is set
            brut.setValue(QStringLiteral("Sesame/SesameAstuceFlag"), sesameAstuce);
        }
        Programme p(d);
        QVERIFY(p.app->Demarrer());
        QTRY_VERIFY(!p.app->Ctx().PremiereActivationFlag);
        // The timer state is read once the first activation is over, because that is when the
        // decision is made.
        QCOMPARE(p.app->MainF()->TipTime->isActive(), demarre);
    }

    // Tips and splash are off, so the only modal windows recorded are the ones opened from the
    // help menu.
    void HelpMenuOpensTheTipAndTheAboutWindow() {
        Dossiers d;
        Regler(d, {{"Tips/SplashFlag", "0"}, {"Tips/TipFlag", "0"}});
        Programme p(d);
        QVERIFY(p.app->Demarrer());
        TMainF& m = *p.app->MainF();
        QVERIFY(m.TipMenu->isEnabled());
        QVERIFY(m.ProposMenu->isEnabled());
        m.TipMenu->trigger();
        QCOMPARE(p.modales, QStringList{QStringLiteral("TTipF")});
        p.app->TipF()->close();
        // The oscilloscope's refresh stops while the about window is up, and starts again after it.
        QTest::mouseClick(p.app->ScopeF()->OnBout, Qt::LeftButton);
        QVERIFY(p.app->ScopeF()->Timer()->isActive());
        bool rafraichitPendant = true;
        // This runs inside montrerModal while the about window is shown, so it records the
        // oscilloscope's timer state during the modal and checks that the typing timer is running.
        p.pendantModale = [&](QDialog& f) {
            rafraichitPendant = p.app->ScopeF()->Timer()->isActive();
            QVERIFY(static_cast<TAboutF&>(f).Temps->isActive());
        };
        m.ProposMenu->trigger();
        QCOMPARE(p.modales.last(), QStringLiteral("TAboutF"));
        QVERIFY(!rafraichitPendant);
        // montrerModal returns at once, so by here the about window's modal turn is over and the
        // refresh must be running again.
        QVERIFY(p.app->ScopeF()->Timer()->isActive());
        // Ctrl in the about window opens the thanks window.
        p.pendantModale = {};
        QTest::keyClick(p.app->AboutF(), Qt::Key_Control);
        QCOMPARE(p.modales.last(), QStringLiteral("TFrimoF"));
    }

    void PrintingItemFollowsTheMode() {
        Dossiers d;
        Regler(d, {{"Tips/SplashFlag", "0"}, {"Tips/TipFlag", "0"}});
        Programme p(d);
        QVERIFY(p.app->Demarrer());
        TMainF& m = *p.app->MainF();
        QTRY_VERIFY(!p.app->Ctx().PremiereActivationFlag);
        QVERIFY(m.PrinterMenu->isEnabled());
        m.PrinterMenu->trigger();
        QCOMPARE(p.modales, QStringList{QStringLiteral("TPrinterF")});
        // AfficheMode has to be called after ModeCourant changes, since the menu item is only
        // updated there.
        p.app->Ctx().ModeCourant = ModePilote;
        m.AfficheMode();
        QVERIFY(!m.PrinterMenu->isEnabled());
        p.app->Ctx().ModeCourant = ModeLibre;
        m.AfficheMode();
        QVERIFY(m.PrinterMenu->isEnabled());
    }

    void TheNoticeFollowsFullScreenUntilItsBoxIsTicked() {
        Dossiers d;
        Regler(d, {{"Tips/SplashFlag", "0"}, {"Tips/TipFlag", "0"}});
        Programme p(d);
        QVERIFY(p.app->Demarrer());
        TMainF& m = *p.app->MainF();
        // The first switch to full screen shows the notice as a modal window.
        QTest::mouseClick(m.PEBout, Qt::LeftButton);
        QCOMPARE(p.modales, QStringList{QStringLiteral("TPEAvertF")});
        TPEAvertF& avis = *p.app->PEAvertF();
        // Clicks near the left edge, on the box itself, to tick it.
        QTest::mouseClick(avis.AvertoCheck, Qt::LeftButton, {}, QPoint(6, avis.AvertoCheck->height() / 2));
        QTest::mouseClick(avis.OkBout, Qt::LeftButton);
        QVERIFY(!p.app->Ctx().prefs.PEAvertoFlag);
        QTest::keyClick(p.app->ScopeF(), Qt::Key_Escape); // back from full screen
        QTest::mouseClick(m.PEBout, Qt::LeftButton);
        // With the flag cleared, the second switch to full screen opens no new window, so the list
        // still holds only the first notice.
        QCOMPARE(p.modales.size(), 1);
        QTest::keyClick(p.app->ScopeF(), Qt::Key_Escape);
    }

    void TheScreenIsSavedAsAPictureFromTheFileMenu() {
        Dossiers d;
        Regler(d, {{"Tips/SplashFlag", "0"}, {"Tips/TipFlag", "0"}});
        Programme p(d);
        QVERIFY(p.app->Demarrer());
        TMainF& m = *p.app->MainF();
        QCOMPARE(m.EcranImageMenu->text(), QStringLiteral("Enregistrer l'écran en image..."));
        QVERIFY(m.EcranImageMenu->isEnabled());
        // A trace on the screen: the generator on channel A, the oscilloscope on.
        m.VoieACombo->setCurrentIndex(1);
        QTest::mouseClick(p.app->ScopeF()->OnBout, Qt::LeftButton);
        p.app->ScopeF()->Rafraichir();
        // copy() detaches the picture, so later refreshes of the screen cannot change the
        // reference.
        const QImage ecran = p.app->ScopeF()->Ecrans().BitmapEcran().copy();
        const QString chemin = d.dossier.filePath(QStringLiteral("ecran.png"));
        // The scripted file chooser answers the next save question with this path.
        p.fichiers.reponses << chemin;
        QTest::mouseClick(p.app->ScopeF()->OnBout, Qt::LeftButton); // off: the picture stays as it was
        m.EcranImageMenu->trigger();
        const QImage lue(chemin, "PNG");
        QCOMPARE(lue.size(), ecran.size());
        // Both images are converted to RGB32 because the PNG may be loaded in a different format
        // from the screen bitmap.
        QCOMPARE(lue.convertToFormat(QImage::Format_RGB32), ecran.convertToFormat(QImage::Format_RGB32));
        // The exercise restriction on copying covers the picture too.
        Restrictions droits;
        droits.VEdition = false;
        m.AppliquerRestrictions(droits);
        QVERIFY(!m.EcranImageMenu->isEnabled());
    }

    void TheWindowIconIsOursAtEverySize() {
        Dossiers d;
        Programme p(d);
        QVERIFY(p.app->Demarrer());
        const QList<QSize> tailles = QGuiApplication::windowIcon().availableSizes();
        // Each listed size must be present in the application icon, and none may be scaled from
        // another.
        for (int t : {16, 22, 24, 32, 48, 64, 128, 256})
            QVERIFY(tailles.contains(QSize(t, t)));
        QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("ulka"));
    }
};

// QTEST_MAIN builds the application object and runs every private slot as a test. The .moc include
// is needed because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestDemarragePetites)
#include "test_demarrage_petites.moc"
