// The oscilloscope window's handlers: every control writes one field of the bench, clamped at the ends
// of its range, then runs its apply operation; the refresh and its timer; the power button.

#include "ScopeF.h"

#include "EcranScope.h"
#include "controls/BarF.h"
#include "controls/InverseurCouplage.h"
#include "controls/SpinFleches.h"
#include "controls/TPotar.h"

#include "engine/Balayage.h"
#include "engine/Rafraichissement.h"

#include <QButtonGroup>

#include <QCloseEvent>
#include <QComboBox>
#include <QTimer>
#include <QToolButton>
#include <algorithm>

namespace ulka {

namespace {

// Steps a setting by `pas` when `permis`; the apply operation runs in every case.
void Pas(std::int32_t& champ, int pas, bool permis) {
    // When permis is false the field is left unchanged; the caller's limit test decides. For
    // example, BdtVarPC at 40 with step -2 stays 40.
    if (permis) champ += pas;
}

} // namespace

// Every handler writes its bench field, then runs the matching apply operation or Rafraichir.
// Limits take two shapes: std::min and std::max clamp the result to the end of the range, while
// Pas steps only when the caller's test on the old value holds, so the last step may land one step
// past the test.
void TScopeF::ConnecterComposants() {
    // `spin` wires both arrows of a spin control and `clic` a button's clicked signal, each with
    // this window as context.
    auto spin = [this](SpinFleches* s, auto haut, auto bas) {
        connect(s, &SpinFleches::HautClic, this, haut);
        connect(s, &SpinFleches::BasClic, this, bas);
    };
    auto clic = [this](QToolButton* b, auto action) { connect(b, &QToolButton::clicked, this, action); };

    clic(OnBout, &TScopeF::OnBoutClick);
    clic(TrigVoieBout, [this] {
        // These toggles store the inverse of the checked state: unchecked means channel A, auto
        // trigger and rising edge.
        e_.TrigVoieA = !TrigVoieBout->isChecked();
        TrigVoieBout->setText(e_.TrigVoieA ? QStringLiteral("YA ") : QStringLiteral("YB "));
    });
    clic(AutoTrigBout, [this] {
        e_.AutoTriggerFlag = !AutoTrigBout->isChecked();
        AutoTrigBout->setIcon(e_.AutoTriggerFlag ? modeAuto_ : modeDeclenche_);
    });
    clic(FmBout, [this] {
        e_.FmFlag = !FmBout->isChecked();
        FmBout->setIcon(e_.FmFlag ? frontMontant_ : frontDescendant_);
    });
    // The trigger level moves by 2 and is clamped to -100..100: going up from 99 gives 100.
    spin(
        LevelSpin, [this] { e_.TriggerLevel = std::min(e_.TriggerLevel + 2, 100), AppliquerNiveau(); },
        [this] { e_.TriggerLevel = std::max(e_.TriggerLevel - 2, -100), AppliquerNiveau(); });
    clic(LevelRAZBout, [this] { e_.TriggerLevel = 0, AppliquerNiveau(); });
    // The mode is only stored here; no redraw runs.
    connect(groupeModes_, &QButtonGroup::idClicked, this, [this](int canal) { e_.ChoixCanal = canal; });

    // Index -1 (an empty list or no selection) is ignored, so BDTIndex only takes list positions.
    connect(BDTCombo, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i >= 0) e_.BDTIndex = i, AppliquerBDT();
    });
    spin(BDTSpin, &TScopeF::BDTSpinUpClick, &TScopeF::BDTSpinDownClick);
    // The variable time base runs backwards: the up arrow lowers BdtVarPC by 2 down to 40, the
    // down arrow raises it to 100, and reset puts it at 100.
    spin(
        BDTVarSpin, [this] { Pas(e_.BdtVarPC, -2, e_.BdtVarPC > 40), AppliquerBDT(); },
        [this] { Pas(e_.BdtVarPC, 2, e_.BdtVarPC < 100), AppliquerBDT(); });
    clic(BDTVarRaz, [this] { e_.BdtVarPC = 100, AppliquerBDT(); });
    // The horizontal shift steps by 10 and is clamped to -1000..1000.
    spin(
        DecalTUD, [this] { e_.DecalBDTPC = std::min(e_.DecalBDTPC + 10, 1000), AppliquerDecalBDT(); },
        [this] { e_.DecalBDTPC = std::max(e_.DecalBDTPC - 10, -1000), AppliquerDecalBDT(); });
    clic(DecalBDTRaz, [this] { e_.DecalBDTPC = 0, AppliquerDecalBDT(); });

    connect(SensACombo, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i >= 0) e_.SensAIndex = i, AppliquerSensA();
    });
    connect(SensBCombo, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i >= 0) e_.SensBIndex = i, AppliquerSensB();
    });
    spin(SensASpin, &TScopeF::SensASpinUpClick, &TScopeF::SensASpinDownClick);
    spin(SensBSpin, &TScopeF::SensBSpinUpClick, &TScopeF::SensBSpinDownClick);
    // Coupling and -YB only redraw; they have no apply operation.
    connect(CouplACom, &InverseurCouplage::Change, this, [this](int v) { e_.CouplA = v, Rafraichir(); });
    connect(CouplBCom, &InverseurCouplage::Change, this, [this](int v) { e_.CouplB = v, Rafraichir(); });
    clic(MoinsYBBout, [this] { e_.MoinsYBFlag = MoinsYBBout->isChecked(), Rafraichir(); });

    spin(
        IntensitySpin, [this] { Pas(e_.IndexIntensity, 1, e_.IndexIntensity < 10), AppliquerSpot(); },
        [this] { Pas(e_.IndexIntensity, -1, e_.IndexIntensity > 1), AppliquerSpot(); });
    // Focus up stops at 4. Down is allowed from -3, so the lowest value reached is -4.
    spin(
        FocusSpin, [this] { Pas(e_.IndexFocus, 1, e_.IndexFocus < 4), AppliquerSpot(); },
        [this] { Pas(e_.IndexFocus, -1, e_.IndexFocus >= -3), AppliquerSpot(); });
    // Stepping by 10 from 0, up stops at 1250 (reached from 1240), and down stops at -1250 because
    // -1250 fails the test >= -1249.
    spin(
        DecalASpin, [this] { Pas(e_.DecalAPC, 10, e_.DecalAPC < 1250), AppliquerDecalA(); },
        [this] { Pas(e_.DecalAPC, -10, e_.DecalAPC >= -1249), AppliquerDecalA(); });
    spin(
        DecalBSpin, [this] { Pas(e_.DecalBPC, 10, e_.DecalBPC < 1250), AppliquerDecalB(); },
        [this] { Pas(e_.DecalBPC, -10, e_.DecalBPC >= -1249), AppliquerDecalB(); });
    clic(DecalARaz, [this] { e_.DecalAPC = 0, AppliquerDecalA(); });
    clic(DecalBRaz, [this] { e_.DecalBPC = 0, AppliquerDecalB(); });
    clic(AideBout, [this] {
        if (services_.ouvrirAide) services_.ouvrirAide(QStringLiteral("Oscillo"));
    });

    // Knobs: the selectors step or focus their list, the continuous ones open the fine-adjust bar.
    connect(BDTCom, &TPotar::OnMouseDown, this, [this](Qt::MouseButton b, QPoint) {
        // The click position is not used for selector knobs.
        PotarSelecteur(BDTCombo, b, &TScopeF::BDTSpinUpClick, &TScopeF::BDTSpinDownClick);
    });
    connect(SensACom, &TPotar::OnMouseDown, this, [this](Qt::MouseButton b, QPoint) {
        PotarSelecteur(SensACombo, b, &TScopeF::SensASpinUpClick, &TScopeF::SensASpinDownClick);
    });
    connect(SensBCom, &TPotar::OnMouseDown, this, [this](Qt::MouseButton b, QPoint) {
        PotarSelecteur(SensBCombo, b, &TScopeF::SensBSpinUpClick, &TScopeF::SensBSpinDownClick);
    });
    // The continuous knobs pass the click's screen position on, to place the fine-adjust bar.
    for (TPotar* potar : {DecalBDTCom, LevelCom, BDTVarCom, DecalACom, DecalBCom})
        connect(potar, &TPotar::OnMouseDown, this,
                [this, potar](Qt::MouseButton, QPoint pos) { PotarContinu(potar, pos); });

    connect(Ecran, &EcranScope::Clic, this, &TScopeF::QuitterPleinEcran);
}

void TScopeF::BDTSpinUpClick() {
    // Up moves to a lower index and down to a higher one. Down is allowed while the index is at
    // most 16, so the highest index reached is 17.
    Pas(e_.BDTIndex, -1, e_.BDTIndex > 0);
    AppliquerBDT();
}

void TScopeF::BDTSpinDownClick() {
    Pas(e_.BDTIndex, 1, e_.BDTIndex <= 16);
    AppliquerBDT();
}

void TScopeF::SensASpinUpClick() {
    Pas(e_.SensAIndex, -1, e_.SensAIndex > 0);
    AppliquerSensA();
}

void TScopeF::SensASpinDownClick() {
    // Down is allowed while the index is at most 10, so the highest index reached is 11.
    Pas(e_.SensAIndex, 1, e_.SensAIndex <= 10);
    AppliquerSensA();
}

void TScopeF::SensBSpinUpClick() {
    Pas(e_.SensBIndex, -1, e_.SensBIndex > 0);
    AppliquerSensB();
}

void TScopeF::SensBSpinDownClick() {
    Pas(e_.SensBIndex, 1, e_.SensBIndex <= 10);
    AppliquerSensB();
}

// With SpinSupFlag set, a click on the knob only gives focus to its list. Otherwise the left
// button acts as the up arrow and any other button as the down arrow.
void TScopeF::PotarSelecteur(QComboBox* liste, Qt::MouseButton bouton, void (TScopeF::*haut)(),
                             void (TScopeF::*bas)()) {
    if (e_.SpinSupFlag) {
        liste->setFocus(Qt::MouseFocusReason);
        return;
    }
    (this->*(bouton == Qt::LeftButton ? haut : bas))();
}

void TScopeF::PotarContinu(TPotar* potar, QPoint posEcran) {
    // The bar opens 50 pixels above the click. Nothing happens before LierReglage sets barF_.
    if (barF_) barF_->OuvrirReglage(potar, posEcran.x(), posEcran.y() - 50);
}

// Computes and draws the frame for the clock's current time and asks the screen to repaint. When
// channel B is not synchronous, it then draws a new random phase for B, from 0 to 6.27 (627
// hundredths, just under 2π), which the next frame uses.
void TScopeF::Rafraichir() {
    CalculerEtDessiner(e_, ecran_, services_.horloge->Maintenant());
    Ecran->update();
    if (!e_.Synchrone) e_.DephaseB = aleatoire_.bounded(628) * 0.01;
    if (services_.voltmetreBranche && services_.voltmetreBranche()) {
        // This counts refreshes while the voltmeter is connected. OnBoutClick sets the count to 9,
        // so the next refresh updates the voltmeter at once; otherwise the update comes every
        // tenth refresh.
        if (++CompteurVoltmetre >= 10) {
            if (services_.majVoltmetre) services_.majVoltmetre();
            CompteurVoltmetre = 0;
        }
    }
}

void TScopeF::TimerTimer() {
    // A tick that arrives while a refresh is still running is skipped instead of nesting.
    if (RafraichirEnCours) return;
    RafraichirEnCours = true;
    Rafraichir();
    RafraichirEnCours = false;
}

void TScopeF::OnBoutClick() {
    // The generator is reseeded from the system source on every power toggle; FixerGraineAleatoire
    // sets a fixed seed instead.
    aleatoire_.seed(QRandomGenerator::system()->generate());
    e_.OnFlag = !e_.OnFlag;
    {
        // The button's signals are blocked while it is set to mirror OnFlag.
        const QSignalBlocker bloque(OnBout);
        OnBout->setChecked(e_.OnFlag);
    }
    RelancerHorloge(e_);
    if (e_.OnFlag) {
        timer_->start();
        e_.SauterTraceFlag = true;
    } else {
        timer_->stop();
    }
    CompteurVoltmetre = 9;
    Rafraichir();
    DessinerLed();
    // Any open help is closed on every power toggle.
    if (services_.fermerAide) services_.fermerAide();
}

void TScopeF::closeEvent(QCloseEvent* ev) {
    // The oscilloscope lives as long as the application.
    if (services_.fermetureAutorisee && services_.fermetureAutorisee())
        ev->accept();
    else
        ev->ignore();
}

void TScopeF::keyPressEvent(QKeyEvent* ev) {
    // A frameless window means full screen; any key then leaves it, and the key is consumed.
    if (windowFlags().testFlag(Qt::FramelessWindowHint)) {
        QuitterPleinEcran();
        return;
    }
    QWidget::keyPressEvent(ev);
}

void TScopeF::showEvent(QShowEvent* ev) {
    QWidget::showEvent(ev);
    // The traces are redrawn from the bench each time the window is shown, so the screen is up to
    // date even while the timer is stopped.
    ecran_.DessinerTraces(e_);
    Ecran->update();
}

} // namespace ulka
