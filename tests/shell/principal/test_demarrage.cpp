// Start-up and shutdown of the whole program: window order, single instance, settings written at the
// end and read at the next start.

#include "BancShell.h"

#include "controls/SpinFleches.h"
#include "instruments/gbf/GBF.h"
#include "scope/ScopeF.h"
#include "shell/principal/MainF.h"
#include "shell/utilitaires/Constantes.h"

#include <QComboBox>
#include <QFile>
#include <QSettings>
#include <QTest>
#include <QToolButton>

using namespace ulka;
using namespace ulka::test;

// Runs whole programs over temporary folders to check start-up, the refused second instance and
// settings kept from one run to the next.
class TestDemarrage : public QObject {
    Q_OBJECT
  private slots:
    void WindowsComeUpInOrderAndFreeModeIsShown() {
        Dossiers d;
        Programme p(d);
        QVERIFY(p.app->Demarrer());
        // Window classes in creation order. The generators and supplies are listed once per
        // channel, tagged A and B.
        QCOMPARE(p.app->OrdreCreation(),
                 (QStringList{"TMainF", "TSplashF", "TScopeF", "TBarF", "TPhaseF", "TPileF", "TTipF", "TAboutF",
                              "TFrimoF", "TDynamoF", "TPlaqueF", "TOptionF", "TExoF", "TBuildF", "TCouleurF",
                              "TPEAvertF", "TMultiF", "TSeanceF", "TPiloteF", "TCompactF", "TChronoF", "TUniformeF",
                              "TSearchF", "TPrinterF", "TGBF A", "TGBF B", "TAlimF A", "TAlimF B"}));
        TMainF& main = *p.app->MainF();
        QVERIFY(main.isVisible());
        QVERIFY(p.app->ScopeF()->isVisible());
        QVERIFY(!p.app->GbfA()->isVisible());
        // Retried until it matches, since the caption can change once events have been processed.
        QTRY_COMPARE(main.windowTitle(), TitrePrincipal() + QStringLiteral(" - Mode libre"));
        QCOMPARE(p.app->Ctx().ModeCourant, static_cast<std::uint8_t>(ModeLibre));
        QVERIFY(!p.app->Ctx().PremiereActivationFlag);
        // First run: the settings' defaults (green on black, channel-B generator at 5 Hz in the store).
        QCOMPARE(p.app->Ctx().banc.Etat.TAColor, 0x00FF00u);
        QCOMPARE(p.app->Ctx().banc.Etat.FColor, 0u);
        QCOMPARE(p.app->Ctx().banc.Positions.ScopeX, 2);
        // The default scope position of x = 2 matches where the window actually stands.
        QCOMPARE(p.app->ScopeF()->pos(), QPoint(2, 78));
        QVERIFY(!QFile::exists(d.Reglages())); // nothing is written before the end
    }

    void ASecondInstanceIsRefusedWithoutAnyWindow() {
        Dossiers d;
        Programme premier(d);
        QVERIFY(premier.app->Demarrer());
        // A second program over the same folders finds the first one still running.
        Programme second(d);
        QVERIFY(!second.app->Demarrer());
        // The refusal is one beep and one warning box with a single button, and no window is
        // created.
        QCOMPARE(second.messages.bips, 1);
        QCOMPARE(second.messages.boites.size(), std::size_t{1});
        const auto& boite = second.messages.boites.front();
        QCOMPARE(boite.genre, GenreMessage::Avertissement);
        QCOMPARE(boite.boutons, ChoixBoutons::Oui);
        QCOMPARE(boite.texte, QStringLiteral("Attention, UlkaOscillo est déjà en cours d'exécution."));
        QVERIFY(second.app->MainF() == nullptr);
        QVERIFY(second.app->OrdreCreation().isEmpty());
        QVERIFY(premier.app->MainF()->isVisible()); // the running one is not disturbed
        QVERIFY(premier.messages.boites.empty());
    }

    void SettingsAreWrittenAtTheEndAndReadAtTheNextStart() {
        Dossiers d;
        {
            Programme p(d);
            QVERIFY(p.app->Demarrer());
            TScopeF& scope = *p.app->ScopeF();
            QTest::mouseClick(scope.BDTSpin, Qt::LeftButton, {}, QPoint(7, 17)); // one step faster
            QTest::mouseClick(scope.XYBout, Qt::LeftButton);
            scope.move(40, 200);
            // Channel A gets the generator; its signal reaches the bench.
            p.app->MainF()->VoieACombo->setFocus();
            // One Down press from "nothing" (0) selects the generator (1).
            QTest::keyClick(p.app->MainF()->VoieACombo, Qt::Key_Down);
            QVERIFY(p.app->GbfA()->isVisible());
            QCOMPARE(p.app->Ctx().banc.Etat.FreqA, p.app->Ctx().banc.GbfA.Freq());
            // Closing the main window is accepted and marks the program as quitting. The
            // connections on A are saved at that moment.
            QVERIFY(p.app->MainF()->close());
            QVERIFY(p.app->Ctx().QuitteFlag);
            QCOMPARE(p.app->Ctx().banc.Connexion.SauveVoieA, static_cast<int>(SourceGBF));
            // The settings file is still absent until the program object is destroyed.
            QVERIFY(!QFile::exists(d.Reglages()));
        } // destruction: the oscilloscope writes the settings
        QVERIFY(QFile::exists(d.Reglages()));
        QSettings brut(d.Reglages(), QSettings::IniFormat);
        QCOMPARE(brut.value(QStringLiteral("BDT/BDTIndex")).toString(), QStringLiteral("1"));
        QCOMPARE(brut.value(QStringLiteral("SignalA/FreqA")).toString(),
                 QStringLiteral("5000")); // 499.95 Hz x 10

        // A new program over the same folders reads the file just written.
        Programme p(d);
        QVERIFY(p.app->Demarrer());
        QCOMPARE(p.app->Ctx().banc.Etat.BDTIndex, 1);
        // The XY mode, the scope's position and the time base step all come back.
        QCOMPARE(p.app->Ctx().banc.Etat.ChoixCanal, static_cast<int>(CanalXY));
        QCOMPARE(p.app->ScopeF()->pos(), QPoint(40, 200));
        QCOMPARE(p.app->ScopeF()->BDTCombo->currentIndex(), 1);
        // The oscilloscope's creation starts both channels with nothing connected at 1 kHz.
        QCOMPARE(p.app->Ctx().banc.Etat.FreqA, 1000.0);
        QCOMPARE(p.app->Ctx().banc.Etat.TypeWaveA, static_cast<int>(WaveAucune));
    }

    // Accessory windows refuse to close until the main window has been closed.
    void ClosingTheMainWindowLetsAccessoriesClose() {
        Dossiers d;
        Programme p(d);
        QVERIFY(p.app->Demarrer());
        p.app->MainF()->VoieBCombo->setFocus();
        QTest::keyClick(p.app->MainF()->VoieBCombo, Qt::Key_Down);
        QVERIFY(p.app->GbfB()->isVisible());
        QVERIFY(!p.app->GbfB()->close()); // the user cannot close an accessory
        QVERIFY(p.app->MainF()->close());
        QVERIFY(p.app->GbfB()->close()); // the program ends: now it may
    }
};

QTEST_MAIN(TestDemarrage)
#include "test_demarrage.moc"
