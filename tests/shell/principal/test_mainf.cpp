// The main window as the bench's switchboard, driven through its lists, menus and buttons.

#include "BancShell.h"

#include "controls/BarF.h"
#include "instruments/gbf/GBF.h"
#include "instruments/phase/PhaseF.h"
#include "scope/EcranScope.h"
#include "scope/ScopeF.h"
#include "shell/aide/TAideF.h"
#include "shell/principal/MainF.h"
#include "shell/utilitaires/Constantes.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QSet>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QToolButton>

using namespace ulka;
using namespace ulka::test;

namespace {

// A stand-in accessory window that counts its showings and closings.
class Accessoire : public QWidget {
  public:
    // Counters of the show and close events received, read by the tests to check that a window was
    // not shown or closed again.
    int montre = 0, ferme = 0;

  protected:
    // Counts every show event, including a show of a window that was hidden.
    void showEvent(QShowEvent*) override { ++montre; }
    // The close event is not ignored, so each close is accepted.
    void closeEvent(QCloseEvent*) override { ++ferme; }
};

// Starts a whole program, then hands the main window three counting windows in place of its
// battery, dynamo and board windows.
struct BancPrincipal {
    Dossiers d;
    Programme p{d};
    Accessoire piles, dynamo, plaque;
    BancPrincipal() {
        p.app->Demarrer();
        TMainF& m = *p.app->MainF();
        m.fenetres.piles = &piles;
        m.fenetres.dynamo = &dynamo;
        m.fenetres.plaque = &plaque;
    }
    TMainF& m() { return *p.app->MainF(); }
    Connexions& cx() { return p.app->Ctx().banc.Connexion; }
    // Chooses an item of a list with the keyboard, as a pupil would.
    void Choisir(QComboBox* liste, int index) {
        liste->setFocus();
        const int pas = index - liste->currentIndex(); // the handler may refuse the choice: no retry
        for (int i = 0; i < std::abs(pas); ++i)
            QTest::keyClick(liste, pas > 0 ? Qt::Key_Down : Qt::Key_Up);
    }
};

} // namespace

class TestMainF : public QObject {
    Q_OBJECT
  private slots:
    // Texts are compared exactly, leading spaces included. The last item of list B starts with a
    // space that list A's lacks.
    void ListsHoldTheirExactTexts() {
        BancPrincipal b;
        QCOMPARE(b.m().VoieACombo->itemText(4), QStringLiteral("Génératrice de bicyclette"));
        QCOMPARE(b.m().VoieBCombo->itemText(4), QStringLiteral(" Génératrice de bicyclette"));
        QCOMPARE(b.m().VoieACombo->itemText(0), QStringLiteral(" Rien ( Vide )"));
        QCOMPARE(b.m().PlaqueCombo->itemText(0), QStringLiteral(" Pas de montage utilisé "));
        QCOMPARE(b.m().VoieBCombo->toolTip(), QStringLiteral("  Connecter un accessoire à la voie B"));
    }

    // With the batteries on A, choosing them on B is refused. Both lists and both menus still show
    // them on A only.
    void TheSingleBatteryGroupStaysOnItsChannel() {
        BancPrincipal b;
        b.Choisir(b.m().VoieACombo, SourcePiles);
        QCOMPARE(b.cx().PilesVoie, 1);
        QVERIFY(b.piles.isVisible());
        b.Choisir(b.m().VoieBCombo, SourcePiles);
        QCOMPARE(b.m().VoieBCombo->currentIndex(), static_cast<int>(SourceRien));
        QCOMPARE(b.cx().SourceB, static_cast<int>(SourceRien));
        QCOMPARE(b.cx().PilesVoie, 1);
        QVERIFY(b.piles.isVisible());
        QVERIFY(b.m().VoieB_NoneMenu->isChecked());
        QVERIFY(b.m().VoieA_PileMenu->isChecked());
    }

    // The dynamo can go on A while the batteries are on B, since each single device takes a
    // different channel.
    void DynamoOnAWhileBatteriesAreOnB() {
        BancPrincipal b;
        b.m().VoieB_PileMenu->trigger();
        QCOMPARE(b.cx().PilesVoie, 2);
        b.m().VoieA_DynaMenu->trigger();
        QCOMPARE(b.cx().DynamoVoie, 1);
        QVERIFY(b.dynamo.isVisible());
        QVERIFY(b.piles.isVisible());
        QCOMPARE(b.m().VoieACombo->currentIndex(), static_cast<int>(SourceDynamo));
        QVERIFY(b.m().VoieA_DynaMenu->isChecked());
        QVERIFY(!b.m().VoieA_NoneMenu->isChecked());
    }

    void MontageDisconnectsBothChannelsAndAnAccessoryEndsIt() {
        BancPrincipal b;
        b.Choisir(b.m().VoieACombo, SourceGBF);
        b.Choisir(b.m().VoieBCombo, SourcePiles);
        QVERIFY(b.p.app->GbfA()->isVisible());
        b.Choisir(b.m().PlaqueCombo, MontageSimple);
        // Choosing a montage takes both sources off, hides their windows and clears A's wave.
        QCOMPARE(b.cx().SourceA, static_cast<int>(SourceRien));
        QCOMPARE(b.cx().SourceB, static_cast<int>(SourceRien));
        QVERIFY(!b.p.app->GbfA()->isVisible());
        QVERIFY(!b.piles.isVisible());
        QVERIFY(b.plaque.isVisible());
        QVERIFY(b.cx().SimpleAlternance);
        QVERIFY(b.m().Montage2Menu->isChecked());
        QCOMPARE(b.p.app->Ctx().banc.Etat.TypeWaveA, static_cast<int>(WaveAucune));

        // Half-wave to full-wave while the board is shown: it stays, only the montage changes.
        const int montre = b.plaque.montre;
        // Going from half-wave to full-wave while the board is shown does not show it again, so
        // its show count stays the same.
        b.m().Montage3Menu->trigger();
        QVERIFY(b.plaque.isVisible());
        QCOMPARE(b.plaque.montre, montre);
        QVERIFY(!b.cx().SimpleAlternance);
        QVERIFY(b.m().Montage3Menu->isChecked());

        // Connecting a generator on B ends the montage, and the list and menu go back to "none".
        b.Choisir(b.m().VoieBCombo, SourceGBF);
        QVERIFY(!b.plaque.isVisible());
        QCOMPARE(b.m().PlaqueCombo->currentIndex(), static_cast<int>(MontageAucun));
        QVERIFY(b.m().Montage1Menu->isChecked());
        QVERIFY(b.p.app->GbfB()->isVisible());
    }

    // Choosing the accessory a channel already holds neither shows nor closes its window again.
    void TheSameAccessoryAgainChangesNothing() {
        BancPrincipal b;
        b.m().VoieA_PileMenu->trigger();
        const int montre = b.piles.montre, ferme = b.piles.ferme;
        b.m().VoieA_PileMenu->trigger();
        QCOMPARE(b.piles.montre, montre);
        QCOMPARE(b.piles.ferme, ferme);
        QVERIFY(b.m().VoieA_PileMenu->isChecked());
        QCOMPARE(b.cx().PilesVoie, 1);
    }

    void NothingOnAChannelGivesZeroVolt() {
        BancPrincipal b;
        // The generator's amplitude is set before connecting, so the copy to channel A can be
        // seen.
        b.p.app->Ctx().banc.GbfA.Um = 4000000;
        b.Choisir(b.m().VoieACombo, SourceGBF);
        QCOMPARE(b.p.app->Ctx().banc.Etat.UmA, 4000000);
        // Taking the generator off leaves the channel at 0 V with no wave.
        b.m().VoieA_NoneMenu->trigger();
        QCOMPARE(b.p.app->Ctx().banc.Etat.UmA, 0);
        QCOMPARE(b.p.app->Ctx().banc.Etat.TypeWaveA, static_cast<int>(WaveAucune));
        QVERIFY(!b.p.app->GbfA()->isVisible());
    }

    void PilotedModeCaptionAndHiddenEditorButtons() {
        BancPrincipal b;
        b.p.app->Ctx().ModeCourant = ModePilote;
        // Only the session file's name, without its folder, appears in the caption.
        b.p.app->Ctx().seance.FichierSeance = QStringLiteral("/ecole/ulka/Seances/optique.sea");
        // Applies the current mode to the window: caption, editor buttons and the mode menu item.
        b.m().AfficheMode();
        QCOMPARE(b.m().windowTitle(), TitrePrincipal() + QStringLiteral(" - Mode piloté -  optique.sea"));
        QVERIFY(b.m().BuildBout->isHidden());
        QVERIFY(b.m().SeanceBout->isHidden());
        QVERIFY(b.m().CompactBout->isHidden());
        QVERIFY(b.m().ToolBevel->isHidden());
        QCOMPARE(b.m().ModeMenu->text(), QStringLiteral("&Passer en mode libre"));
        QVERIFY(b.m().ModeMenu->isEnabled());
        // Back to free mode (no password): every control is allowed again.
        b.p.app->Ctx().banc.Droits.VgbfAll = false;
        b.m().ModeMenu->trigger();
        QCOMPARE(b.p.app->Ctx().ModeCourant, static_cast<std::uint8_t>(ModeLibre));
        QCOMPARE(b.m().windowTitle(), TitrePrincipal() + QStringLiteral(" - Mode libre"));
        QVERIFY(!b.m().BuildBout->isHidden());
        QVERIFY(b.p.app->Ctx().banc.Droits.VgbfAll);
    }

    void CopyItemsFollowTheWindowsShown() {
        BancPrincipal b;
        // Emitting `aboutToShow` runs the menu's refresh without opening the menu.
        emit b.m().WCopyMenu->aboutToShow();
        QVERIFY(b.m().ScopeCopyMenu->isEnabled());
        QVERIFY(!b.m().GbfACopyMenu->isEnabled());
        QVERIFY(!b.m().PileCopyMenu->isEnabled());
        QVERIFY(!b.m().MultiCopyMenu->isEnabled()); // no voltmeter window
        b.Choisir(b.m().VoieACombo, SourceGBF);
        emit b.m().WCopyMenu->aboutToShow();
        QVERIFY(b.m().GbfACopyMenu->isEnabled());
        b.m().GbfACopyMenu->trigger();
        // Copying the generator's window puts an image of its size on the clipboard.
        QCOMPARE(QGuiApplication::clipboard()->image().size(), b.p.app->GbfA()->size());

        QTest::mouseClick(b.m().CopieBout, Qt::LeftButton);
        // The tool bar's copy button puts a 250 x 200 image on the clipboard.
        QCOMPARE(QGuiApplication::clipboard()->image().size(), QSize(250, 200));
        emit b.m().EditionMenu->aboutToShow();
        // The clear item is enabled after a copy and disabled once it has been used.
        QVERIFY(b.m().clearMenu->isEnabled());
        b.m().clearMenu->trigger();
        emit b.m().EditionMenu->aboutToShow();
        QVERIFY(!b.m().clearMenu->isEnabled());
    }

    void VoltmeterTogglesBetweenHiddenAndChannelA() {
        BancPrincipal b;
        Accessoire multi;
        b.m().fenetres.multi = &multi;
        // Starting from state 2, one click hides the voltmeter (0) and the next shows it on
        // channel A (1).
        b.cx().EtatVoltmetre = 2;
        QTest::mouseClick(b.m().MultiBout, Qt::LeftButton);
        QCOMPARE(b.cx().EtatVoltmetre, 0);
        QVERIFY(!multi.isVisible());
        QVERIFY(!b.m().VoltmetreMenu->isChecked());
        QVERIFY(!b.m().MultiBout->isChecked());
        QTest::mouseClick(b.m().MultiBout, Qt::LeftButton);
        QCOMPARE(b.cx().EtatVoltmetre, 1);
        QVERIFY(multi.isVisible());
        QVERIFY(b.m().VoltmetreMenu->isChecked());
        QVERIFY(b.m().MultiBout->isChecked());
        // `multi` is destroyed before `b`, so the main window must not keep its address.
        b.m().fenetres.multi = nullptr;
    }

    void LayoutIsRememberedAndRestored() {
        BancPrincipal b;
        b.Choisir(b.m().VoieACombo, SourceGBF);
        b.Choisir(b.m().VoieBCombo, SourceDynamo);
        b.p.app->ScopeF()->move(30, 120);
        b.p.app->GbfA()->move(5, 500);
        // Saves the windows' places and the channels' sources into the bench's positions and
        // connections.
        b.m().MemoriseDisposition();
        const PositionsFenetres& pos = b.p.app->Ctx().banc.Positions;
        QCOMPARE(pos.ScopeX, 30);
        QCOMPARE(pos.GbfAY, 500);
        QCOMPARE(b.cx().SauveVoieB, static_cast<int>(SourceDynamo));
        b.m().VoieA_NoneMenu->trigger();
        b.m().VoieB_NoneMenu->trigger();
        b.p.app->ScopeF()->move(300, 300);
        // Restoring brings back the scope's place, the generator on A and the dynamo on B after
        // both channels had been cleared.
        b.m().RestaureDisposition();
        QCOMPARE(b.p.app->ScopeF()->pos(), QPoint(30, 120));
        QVERIFY(b.p.app->GbfA()->isVisible());
        QCOMPARE(b.cx().DynamoVoie, 2);
        QVERIFY(b.dynamo.isVisible());
    }

    // Minimising and restoring the main window sends it a show event: the bench must stay as it is.
    void RestoringFromMinimisedKeepsTheBench() {
        BancPrincipal b;
        QVERIFY(QTest::qWaitForWindowExposed(&b.m()));
        // Waits until the first activation is over, so the show events below are no longer the
        // first one.
        QTRY_VERIFY(!b.p.app->Ctx().PremiereActivationFlag);
        b.Choisir(b.m().VoieACombo, SourceGBF);
        b.Choisir(b.m().VoieBCombo, SourceGBF);
        b.p.app->ScopeF()->move(37, 131);
        b.p.app->GbfA()->move(11, 423);
        b.p.app->GbfB()->move(409, 467);
        const auto intact = [&b] {
            QCOMPARE(b.cx().SourceA, static_cast<int>(SourceGBF));
            QCOMPARE(b.cx().SourceB, static_cast<int>(SourceGBF));
            QVERIFY(b.p.app->GbfA()->isVisible());
            QVERIFY(b.p.app->GbfB()->isVisible());
            QCOMPARE(b.m().VoieBCombo->currentIndex(), static_cast<int>(SourceGBF));
            QCOMPARE(b.p.app->ScopeF()->pos(), QPoint(37, 131));
            QCOMPARE(b.p.app->GbfA()->pos(), QPoint(11, 423));
            QCOMPARE(b.p.app->GbfB()->pos(), QPoint(409, 467));
        };
        // A minimise and restore with short waits, then a hide and show. Both must leave the
        // sources, the lists and every window's place as they were.
        b.m().showMinimized();
        QTest::qWait(20);
        b.m().showNormal();
        QTest::qWait(20);
        intact();
        // A restore as the window system delivers it: the window is shown again.
        b.m().hide();
        b.m().show();
        QVERIFY(QTest::qWaitForWindowExposed(&b.m()));
        QTest::qWait(20);
        intact();
    }

    // The drop-down lists show their items whole (the text margins included) in a style that opens
    // them at the closed list's width as in one that widens them, while the closed lists keep their
    // width on the tool bar.
    void DropDownListsShowTheirItemsWhole() {
        // The style in use is saved and set back at the end, so the other tests run in it.
        const QString ancien = QApplication::style()->name();
        for (const char* style : {"Windows", "Fusion"}) {
            QApplication::setStyle(QStyleFactory::create(QString::fromLatin1(style)));
            BancPrincipal b;
            for (QComboBox* liste : {b.m().VoieACombo, b.m().VoieBCombo, b.m().PlaqueCombo}) {
                // Width of the closed list, which must not change after the list has been opened.
                const int fermee = liste->width();
                int texte = 0;
                // Widest item text as drawn in the list's view.
                for (int i = 0; i < liste->count(); ++i)
                    texte =
                        std::max(texte, liste->view()->fontMetrics().horizontalAdvance(liste->itemText(i)));
                // Focus frame margin plus one pixel, on both sides. For example, a margin of 2
                // gives 6 pixels.
                const int marges = 2 * (liste->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1);
                liste->showPopup();
                QVERIFY(liste->view()->isVisible());
                const QString quoi = QStringLiteral("%1, %2 : %3 pour %4")
                                         .arg(QLatin1String(style))
                                         .arg(liste->itemText(liste->count() - 1))
                                         .arg(liste->view()->viewport()->width())
                                         .arg(texte + marges);
                // The opened list's window must hold the widest text, and its viewport must hold
                // that text with its margins.
                QVERIFY2(liste->view()->window()->width() >= texte, qPrintable(quoi));
                QVERIFY2(liste->view()->viewport()->width() >= texte + marges, qPrintable(quoi));
                liste->hidePopup();
                QCOMPARE(liste->width(), fermee);
            }
        }
        QApplication::setStyle(QStyleFactory::create(ancien));
    }

    // Hints show over every window of the program, whichever is active: each window the start-up
    // created is found among the top-level windows, and the help window too.
    void EveryWindowShowsHintsWhenInactive() {
        BancPrincipal b;
        QSet<QString> attendues;
        // Drops the channel tag, so that "TGBF A" and "TGBF B" both expect one class "TGBF". The
        // 28 names give 26 distinct classes.
        for (const QString& nom : b.p.app->OrdreCreation())
            attendues << nom.section(QLatin1Char(' '), 0, 0);
        QVERIFY(attendues.size() >= 24);
        QSet<QString> vues;
        for (const QWidget* f : QApplication::topLevelWidgets()) {
            // Class names carry their namespace, which is removed before comparing with the
            // creation order's names.
            const QString nom =
                QString::fromLatin1(f->metaObject()->className()).remove(QStringLiteral("ulka::"));
            if (!attendues.contains(nom)) continue;
            vues << nom;
            QVERIFY2(f->testAttribute(Qt::WA_AlwaysShowToolTips), qPrintable(nom));
        }
        // Every expected class was found among the top-level windows, and each had the attribute.
        QCOMPARE(vues, attendues);
        const TAideF aide;
        QVERIFY(aide.testAttribute(Qt::WA_AlwaysShowToolTips));
    }

    // The help pages say what the program does: switched off, the scope keeps only its graticule; the
    // fine-adjust bar answers the keyboard.
    void HelpPagesMatchTheProgram() {
        BancPrincipal b;
        TScopeF& scope = *b.p.app->ScopeF();
        // Two clicks on the power button leave the scope off, and its screen then shows only the
        // graticule.
        QTest::mouseClick(scope.OnBout, Qt::LeftButton);
        QTest::mouseClick(scope.OnBout, Qt::LeftButton);
        QVERIFY(!b.p.app->Ctx().banc.Etat.OnFlag);
        QCOMPARE(scope.Ecrans().BitmapEcran(), scope.Ecrans().BitmapGraticule());
        // Reads a help page from the resources, or gives an empty string if it cannot be opened.
        const auto texte = [](const char* page) {
            QFile f(QStringLiteral(":/aide/%1.html").arg(QLatin1String(page)));
            return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
        };
        const QString oscillo = texte("Oscillo");
        QVERIFY(!oscillo.isEmpty());
        QVERIFY(!oscillo.contains(QStringLiteral("figé")));
        QVERIFY(oscillo.contains(QStringLiteral("il ne reste que le quadrillage")));
        const QString potar = texte("POTAR");
        for (const char* touche : {"flèche droite", "flèche gauche", "Page suivante", "Début"})
            QVERIFY2(potar.contains(QString::fromUtf8(touche)), touche);
    }

    void RestrictionGroupsLockTheirControls() {
        BancPrincipal b;
        Restrictions r;
        // Locks the connection and help groups only, so copying stays allowed.
        r.VConnect = false;
        r.VAide = false;
        b.m().AppliquerRestrictions(r);
        QVERIFY(!b.m().VoieACombo->isEnabled());
        QVERIFY(!b.m().ConnexionMenu->isEnabled());
        QVERIFY(!b.m().AideBout->isEnabled());
        QVERIFY(b.m().CopieBout->isEnabled());
        // A click on the locked help button makes no help request.
        QTest::mouseClick(b.m().AideBout, Qt::LeftButton);
        QVERIFY(b.p.aide.demandes.isEmpty());
        // A default `Restrictions` unlocks everything, and help then opens at its contents page.
        b.m().AppliquerRestrictions(Restrictions{});
        QTest::mouseClick(b.m().AideBout, Qt::LeftButton);
        QCOMPARE(b.p.aide.demandes, QStringList{QStringLiteral("Sommaire")});
    }

    void FullScreenFromTheToolBar() {
        BancPrincipal b;
        // With the notice flag set, going full screen records the notice as a modal window.
        b.p.app->Ctx().prefs.PEAvertoFlag = true;
        QTest::mouseClick(b.m().PEBout, Qt::LeftButton);
        // Full screen hides the scope's panel, and Escape shows it again.
        QVERIFY(!b.p.app->ScopeF()->Panneau->isVisible());
        QCOMPARE(b.p.modales, QStringList{QStringLiteral("TPEAvertF")}); // the notice
        QTest::keyClick(b.p.app->ScopeF(), Qt::Key_Escape);
        QVERIFY(b.p.app->ScopeF()->Panneau->isVisible());
    }

    void MainWindowSpansTheScreenTop() {
        BancPrincipal b;
        // Retried, since the window may be placed only after events have been processed. It must
        // sit at (1, 1), with a 30-pixel tool bar and the full available screen width.
        QTRY_COMPARE(b.m().pos(), QPoint(1, 1));
        QCOMPARE(b.m().Outils->height(), 30);
        QCOMPARE(b.m().width(), b.m().screen()->availableGeometry().width());
    }
};

QTEST_MAIN(TestMainF)
#include "test_mainf.moc"
