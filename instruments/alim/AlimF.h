#pragma once
// The variable DC supply of one channel: a knob from -12 V to +12 V, a spin button and a reset button.
// Its setting lives in a ModeleAlim; every change is put on the channel at once.

#include "instruments/ServicesInstrument.h"
#include "instruments/models/ModeleAlim.h"
#include "instruments/models/Restrictions.h"

#include "engine/EtatBanc.h"

#include <QWidget>

class QLabel;
class QToolButton;

namespace ulka {

class SpinFleches;
class TBarF;
class TPotar;

class TAlimF : public QWidget {
    Q_OBJECT
  public:
    TAlimF(ModeleAlim& modele, EtatBanc& banc, const Restrictions& droits, bool voieA, TBarF& barF,
           ServicesInstrument services, QWidget* parent = nullptr);

    void MiseAJour();
    void EnvoieSignal();
    void AppliqueDroits();

    bool VoieA() const { return voieA_; }

    QWidget* Panel1;
    TPotar* ContinuCom;
    QLabel *ContinuLab1, *ContinuLab2, *ContinuLab3;
    SpinFleches* ContinuSpin;
    QToolButton *ContinuRaz, *AideBout;

  protected:
    void closeEvent(QCloseEvent* ev) override;
    void showEvent(QShowEvent* ev) override;

  private:
    void CreerComposants();
    void Connecter();

    ModeleAlim& m_;
    EtatBanc& e_;
    const Restrictions& droits_;
    const bool voieA_;
    TBarF& barF_;
    ServicesInstrument services_;
};

} // namespace ulka
