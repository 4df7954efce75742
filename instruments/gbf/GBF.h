#pragma once
// The function generator: a small front panel that drives one oscilloscope channel with a sine, square or
// triangle wave. Its settings live in a ModeleGBF; every change is copied into the bench at once.

#include "instruments/ServicesInstrument.h"
#include "instruments/models/ModeleGBF.h"
#include "instruments/models/Restrictions.h"

#include "engine/EtatBanc.h"

#include <QImage>
#include <QWidget>

class QButtonGroup;
class QLabel;
class QToolButton;

namespace ulka {

class BoiteImage;
class SpinFleches;
class TBarF;
class TPhaseF;
class TPotar;

class TGBF : public QWidget {
    Q_OBJECT
  public:
    TGBF(ModeleGBF& modele, EtatBanc& banc, const Restrictions& droits, bool voieA, TBarF& barF,
         ServicesInstrument services, QWidget* parent = nullptr);

    // Channel B's Synchro button opens the phase panel when both generators are shown.
    void LierSynchro(const TGBF* autre, TPhaseF* phase);

    void MiseAJour();
    void EnvoieSignal();
    void AppliqueDroits();

    bool VoieA() const { return voieA_; }
    const QImage& Lecture() const { return lcd_; }

    BoiteImage* LCD;
    QToolButton *Gamme100000, *gamme10000, *Gamme1000, *Gamme100, *Gamme10, *Gamme1;
    TPotar *FreqCom, *AmpliCom, *ContinuCom;
    SpinFleches *FreqSpin, *AmpliSpin, *ContinuSpin;
    QLabel *FreqLab, *AmpliLab, *ContinuLab;
    QToolButton *ContinuRaz, *SinusBout, *CarreBout, *TriangleBout, *SynchroBout, *AideBout;

  protected:
    void closeEvent(QCloseEvent* ev) override;
    void showEvent(QShowEvent* ev) override;

  private:
    void CreerComposants();
    void Connecter();
    void DessinerLecture();
    void Changer(std::int32_t& champ, std::int32_t pas, std::int32_t min, std::int32_t max);

    ModeleGBF& m_;
    EtatBanc& e_;
    const Restrictions& droits_;
    const bool voieA_;
    TBarF& barF_;
    ServicesInstrument services_;
    const TGBF* autre_ = nullptr;
    TPhaseF* phase_ = nullptr;
    QButtonGroup *groupeGammes_, *groupeFormes_;
    QImage lcd_;
};

} // namespace ulka
