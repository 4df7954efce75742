#pragma once
// The oscilloscope window: the screen on the left, the front panel on the right. Every control writes
// one field of the bench and redraws; a 41 ms timer refreshes the screen while the scope is on.

#include "ServicesScope.h"

#include "engine/EcranOscillo.h"
#include "engine/EtatBanc.h"
#include "engine/Horloge.h"
#include "instruments/models/Restrictions.h"

#include <QRandomGenerator>
#include <QWidget>

class QButtonGroup;
class QComboBox;
class QFrame;
class QLabel;
class QTimer;
class QToolButton;

namespace ulka {

class EcranScope;
class InverseurCouplage;
class SpinFleches;
class TBarF;
class TPotar;

class TScopeF : public QWidget {
    Q_OBJECT
  public:
    TScopeF(EtatBanc& banc, ServicesScope services, QWidget* parent = nullptr);
    // The fine-adjust bar is created after this window; its continuous knobs open it once bound.
    void LierReglage(TBarF& barF);
    ~TScopeF() override;

    // Operations other windows call.
    void Rafraichir();
    void AfficherReglages();
    void AppliquerDimension();
    void PleinEcran();
    // Enables or shows the panel's control groups by the eight scope flags of the exercise in force.
    void AppliqueDroits(const Restrictions& droits);

    void AppliquerBDT();
    void AppliquerDecalBDT();
    void AppliquerSensA();
    void AppliquerSensB();
    void AppliquerDecalA();
    void AppliquerDecalB();
    void AppliquerNiveau();
    void AppliquerSpot();
    void AfficherBoutons();

    bool PleinEcranFlag = false; // full screen wanted (set by the main window)
    int CompteurVoltmetre = 0;
    bool RafraichirEnCours = false;

    const EcranOscillo& Ecrans() const { return ecran_; }
    QTimer* Timer() const { return timer_; }
    void FixerGraineAleatoire(quint32 graine) { aleatoire_.seed(graine); }

    // Components, named as on the panel.
    EcranScope* Ecran;
    QWidget* Panneau;
    QLabel* Logo;
    QFrame* BiseauBas;
    QToolButton* OnBout;
    QLabel* Led;
    TPotar *IntensityCom, *FocusCom, *DecalBDTCom, *LevelCom, *BDTVarCom, *BDTCom, *SensACom, *SensBCom,
        *DecalACom, *DecalBCom;
    SpinFleches *IntensitySpin, *FocusSpin, *DecalTUD, *LevelSpin, *BDTVarSpin, *BDTSpin, *SensASpin,
        *SensBSpin, *DecalASpin, *DecalBSpin;
    QToolButton *DecalBDTRaz, *LevelRAZBout, *BDTVarRaz, *DecalARaz, *DecalBRaz, *AideBout;
    QToolButton *FmBout, *AutoTrigBout, *TrigVoieBout, *MoinsYBBout;
    QToolButton *YABout, *XYBout, *DualBout, *addBout, *YBBout;
    QComboBox *BDTCombo, *SensACombo, *SensBCombo;
    InverseurCouplage *CouplACom, *CouplBCom;
    QLabel *Couplage1, *Couplage2;
    QLabel *IntensityLab, *FocusLab, *LevelLab, *BDTVarLab, *TDivLab, *VDivLab1, *VDivLab2;

  protected:
    void closeEvent(QCloseEvent* ev) override;
    void keyPressEvent(QKeyEvent* ev) override;
    void showEvent(QShowEvent* ev) override;

  private:
    void CreerComposants();
    void ConnecterComposants();
    void ChargerImages();
    void DessinerLed();
    void DessinerCouplages();
    void OnBoutClick();
    void TimerTimer();
    void PotarSelecteur(QComboBox* liste, Qt::MouseButton bouton, void (TScopeF::*haut)(),
                        void (TScopeF::*bas)());
    void PotarContinu(TPotar* potar, QPoint posEcran);
    void QuitterPleinEcran();
    void EntrerPleinEcran();

    // Spin-button handlers (up / down as on the panel).
    void BDTSpinUpClick();
    void BDTSpinDownClick();
    void SensASpinUpClick();
    void SensASpinDownClick();
    void SensBSpinUpClick();
    void SensBSpinDownClick();

    EtatBanc& e_;
    HorlogeJour horlogeJour_;
    Restrictions droits_;
    TBarF* barF_ = nullptr;
    ServicesScope services_;
    EcranOscillo ecran_;
    QTimer* timer_;
    QButtonGroup* groupeModes_;
    QRandomGenerator aleatoire_;
    QPoint positionNormale_; // where the window stood before full screen
    QPixmap ledAllumee_, ledEteinte_, couplageSymboles_, couplageTextes_;
    QPixmap frontMontant_, frontDescendant_, modeAuto_, modeDeclenche_;
};

} // namespace ulka
