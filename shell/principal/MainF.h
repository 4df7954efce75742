#pragma once
// The main window: a strip pinned to the top of the screen with the menus and one tool bar. It connects
// the accessories to the channels, shows and hides their windows, opens the tools, copies screens to the
// clipboard and shows the mode the program is in. It also owns the window layout.

#include "shell/demarrage/Contexte.h"

#include <QMainWindow>

#include <functional>

class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QMenu;
class QProcess;
class QTimer;
class QToolButton;

namespace ulka {

class ServiceAide;
class ServiceMessages;
class TGBF;
class TScopeF;

// The windows this one shows, hides, moves and copies. A window that does not exist yet stays null:
// its connection then only sets the channel state.
struct FenetresBanc {
    TScopeF* scope = nullptr;
    TGBF *gbfA = nullptr, *gbfB = nullptr;
    QWidget *alimA = nullptr, *alimB = nullptr, *piles = nullptr, *dynamo = nullptr, *plaque = nullptr;
    QWidget *multi = nullptr, *chrono = nullptr, *exo = nullptr, *build = nullptr, *seance = nullptr;
};

struct ServicesPrincipal {
    ServiceMessages* messages = nullptr;
    ServiceAide* aide = nullptr;
    std::function<void()> lireReglages;     // the creation step's settings read
    std::function<void()> ouvrirPilote;     // piloted-mode dialog, when it exists
    std::function<void()> aPropos;          // about window
    std::function<void()> avisPleinEcran;   // full-screen notice
    std::function<void()> astuce;           // tip of the day, modal
    std::function<bool()> splashVisible;    // the tip waits while the splash is shown
    std::function<void()> imprimer;         // graticule printing dialog
    std::function<void()> enregistrerEcran; // the screen saved as a picture
    // The options dialog on one of its pages (0..3).
    std::function<void(int)> ouvrirOptions;
    // Course system: session editor (shown), search (modal), compaction, and the start-up decompaction.
    std::function<void()> ouvrirEditeurSeances, rechercher, compacter, decompacter;
    std::function<void()> leverRestrictions; // every control of every window allowed (free mode)
    QStringList calculatrices{QStringLiteral("gnome-calculator"), QStringLiteral("kcalc"),
                              QStringLiteral("mate-calc"), QStringLiteral("galculator"),
                              QStringLiteral("xcalc")};
    QString siteAuteur = QStringLiteral("https://ulka.example.org/");
    QString siteEditeur = QStringLiteral("https://tamrick.example.org/");
    QString courrielAuteur = QStringLiteral("auteur@ulka.example.org");
};

class TMainF : public QMainWindow {
    Q_OBJECT
  public:
    TMainF(Contexte& contexte, ServicesPrincipal services, QWidget* parent = nullptr);
    ~TMainF() override;

    FenetresBanc fenetres;

    // Operations other windows call.
    void AfficheMode();
    void MemoriseDisposition();
    void RestaureDisposition();
    void AppliqueBulles();
    void AppliqueOptions();
    // The voltmeter's and the stopwatch's button and menu item follow their windows.
    void MajOutils();
    void MajMenuConnexion();
    void AppliquerRestrictions(const Restrictions& droits);
    // The stopwatch and the voltmeter shown or closed as ChronoFlag and EtatVoltmetre say.
    void SuivreOutils();
    void VoieAComboChange();
    void VoieBComboChange();
    void PlaqueComboChange();
    // Combos set from the connection state without running their handlers.
    void AfficherConnexions();
    // The first activation's steps (geometry, layout, free or piloted mode).
    void PremiereActivation();

    // Tool bar.
    QWidget* Outils;
    QToolButton *CacherBout, *AideBout, *CopieBout, *PEBout, *MultiBout, *ChronoBout, *CalcBout, *BuildBout,
        *SeanceBout, *CompactBout;
    QLabel *VoieALab, *VoieBLab;
    QComboBox *VoieACombo, *VoieBCombo, *PlaqueCombo;
    QFrame* ToolBevel;

    // Menus.
    QMenu *FileMenu, *EditionMenu, *WCopyMenu, *ConnexionMenu, *VoieAMenu, *VoieB1, *Montages1, *Outils1,
        *OptionsMenu, *AideMenu, *Webmenu, *eMail1;
    QAction *AutreSeanceMenu, *ModeMenu, *BuildMenu, *SeanceMenu, *CompactMenu, *SearchMenu, *PrinterMenu,
        *QuitMenu;
    QAction *CopierMenu, *ScopeCopyMenu, *GbfACopyMenu, *GbfBCopyMenu, *AlimACopyMenu, *AlimBCopyMenu,
        *DynaCopyMenu, *PileCopyMenu, *PlaqueCopyMenu, *MultiCopyMenu, *ChronoCopyMenu, *clearMenu, *PEMenu;
    QAction *VoieA_NoneMenu, *VoieA_GbfMenu, *VoieA_AlimMenu, *VoieA_PileMenu, *VoieA_DynaMenu;
    QAction *VoieB_NoneMenu, *VoieB_GBFMenu, *VoieB_AlimMenu, *VoieB_PileMenu, *VoieB_DynaMenu;
    QAction *Montage1Menu, *Montage2Menu, *Montage3Menu;
    QAction *VoltmetreMenu, *Chronomenu, *CalcMenu;
    QAction *PreferencesMenu, *PilotageMenu, *CouleursMenu, *SonsMenu;
    QAction *AidedUlka1, *TipMenu, *ReadMeMenu, *WebAuteurMenu, *WebTamrickMenu, *Ecrirelauteur1, *ProposMenu;
    QAction* EcranImageMenu; // "Enregistrer l'écran en image..."

    // Shows the tip of the day 500 ms after the first activation, once the splash has gone.
    QTimer* TipTime;
    void TipTimeTimer();

  protected:
    void closeEvent(QCloseEvent* ev) override;
    void resizeEvent(QResizeEvent* ev) override;
    void showEvent(QShowEvent* ev) override;
    void changeEvent(QEvent* ev) override;

  private:
    void CreerOutils();
    void CreerMenus();
    void Connecter();
    void ConnecterCours();
    void Geometrie();
    void EtapeCreation();

    void ConnecterVoie(bool voieA);
    void FermerAccessoire(QWidget* fenetre);
    void MontrerAccessoire(QWidget* fenetre);
    bool Visible(const QWidget* fenetre) const;
    void ChoisirCombo(QComboBox* combo, int index, void (TMainF::*gestionnaire)());

    void CopieBoutClick();
    void CopierFenetre(QWidget* fenetre);
    void PEBoutClick();
    void MultiBoutClick();
    void ChronoBoutClick();
    void CalcBoutClick();
    void ModeMenuClick();
    void SeanceMenuClick();
    void SearchMenuClick();
    void CompactMenuClick();
    void BuildBoutClick();
    void ArreterTimer();
    void RelancerTimer();

    Contexte& c_;
    ServicesPrincipal services_;
    QProcess* calculatrice_ = nullptr;
    QObject* filtreBulles_;
    bool premierAffichageFait_ = false;
};

} // namespace ulka
