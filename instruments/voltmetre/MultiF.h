#pragma once
// The small digital voltmeter: on channel A or B, DC or AC. It reads the source's parameters in
// the bench record, not the trace; the oscilloscope asks it to measure at every tenth refresh.

#include "instruments/ServicesInstrument.h"
#include "instruments/models/Connexions.h"
#include "instruments/models/Restrictions.h"

#include "engine/EtatBanc.h"

#include <QWidget>

#include <functional>

class QToolButton;

namespace ulka {

class EcranLCD;

class TMultiF : public QWidget {
    Q_OBJECT
  public:
    // `modeContinu` is the program's DC/AC choice; `fermee` runs when the window goes away, so that
    // the main window's button and menu item follow.
    TMultiF(EtatBanc& banc, Connexions& connexions, bool& modeContinu, const Restrictions& droits,
            ServicesInstrument services, std::function<void()> fermee, QWidget* parent = nullptr);

    void MiseAJour();
    void Mesure();
    void AppliqueDroits();

    std::int32_t Lecture = 0; // µV, the value shown
    bool Fige = false;        // reading held while the mouse is pressed on the display

    EcranLCD* LCD;
    QToolButton *VDCBout, *VACBout, *AideBout, *CloseBout, *MultiVoieBout;

  protected:
    void hideEvent(QHideEvent* ev) override;
    void showEvent(QShowEvent* ev) override;

  private:
    void CreerComposants();
    void Connecter();
    void Dessiner();
    void MultiVoieBoutClick();
    void LCDMouseDown();
    void LCDMouseUp();

    EtatBanc& e_;
    Connexions& cx_;
    bool& modeContinu_;
    const Restrictions& droits_;
    ServicesInstrument services_;
    std::function<void()> fermee_;
};

} // namespace ulka
