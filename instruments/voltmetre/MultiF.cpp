/*
 * Builds the voltmeter window and ties its buttons to shared state: the DC/AC pair writes the
 * program's mode flag, the channel toggle writes the voltmeter's channel in the connections
 * record, and holding the mouse on the display freezes the reading. MiseAJour brings the buttons
 * in line with that state and then calls Mesure. Mesure recomputes Lecture unless the reading is
 * frozen, then redraws through DecouperLecture and ComposerVoltmetre. A hide that is not
 * spontaneous switches the voltmeter off in the connections and runs the close callback.
 */
#include "MultiF.h"

#include "AfficheurVoltmetre.h"
#include "EcranLCD.h"

#include "controls/FenetreBanc.h"
#include "controls/Images.h"
#include "controls/Polices.h"
#include "instruments/models/LectureVoltmetre.h"

#include <QButtonGroup>
#include <QHideEvent>
#include <QToolButton>

namespace ulka {

namespace {

const QString Titre = QStringLiteral(" Voltmètre");

// Makes one of the four icon buttons. The icon is rendered against the parent's button colour, and
// the button never takes keyboard focus.
QToolButton* Bouton(QWidget* parent, QRect r, const char* glyphe, const QString& bulle) {
    auto* b = new QToolButton(parent);
    b->setGeometry(r);
    b->setIcon(ImageTransparente(QString::fromLatin1(glyphe), parent->palette().color(QPalette::Button)));
    b->setToolTip(bulle);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

} // namespace

TMultiF::TMultiF(EtatBanc& banc, Connexions& connexions, bool& modeContinu, const Restrictions& droits,
                 ServicesInstrument services, std::function<void()> fermee, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      e_(banc), cx_(connexions), modeContinu_(modeContinu), droits_(droits), services_(std::move(services)),
      fermee_(std::move(fermee)) {
    setWindowTitle(Titre);
    PreparerFenetreBanc(*this);
    setFont(PolicePanneau(11));
    setFixedSize(121, 97);
    CreerComposants();
    Connecter();
}

void TMultiF::CreerComposants() {
    LCD = new EcranLCD(this);
    LCD->setGeometry(3, 4, 114, 38);
    VDCBout = Bouton(this, QRect(3, 48, 28, 22), "vdc", QStringLiteral(" Mesure d'un tension continue"));
    VACBout = Bouton(this, QRect(32, 48, 28, 22), "vac", QStringLiteral(" Mesure d'une tension alternative"));
    // A QButtonGroup is exclusive by default, so checking one of the pair unchecks the other; DC
    // starts checked.
    for (QToolButton* b : {VDCBout, VACBout})
        b->setCheckable(true);
    auto* groupe = new QButtonGroup(this);
    groupe->addButton(VDCBout);
    groupe->addButton(VACBout);
    VDCBout->setChecked(true);
    AideBout = Bouton(this, QRect(61, 48, 28, 22), "aide", QStringLiteral(" Accès à l'aide"));
    CloseBout = Bouton(this, QRect(90, 48, 28, 22), "fermer", QStringLiteral(" Fermer le voltmètre"));
    MultiVoieBout = new QToolButton(this);
    MultiVoieBout->setGeometry(3, 72, 116, 22);
    MultiVoieBout->setCheckable(true);
    MultiVoieBout->setText(QStringLiteral("Voltmètre sur voie A"));
    MultiVoieBout->setToolTip(QStringLiteral(" Coonecter le voltmètre sur la voie A ou la voie B"));
    MultiVoieBout->setFocusPolicy(Qt::NoFocus);
}

void TMultiF::Connecter() {
    connect(VDCBout, &QToolButton::clicked, this, [this] { modeContinu_ = true; });
    connect(VACBout, &QToolButton::clicked, this, [this] { modeContinu_ = false; });
    connect(AideBout, &QToolButton::clicked, this, [this] {
        if (services_.ouvrirAide) services_.ouvrirAide(QStringLiteral("VOLTMETRE"));
    });
    connect(CloseBout, &QToolButton::clicked, this, &TMultiF::close);
    connect(MultiVoieBout, &QToolButton::clicked, this, &TMultiF::MultiVoieBoutClick);
    connect(LCD, &EcranLCD::Enfonce, this, &TMultiF::LCDMouseDown);
    connect(LCD, &EcranLCD::Relache, this, &TMultiF::LCDMouseUp);
}

void TMultiF::MiseAJour() {
    const bool voieB = cx_.EtatVoltmetre == VoltmetreVoieB;
    // When the voltmeter is off, the channel button keeps its last state; only an active channel
    // is shown on it.
    if (cx_.EtatVoltmetre != VoltmetreEteint) {
        MultiVoieBout->setChecked(voieB);
        MultiVoieBout->setText(voieB ? QStringLiteral("Voltmètre sur voie B")
                                     : QStringLiteral("Voltmètre sur voie A"));
    }
    (modeContinu_ ? VDCBout : VACBout)->setChecked(true);
    Mesure();
}

void TMultiF::Mesure() {
    // While the bench is on and the display is held, the previous Lecture stays. When the bench is
    // off, the reading is always recomputed, and the old value is handed to MesureVoltmetre as
    // well.
    if (!e_.OnFlag || !Fige) Lecture = MesureVoltmetre(e_, cx_.EtatVoltmetre, modeContinu_, Lecture);
    Dessiner();
}

void TMultiF::Dessiner() {
    // The bench's power flag chooses between the digits and the logo.
    LCD->Afficher(ComposerVoltmetre(DecouperLecture(Lecture), e_.OnFlag));
}

void TMultiF::MultiVoieBoutClick() {
    const bool voieB = MultiVoieBout->isChecked();
    // This writes the connections record directly, so the next Mesure reads the new channel.
    cx_.EtatVoltmetre = voieB ? VoltmetreVoieB : VoltmetreVoieA;
    MultiVoieBout->setText(voieB ? QStringLiteral("Voltmètre sur voie B")
                                 : QStringLiteral("Voltmètre sur voie A"));
}

void TMultiF::LCDMouseDown() {
    // A press while the bench is off neither freezes the reading nor changes the title.
    if (!e_.OnFlag) return;
    Fige = true;
    setWindowTitle(QStringLiteral(" Voltmètre ( figé )"));
}

void TMultiF::LCDMouseUp() {
    // A release always unfreezes, even when the press was ignored.
    Fige = false;
    setWindowTitle(Titre);
}

void TMultiF::AppliqueDroits() {
    // Only close and help follow the exercise's rights; the mode and channel buttons stay usable.
    CloseBout->setEnabled(droits_.VVolt);
    AideBout->setEnabled(droits_.VAide);
}

void TMultiF::showEvent(QShowEvent* ev) {
    QWidget::showEvent(ev);
    AppliqueDroits(); // the rights in force may have changed while the window was hidden
    MiseAJour();
}

void TMultiF::hideEvent(QHideEvent* ev) {
    QWidget::hideEvent(ev);
    if (ev->spontaneous()) return; // minimised, not closed
    // Any hold is released, so a reopened window does not start frozen. The voltmeter is then
    // marked off in the connections before the owner is told.
    LCDMouseUp();
    cx_.EtatVoltmetre = VoltmetreEteint;
    if (fermee_) fermee_();
}

} // namespace ulka
