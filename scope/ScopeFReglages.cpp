// The oscilloscope window's apply operations: derived values from the bench, controls set from it
// (without raising their events), screen size and full screen.

#include "ScopeF.h"

#include "EcranScope.h"
#include "controls/InverseurCouplage.h"
#include "controls/SpinFleches.h"
#include "controls/TPotar.h"

#include "engine/Derives.h"
#include "engine/Tables.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QScreen>
#include <QSignalBlocker>
#include <QToolButton>

namespace ulka {

namespace {

// Sets the list's index with its signals blocked until the end of the scope, so showing a bench
// value raises no selection event.
void Selectionner(QComboBox* liste, int index) {
    const QSignalBlocker bloque(liste);
    liste->setCurrentIndex(index);
}

// Sets the button's checked state with its signals blocked in the same way, so no toggled or
// clicked handler runs.
void Enfoncer(QToolButton* bouton, bool enfonce) {
    const QSignalBlocker bloque(bouton);
    bouton->setChecked(enfonce);
}

} // namespace

// CalculerBDT runs first so that BDTIndex and BdtVarPC are current before the knobs and the list
// read them.
void TScopeF::AppliquerBDT() {
    CalculerBDT(e_);
    BDTCom->setPosition(e_.BDTIndex);
    // The variable knob's scale runs the other way from BdtVarPC: a value of 30 puts the knob at
    // 70.
    BDTVarCom->setPosition(100 - e_.BdtVarPC);
    Selectionner(BDTCombo, e_.BDTIndex);
    Rafraichir();
}

void TScopeF::AppliquerDecalBDT() {
    DecalBDTCom->setPosition(e_.DecalBDTPC);
    Rafraichir();
}

void TScopeF::AppliquerSensA() {
    CalculerSensA(e_);
    SensACom->setPosition(e_.SensAIndex);
    Selectionner(SensACombo, e_.SensAIndex);
    Rafraichir();
}

void TScopeF::AppliquerSensB() {
    CalculerSensB(e_);
    SensBCom->setPosition(e_.SensBIndex);
    Selectionner(SensBCombo, e_.SensBIndex);
    Rafraichir();
}

void TScopeF::AppliquerDecalA() {
    DecalACom->setPosition(e_.DecalAPC);
    Rafraichir();
}

void TScopeF::AppliquerDecalB() {
    DecalBCom->setPosition(e_.DecalBPC);
    Rafraichir();
}

void TScopeF::AppliquerNiveau() {
    LevelCom->setPosition(e_.TriggerLevel);
    Rafraichir();
}

// CalculerSpot runs first so that IndexIntensity and IndexFocus are current before the knobs read
// them.
void TScopeF::AppliquerSpot() {
    CalculerSpot(e_);
    IntensityCom->setPosition(e_.IndexIntensity);
    FocusCom->setPosition(e_.IndexFocus);
    Rafraichir();
}

// Sets the coupling switches, the mode, sign, slope, trigger and source buttons, the labels and
// the spin boxes from the bench. It does not call Rafraichir.
void TScopeF::AfficherBoutons() {
    CouplACom->setPosition(e_.CouplA);
    CouplBCom->setPosition(e_.CouplB);
    // The mode button is found by its id ChoixCanal in groupeModes_. When no button has that id,
    // none is pressed.
    if (auto* mode = qobject_cast<QToolButton*>(groupeModes_->button(e_.ChoixCanal))) Enfoncer(mode, true);
    Enfoncer(MoinsYBBout, e_.MoinsYBFlag);
    // A pressed button means the flag is false: FmBout is down when FmFlag is off, and its icon
    // shows the rising front only when FmFlag is on.
    Enfoncer(FmBout, !e_.FmFlag);
    Enfoncer(AutoTrigBout, !e_.AutoTriggerFlag);
    Enfoncer(TrigVoieBout, !e_.TrigVoieA);
    FmBout->setIcon(e_.FmFlag ? frontMontant_ : frontDescendant_);
    AutoTrigBout->setIcon(e_.AutoTriggerFlag ? modeAuto_ : modeDeclenche_);
    TrigVoieBout->setText(e_.TrigVoieA ? QStringLiteral("YA ") : QStringLiteral("YB "));
    for (QLabel* l : {TDivLab, VDivLab1, VDivLab2})
        l->setVisible(e_.LabelSupFlag);
    SensASpin->setVisible(e_.SpinSupFlag);
    SensBSpin->setVisible(e_.SpinSupFlag);
    // This gives the same condition as AppliqueDroits, so BDTSpin ends up the same whichever of
    // the two runs last.
    BDTSpin->setVisible(e_.SpinSupFlag && droits_.Vbdt);
    DessinerCouplages();
}

// Each Appliquer step refreshes the screen. The buttons come last because they depend on flags
// only, not on derived values.
void TScopeF::AfficherReglages() {
    AppliquerBDT();
    AppliquerDecalBDT();
    AppliquerSensA();
    AppliquerSensB();
    AppliquerDecalA();
    AppliquerDecalB();
    AppliquerNiveau();
    AppliquerSpot();
    AfficherBoutons();
}

void TScopeF::AppliqueDroits(const Restrictions& d) {
    // droits_ is stored before anything else because AfficherBoutons reads droits_.Vbdt later to
    // decide whether BDTSpin is shown.
    droits_ = d;
    // A right that is withheld disables its label and knob and hides its spin box, rather than
    // hiding the whole group.
    for (QWidget* w : std::initializer_list<QWidget*>{IntensityLab, IntensityCom, FocusLab, FocusCom})
        w->setEnabled(d.Vfoin);
    IntensitySpin->setVisible(d.Vfoin);
    FocusSpin->setVisible(d.Vfoin);
    for (QWidget* w : std::initializer_list<QWidget*>{LevelLab, LevelRAZBout, LevelCom})
        w->setEnabled(d.Vlevel);
    LevelSpin->setVisible(d.Vlevel);
    for (QWidget* w : {FmBout, AutoTrigBout, TrigVoieBout})
        w->setEnabled(d.Vsource);
    for (QWidget* w : std::initializer_list<QWidget*>{BDTVarLab, BDTVarCom, BDTVarRaz})
        w->setEnabled(d.Vbdtvar);
    BDTVarSpin->setVisible(d.Vbdtvar);
    for (QWidget* w : std::initializer_list<QWidget*>{TDivLab, BDTCom, BDTCombo})
        w->setEnabled(d.Vbdt);
    BDTSpin->setVisible(d.Vbdt && e_.SpinSupFlag);
    for (QWidget* w : {YABout, YBBout, XYBout, DualBout, addBout})
        w->setEnabled(d.VCanal);
    CouplACom->setEnabled(d.Vcouple);
    CouplBCom->setEnabled(d.Vcouple);
    MoinsYBBout->setEnabled(d.VMoinsYB);
}

void TScopeF::DessinerLed() {
    Led->setPixmap(e_.OnFlag ? ledAllumee_ : ledEteinte_);
}

void TScopeF::DessinerCouplages() {
    const QPixmap& legende = e_.CouplageNoSymboleFlag ? couplageTextes_ : couplageSymboles_;
    Couplage1->setPixmap(legende);
    Couplage2->setPixmap(legende);
}

// AppliquerDimensionIndex settles DimensionIndex before it is used, unchecked, as an index into
// TableDimensions.
void TScopeF::AppliquerDimension() {
    AppliquerDimensionIndex(e_);
    const EntreeDimension& d = TableDimensions[static_cast<std::size_t>(e_.DimensionIndex)];
    setFixedSize(d.clientW, d.clientH);
    Panneau->move(d.panneauX, 1);
    BiseauBas->setVisible(d.biseauBas);
    // The bevel fills the space from y 217 to 3 pixels above the bottom: a client height of 300
    // gives it a height of 80.
    BiseauBas->setGeometry(d.panneauX, 217, 325, d.clientH - 220);
    Logo->setVisible(d.logoVisible);
    Logo->move(d.logoX, d.logoY);
    Logo->raise();
    Ecran->setGeometry(4, 4, d.ecranW, d.ecranH);
    // The screen size is read back from the widget after setGeometry. The graticule is then drawn
    // at that size, before the settings are shown again.
    FixerDimensionEcran(e_, Ecran->width(), Ecran->height());
    ecran_.DessinerGraticule(e_);
    AfficherReglages();
}

// Callers set PleinEcranFlag beforehand, and this method only picks the matching transition.
void TScopeF::PleinEcran() {
    if (PleinEcranFlag)
        EntrerPleinEcran();
    else
        QuitterPleinEcran();
}

void TScopeF::EntrerPleinEcran() {
    QScreen* ecran = screen();
    // Without a screen, the code assumes a 1024×768 area.
    const QRect zone = ecran ? ecran->geometry() : QRect(0, 0, 1024, 768);
    const TailleEcran t = TaillePleinEcran(zone.width(), zone.height());
    // Saves the window's position so that QuitterPleinEcran can move it back there.
    positionNormale_ = pos();
    Panneau->hide();
    Logo->hide();
    BiseauBas->hide();
    Ecran->setEnabled(true);
    // Changing the window flags hides the window, so it is shown again further down with
    // showFullScreen.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setFixedSize(zone.size());
    setGeometry(zone);
    // Centres the screen: an area of 1920×1080 with t of 1600×1000 puts it at (160, 40). The black
    // palette fills the margins around it.
    Ecran->setGeometry((zone.width() - t.w) / 2, (zone.height() - t.h) / 2, t.w, t.h);
    QPalette noir = palette();
    noir.setColor(QPalette::Window, Qt::black);
    setPalette(noir);
    setAutoFillBackground(true);
    showFullScreen();
    FixerDimensionEcran(e_, t.w, t.h);
    ecran_.DessinerGraticule(e_);
    AfficherReglages();
    Rafraichir();
    // The window takes the keyboard focus while in full screen, and QuitterPleinEcran gives it
    // back up with NoFocus.
    setFocusPolicy(Qt::StrongFocus);
    activateWindow();
    setFocus();
}

void TScopeF::QuitterPleinEcran() {
    // The frameless flag marks a real full screen. Otherwise only the panel, the focus and the
    // size are reset.
    const bool etaitPlein = windowFlags().testFlag(Qt::FramelessWindowHint);
    PleinEcranFlag = false;
    Ecran->setEnabled(false);
    if (etaitPlein) {
        setAutoFillBackground(false);
        setPalette(QPalette());
        setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        showNormal();
        move(positionNormale_);
    }
    Ecran->move(4, 4);
    Panneau->show();
    setFocusPolicy(Qt::NoFocus);
    Rafraichir();
    // AppliquerDimension runs last. It restores the fixed size, the bevel and the logo from the
    // table, and redraws the graticule.
    AppliquerDimension();
}

} // namespace ulka
