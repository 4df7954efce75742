#pragma once
// The options dialog: display preferences of the oscilloscope, start-up and hints, the password of
// the free mode, the five screen colours and the sound of each event, on four pages. "Ok" and
// "Appliquer" apply; "Annuler" puts back what stood when the dialog was shown.

#include "ReglagesOptions.h"

#include "shell/reglages/Preferences.h"

#include "engine/EtatBanc.h"

#include <QDialog>

#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace ulka {

class DegradeTraces;
class PastilleCouleur;
class ServiceMessages;
class ServiceSon;

struct ServicesOptions {
    ServiceMessages* messages = nullptr;
    ServiceSon* sons = nullptr;
    std::function<void(const QString&)> ouvrirAide;
    std::function<Couleur(Couleur)> choixCouleur; // the colour chooser
    std::function<void()> appliqueOptions;        // the main window's AppliqueOptions
    Couleur fondListe = 0xEBFFFF;                 // background of the lists
};

enum PageOptions { PagePreferences = 0, PagePilotage = 1, PageCouleurs = 2, PageSons = 3 };

class TOptionF : public QDialog {
    Q_OBJECT
  public:
    TOptionF(EtatBanc& banc, Preferences& prefs, ServicesOptions services, QWidget* parent = nullptr);

    // Shows the dialog modally on one of its four pages.
    void Ouvrir(int page);

    int ElementCouleur = 0;     // 0..5: trace A, trace B, background, grid, borders, labels
    Couleur CouleurChoisie = 0; // offered first by the colour chooser

    QTabWidget* Classeur;
    QWidget *PTab, *PilotageTab, *CouleursTab, *SonsTab;
    QPushButton *AideBout, *AnnulBout, *AppliqueBout, *OkBout;
    // " Préférences "
    QLabel* Label1;
    QComboBox* DimensionCombo;
    QCheckBox *CouplageNoSymboleCheck, *LabelSupCheck, *SpinSupCheck, *SplashCheck, *TipCheck, *BullesCheck,
        *BullesPlusCheck;
    // " Pilotage d'Ulka "
    QCheckBox *SesameCheck, *sesameAstuceCheck;
    QLabel *Sesame1Lab, *Sesame2Lab;
    QLineEdit *Sesame1Ed, *Sesame2Ed;
    QLabel* Logo;
    // " Couleurs "
    QGroupBox* GroupeCouleurs;
    QRadioButton *TARadio, *TBRadio, *FRadio, *GRadio, *BRadio, *XRadio;
    PastilleCouleur *TAShape, *TBShape, *FShape, *GShape, *BShape, *EShape;
    QPushButton *ChangeBout, *DefautBout, *AdapteBout;
    DegradeTraces* DegradeBox;
    // " Sons "
    QLabel *Label2, *Label3;
    QListWidget *EventListe, *SonsListe;
    QPushButton* ApercuBout;

  public slots:
    void reject() override; // "Annuler", Escape and the close box alike

  protected:
    void showEvent(QShowEvent* ev) override;

  private:
    void CreerPreferences();
    void CreerPilotage();
    void CreerCouleurs();
    void CreerSons();
    void Connecter();

    void AuAffichage();
    void SesameCheckClick();
    bool Valider();
    void Appliquer();
    void RadioClick(int element);
    void ChangeBoutClick();
    void RafraichirCouleurs();
    void EventListeClick();
    void SonsListeClick();
    void JouerSonChoisi();
    std::uint8_t& SonEvenement(int evenement);
    void Jouer(int son);

    EtatBanc& e_;
    Preferences& p_;
    ServicesOptions services_;
    InstantaneOptions instantane_;
    std::array<QRadioButton*, 6> radios_{};
};

} // namespace ulka
