// The main window's actions: tools, clipboard, full screen, help, web, mode switch, closing.

#include "MainF.h"

#include "instruments/gbf/GBF.h"
#include "scope/ScopeF.h"
#include "shell/aide/ServiceAide.h"
#include "shell/messages/ServiceMessages.h"
#include "shell/utilitaires/Constantes.h"

#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <QUrl>

namespace ulka {

void TMainF::Connecter() {
    // Combo changes run the channel handlers, whether they come from the user or from a menu item
    // through ChoisirCombo.
    connect(VoieACombo, &QComboBox::currentIndexChanged, this, &TMainF::VoieAComboChange);
    connect(VoieBCombo, &QComboBox::currentIndexChanged, this, &TMainF::VoieBComboChange);
    connect(PlaqueCombo, &QComboBox::currentIndexChanged, this, &TMainF::PlaqueComboChange);

    // Binds a menu action to a combo and an index, and passes the matching handler on to
    // ChoisirCombo.
    auto choix = [this](QAction* a, QComboBox* combo, int index, void (TMainF::*gestionnaire)()) {
        connect(a, &QAction::triggered, this, [this, combo, index, gestionnaire] {
            ChoisirCombo(combo, index, gestionnaire);
            MajMenuConnexion(); // a menu item also restores its own check mark
        });
    };
    const std::array<QAction*, 5> voieA{VoieA_NoneMenu, VoieA_GbfMenu, VoieA_AlimMenu, VoieA_PileMenu,
                                        VoieA_DynaMenu};
    const std::array<QAction*, 5> voieB{VoieB_NoneMenu, VoieB_GBFMenu, VoieB_AlimMenu, VoieB_PileMenu,
                                        VoieB_DynaMenu};
    // Menu item i and combo item i name the same accessory, so one index serves both the menu and
    // the combo on each channel.
    for (int i = 0; i < 5; ++i) {
        choix(voieA[static_cast<std::size_t>(i)], VoieACombo, i, &TMainF::VoieAComboChange);
        choix(voieB[static_cast<std::size_t>(i)], VoieBCombo, i, &TMainF::VoieBComboChange);
    }
    choix(Montage1Menu, PlaqueCombo, MontageAucun, &TMainF::PlaqueComboChange);
    choix(Montage2Menu, PlaqueCombo, MontageSimple, &TMainF::PlaqueComboChange);
    choix(Montage3Menu, PlaqueCombo, MontageDouble, &TMainF::PlaqueComboChange);

    connect(CacherBout, &QToolButton::clicked, this, &TMainF::close);
    connect(QuitMenu, &QAction::triggered, this, &TMainF::close);
    // Without a help service, the button and the menu item do nothing.
    auto aide = [this] {
        if (services_.aide) services_.aide->OuvrirAide(QStringLiteral("Sommaire"));
    };
    connect(AideBout, &QToolButton::clicked, this, aide);
    connect(AidedUlka1, &QAction::triggered, this, aide);
    connect(CopieBout, &QToolButton::clicked, this, &TMainF::CopieBoutClick);
    connect(CopierMenu, &QAction::triggered, this, &TMainF::CopieBoutClick);
    connect(PEBout, &QToolButton::clicked, this, &TMainF::PEBoutClick);
    connect(PEMenu, &QAction::triggered, this, &TMainF::PEBoutClick);
    connect(MultiBout, &QToolButton::clicked, this, &TMainF::MultiBoutClick);
    connect(VoltmetreMenu, &QAction::triggered, this, &TMainF::MultiBoutClick);
    connect(ChronoBout, &QToolButton::clicked, this, &TMainF::ChronoBoutClick);
    connect(Chronomenu, &QAction::triggered, this, &TMainF::ChronoBoutClick);
    connect(CalcBout, &QToolButton::clicked, this, &TMainF::CalcBoutClick);
    connect(CalcMenu, &QAction::triggered, this, &TMainF::CalcBoutClick);
    connect(ModeMenu, &QAction::triggered, this, &TMainF::ModeMenuClick);
    const std::array<QAction*, 4> pagesOptions{PreferencesMenu, PilotageMenu, CouleursMenu, SonsMenu};
    // Pages 0 to 3 follow the menu order: preferences, piloting, colours, sounds. Without an
    // options service all four items are disabled, and their data records that.
    for (int page = 0; page < 4; ++page) {
        QAction* a = pagesOptions[static_cast<std::size_t>(page)];
        a->setData(static_cast<bool>(services_.ouvrirOptions));
        a->setEnabled(a->data().toBool());
        connect(a, &QAction::triggered, this, [this, page] {
            if (services_.ouvrirOptions) services_.ouvrirOptions(page);
        });
    }
    connect(BuildBout, &QToolButton::clicked, this, &TMainF::BuildBoutClick);
    connect(BuildMenu, &QAction::triggered, this, &TMainF::BuildBoutClick);
    connect(AutreSeanceMenu, &QAction::triggered, this, [this] {
        if (services_.ouvrirPilote) services_.ouvrirPilote();
    });

    // Clipboard: "Vider" only when it holds a picture; a window's copy only when that window is shown.
    connect(EditionMenu, &QMenu::aboutToShow, this, [this] {
        const QMimeData* contenu = QGuiApplication::clipboard()->mimeData(); // null once emptied
        // Enabled only for an image, so text on the clipboard leaves the item greyed.
        clearMenu->setEnabled(contenu && contenu->hasImage());
    });
    connect(clearMenu, &QAction::triggered, this, [] { QGuiApplication::clipboard()->clear(); });
    // Maps each copy item to its window; any other action, separators included, gives null.
    auto fenetreDe = [this](QAction* a) -> QWidget* {
        if (a == ScopeCopyMenu) return fenetres.scope;
        if (a == GbfACopyMenu) return fenetres.gbfA;
        if (a == GbfBCopyMenu) return fenetres.gbfB;
        if (a == AlimACopyMenu) return fenetres.alimA;
        if (a == AlimBCopyMenu) return fenetres.alimB;
        if (a == DynaCopyMenu) return fenetres.dynamo;
        if (a == PileCopyMenu) return fenetres.piles;
        if (a == PlaqueCopyMenu) return fenetres.plaque;
        if (a == MultiCopyMenu) return fenetres.multi;
        if (a == ChronoCopyMenu) return fenetres.chrono;
        return nullptr;
    };
    // Recomputed each time the submenu opens, so the items follow windows shown or hidden since it
    // last opened.
    connect(WCopyMenu, &QMenu::aboutToShow, this, [this, fenetreDe] {
        for (QAction* a : WCopyMenu->actions())
            if (!a->isSeparator()) a->setEnabled(Visible(fenetreDe(a)));
    });
    // Each item looks its window up at click time, so a window stored in fenetres after this
    // wiring is still found.
    for (QAction* a : WCopyMenu->actions())
        if (!a->isSeparator())
            connect(a, &QAction::triggered, this, [this, a, fenetreDe] { CopierFenetre(fenetreDe(a)); });

    connect(ReadMeMenu, &QAction::triggered, this, [this] {
        // The read-me is a program file: beside the executable in the build tree, in share/doc/ulka once
        // installed; never in the course folder.
        const QDir programme(QCoreApplication::applicationDirPath());
        // The two places are tried in order and only the first existing file opens; with neither,
        // nothing happens. cleanPath resolves the "../" before the URL is built.
        for (const QString& lisezmoi : {programme.filePath(QStringLiteral("lisezmoi.txt")),
                                        programme.filePath(QStringLiteral("../share/doc/ulka/lisezmoi.txt"))})
            if (QFileInfo::exists(lisezmoi)) {
                QDesktopServices::openUrl(QUrl::fromLocalFile(QDir::cleanPath(lisezmoi)));
                break;
            }
    });
    connect(WebAuteurMenu, &QAction::triggered, this,
            [this] { QDesktopServices::openUrl(QUrl(services_.siteAuteur)); });
    connect(WebTamrickMenu, &QAction::triggered, this,
            [this] { QDesktopServices::openUrl(QUrl(services_.siteEditeur)); });
    connect(Ecrirelauteur1, &QAction::triggered, this, [this] {
        QDesktopServices::openUrl(QUrl(QStringLiteral("mailto:") + services_.courrielAuteur +
                                       QStringLiteral("?Subject=") + NomLogiciel()));
    });
    connect(TipMenu, &QAction::triggered, this, [this] {
        if (services_.astuce) services_.astuce();
    });
    connect(PrinterMenu, &QAction::triggered, this, [this] {
        if (services_.imprimer) services_.imprimer();
    });
    connect(EcranImageMenu, &QAction::triggered, this, [this] {
        if (services_.enregistrerEcran) services_.enregistrerEcran();
    });
    // The 500 ms interval is the polling period TipTimeTimer uses while the splash is up.
    TipTime->setInterval(500);
    connect(TipTime, &QTimer::timeout, this, &TMainF::TipTimeTimer);
    // The oscilloscope's timer is paused while the about window runs, and restarted afterwards
    // only if the bench is on.
    connect(ProposMenu, &QAction::triggered, this, [this] {
        ArreterTimer();
        if (services_.aPropos) services_.aPropos();
        RelancerTimer();
    });
}

void TMainF::ArreterTimer() {
    if (fenetres.scope) fenetres.scope->Timer()->stop();
}

void TMainF::RelancerTimer() {
    // The timer restarts only with the bench switched on, so a pause around a dialog never starts
    // a stopped oscilloscope.
    if (fenetres.scope && c_.banc.Etat.OnFlag) fenetres.scope->Timer()->start();
}

void TMainF::CopieBoutClick() {
    // Copies the oscilloscope's screen image rather than a grab of its window; with no
    // oscilloscope, nothing is copied.
    if (fenetres.scope) QGuiApplication::clipboard()->setImage(fenetres.scope->Ecrans().BitmapEcran());
}

void TMainF::CopierFenetre(QWidget* fenetre) {
    // grab renders the window's widgets into a pixmap, which is converted to an image for the
    // clipboard.
    if (Visible(fenetre)) QGuiApplication::clipboard()->setImage(fenetre->grab().toImage());
}

void TMainF::PEBoutClick() {
    if (!fenetres.scope) return;
    ArreterTimer();
    // The flag is set before PleinEcran runs, with the oscilloscope timer paused around the call.
    // The notice follows only when its preference is on and a notice service exists.
    fenetres.scope->PleinEcranFlag = true;
    fenetres.scope->PleinEcran();
    RelancerTimer();
    if (c_.prefs.PEAvertoFlag && services_.avisPleinEcran) services_.avisPleinEcran();
}

void TMainF::MultiBoutClick() {
    std::int32_t& etat = c_.banc.Connexion.EtatVoltmetre;
    // Toggles between 0 and 1: any non-zero state, 2 for instance, also becomes 0.
    etat = etat == 0 ? 1 : 0;
    if (etat == 0) {
        if (fenetres.multi) fenetres.multi->hide();
    } else if (fenetres.multi) {
        fenetres.multi->show();
    }
    // A click flips only the button's mark, and a menu trigger only the item's, so both are set
    // from the state.
    VoltmetreMenu->setChecked(etat != 0);
    MultiBout->setChecked(etat != 0);
}

void TMainF::ChronoBoutClick() {
    bool& ouvert = c_.banc.Connexion.ChronoFlag;
    // With a window, its real visibility decides: if it was closed by its own frame while the flag
    // was still true, a click opens it again. Without a window, the flag is simply inverted.
    ouvert = fenetres.chrono ? !fenetres.chrono->isVisible() : !ouvert;
    if (fenetres.chrono) fenetres.chrono->setVisible(ouvert);
    Chronomenu->setChecked(ouvert);
    ChronoBout->setChecked(ouvert);
}

void TMainF::CalcBoutClick() {
    // One calculator at a time: a running one is left as it is.
    if (calculatrice_ && calculatrice_->state() != QProcess::NotRunning) return;
    // Names are tried in list order, and the first one found on the search path starts, always
    // reusing the same QProcess. If none is found, nothing starts and no message is shown.
    for (const QString& nom : services_.calculatrices) {
        const QString programme = QStandardPaths::findExecutable(nom);
        if (programme.isEmpty()) continue;
        if (!calculatrice_) calculatrice_ = new QProcess(this);
        calculatrice_->setProgram(programme);
        calculatrice_->start();
        return;
    }
}

void TMainF::ModeMenuClick() {
    // Outside piloted mode, this item leads into it; inside piloted mode, it leads out.
    if (c_.ModeCourant != ModePilote) {
        // An open editor closes first; one that keeps its unsaved exercise keeps the mode.
        if (c_.ModeCourant == ModeEditeurSeance && Visible(fenetres.seance)) fenetres.seance->close();
        if (c_.ModeCourant == ModeConstruction && Visible(fenetres.build)) fenetres.build->close();
        // Reached with an editor mode still set when its editor refused to close, or with any
        // other non-free mode: no dialog then.
        if (c_.ModeCourant != ModeLibre) return;
        if (services_.ouvrirPilote) services_.ouvrirPilote();
        return;
    }
    // Without SesameFlag, piloted mode is left directly and the exercise window closes; with it,
    // the pilot dialog decides.
    if (!c_.prefs.SesameFlag) {
        c_.ModeCourant = ModeLibre;
        if (fenetres.exo && fenetres.exo->isVisible()) fenetres.exo->close();
        AfficheMode();
    } else if (services_.ouvrirPilote) {
        services_.ouvrirPilote();
    }
}

void TMainF::BuildBoutClick() {
    // The session editor closes first. The exercise editor then opens only if the program is left
    // in free mode and its window exists.
    if (c_.ModeCourant == ModeEditeurSeance && Visible(fenetres.seance)) fenetres.seance->close();
    if (c_.ModeCourant != ModeLibre || !fenetres.build) return;
    fenetres.build->show();
    fenetres.build->raise();
}

void TMainF::SuivreOutils() {
    const Connexions& cx = c_.banc.Connexion;
    // Visibility changes only when it differs from the flag, so the window gets no redundant show
    // or hide.
    if (fenetres.chrono && fenetres.chrono->isVisible() != cx.ChronoFlag)
        fenetres.chrono->setVisible(cx.ChronoFlag);
    Chronomenu->setChecked(cx.ChronoFlag);
    ChronoBout->setChecked(cx.ChronoFlag);
    const bool multi = cx.EtatVoltmetre != 0;
    if (fenetres.multi && fenetres.multi->isVisible() != multi) fenetres.multi->setVisible(multi);
    VoltmetreMenu->setChecked(multi);
    MultiBout->setChecked(multi);
}

void TMainF::closeEvent(QCloseEvent* ev) {
    // An open editor may keep the program running (it asks to save first).
    for (QWidget* editeur : {fenetres.build, fenetres.seance}) {
        if (Visible(editeur)) {
            editeur->close();
            break;
        }
    }
    if (Visible(fenetres.build) || Visible(fenetres.seance)) {
        ev->ignore();
        return;
    }
    // QuitteFlag is set before MemoriseDisposition runs. Quitting is posted to the event loop, so
    // it runs after this close event has been accepted and returned.
    c_.QuitteFlag = true;
    MemoriseDisposition();
    ev->accept();
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
}

void TMainF::showEvent(QShowEvent* ev) {
    QMainWindow::showEvent(ev);
    // A restore from minimised is a show too: the layout and connections are applied once per run.
    if (premierAffichageFait_) return;
    premierAffichageFait_ = true;
    // Steps run in this order: layout, combos set from the connections, the oscilloscope shown,
    // menu marks, then hints.
    RestaureDisposition();
    AfficherConnexions();
    if (fenetres.scope) fenetres.scope->show();
    MajMenuConnexion();
    AppliqueBulles();
    // The first activation follows the first showing, whether or not a window manager activates us.
    QTimer::singleShot(0, this, [this] {
        // The flag is checked again because changeEvent may have run PremiereActivation first;
        // whichever runs first clears it.
        if (c_.PremiereActivationFlag) PremiereActivation();
    });
}

void TMainF::changeEvent(QEvent* ev) {
    QMainWindow::changeEvent(ev);
    if (ev->type() == QEvent::ActivationChange && isActiveWindow() && c_.PremiereActivationFlag)
        PremiereActivation();
}

void TMainF::PremiereActivation() {
    // The flag is cleared first, so the posted call and changeEvent cannot both run the steps
    // below.
    c_.PremiereActivationFlag = false;
    Geometrie();
    RestaureDisposition();
    update();
    if (services_.decompacter) services_.decompacter();
    // The piloted-mode dialog joins here with its window.
    if (c_.prefs.TipFlag && (!c_.prefs.SesameFlag || c_.prefs.SesameAstuceFlag)) TipTime->start();
    // Starting piloted needs both SesameFlag and a pilot service; otherwise the program starts in
    // free mode.
    if (c_.prefs.SesameFlag && services_.ouvrirPilote) {
        services_.ouvrirPilote();
    } else {
        c_.ModeCourant = ModeLibre;
        AfficheMode();
    }
}

void TMainF::AppliqueOptions() {
    AppliqueBulles();
    if (fenetres.scope) fenetres.scope->AppliquerDimension();
}

// Sets the marks only, unlike SuivreOutils, which also shows or hides the windows.
void TMainF::MajOutils() {
    const bool voltmetre = c_.banc.Connexion.EtatVoltmetre != 0;
    VoltmetreMenu->setChecked(voltmetre);
    MultiBout->setChecked(voltmetre);
    Chronomenu->setChecked(c_.banc.Connexion.ChronoFlag);
    ChronoBout->setChecked(c_.banc.Connexion.ChronoFlag);
}

void TMainF::TipTimeTimer() {
    // While the splash is shown, the timer keeps firing every 500 ms and this returns at once; the
    // first tick after the splash closes opens the tip.
    if (services_.splashVisible && services_.splashVisible()) return;
    // The timer is stopped before the modal tip runs, since it would otherwise keep firing inside
    // the dialog's event loop.
    TipTime->stop();
    if (services_.astuce) services_.astuce();
}

void TMainF::AppliqueBulles() {
    // The hint filter reads BullesFlag and BullesPlusFlag at every hint; a hint already shown goes away.
    QToolTip::hideText();
}

} // namespace ulka
