/*
 * Builds the fine-adjust dialog: a scroll bar with its keys remapped and three picture buttons for
 * help, centre and close. Windows register their knobs with Lier, which fills the slot of a
 * 15-entry table indexed by target code. Preparer then finds the slot whose knob is the pressed
 * control, loads that target's range, steps and caption from TableCibles, and opens the bar at the
 * field's current value. Each later bar movement writes position times echelle into the bound
 * field and runs the bound apply operation; barActif_ stays false during set-up so the changes
 * made there write nothing back.
 */
#include "BarF.h"

#include "FenetreBanc.h"
#include "Images.h"
#include "Polices.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QScrollBar>

namespace ulka {

namespace {

// Qt's horizontal scroll bar may run its arrow keys the other way; this one answers the keys as the
// classic desktop's scroll bar does: Left and Up lower by the small step, Right and Down raise it, Page
// Up and Page Down take the large step, Home and End go to the ends.
class BarreReglage : public QScrollBar {
  public:
    using QScrollBar::QScrollBar;

  protected:
    // Only the listed keys are intercepted; every other key gets the normal scroll bar handling.
    void keyPressEvent(QKeyEvent* e) override {
        switch (e->key()) {
        case Qt::Key_Left:
        case Qt::Key_Up:
            triggerAction(SliderSingleStepSub);
            break;
        case Qt::Key_Right:
        case Qt::Key_Down:
            triggerAction(SliderSingleStepAdd);
            break;
        case Qt::Key_PageUp:
            triggerAction(SliderPageStepSub);
            break;
        case Qt::Key_PageDown:
            triggerAction(SliderPageStepAdd);
            break;
        case Qt::Key_Home:
            triggerAction(SliderToMinimum);
            break;
        case Qt::Key_End:
            triggerAction(SliderToMaximum);
            break;
        default:
            QScrollBar::keyPressEvent(e);
        }
    }
};

} // namespace

TBarF::TBarF(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    setWindowTitle(QStringLiteral(" Réglage"));
    setModal(true);
    setFont(PolicePanneau(11));
    setFixedSize(154, 43);
    PreparerFenetreBanc(*this);

    bar_ = new BarreReglage(Qt::Horizontal, this);
    bar_->setGeometry(3, 2, 149, 15);
    // A provisional page step; Preparer replaces the range and both step sizes for each target.
    bar_->setPageStep(10);
    bar_->setFocusPolicy(Qt::StrongFocus);
    connect(bar_, &QScrollBar::valueChanged, this, &TBarF::BarChange);

    const QColor fond = palette().color(QPalette::Button);
    // Each button's icon has its corner colour replaced by the button face, and the buttons take
    // no focus so the keys stay with the bar.
    auto bouton = [&](int x, const char* image, const QString& bulle) {
        auto* b = new QPushButton(this);
        b->setGeometry(x, 22, 26, 20);
        b->setIcon(ImageTransparente(QString::fromLatin1(image), fond));
        b->setToolTip(bulle);
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoDefault(false);
        return b;
    };
    aideBout_ = bouton(68, "aide", QStringLiteral(" Aide"));
    centreBout_ = bouton(96, "centre", QStringLiteral(" Position centrale"));
    cacherBout_ = bouton(124, "fermer", QStringLiteral(" Fermer"));
    connect(aideBout_, &QPushButton::clicked, this, [this] {
        // Help opens only when the owner has set OuvrirAide; otherwise the click does nothing.
        if (OuvrirAide) OuvrirAide(QStringLiteral("POTAR"));
    });
    connect(centreBout_, &QPushButton::clicked, this, &TBarF::CentreClic);
    connect(cacherBout_, &QPushButton::clicked, this, &TBarF::accept);
}

void TBarF::Lier(int code, QWidget* potar, std::int32_t* champ, std::function<void()> appliquer) {
    // Codes absent from TableCibles (4, negatives, 15 and above) are ignored, which also keeps the
    // index into liaisons_ below 15.
    if (!TrouverCible(code)) return;
    liaisons_[static_cast<std::size_t>(code)] = {potar, champ, std::move(appliquer)};
}

const TBarF::Liaison* TBarF::LiaisonCourante() const {
    // barCible_ is -1 when no knob matched in Preparer.
    if (barCible_ < 0 || barCible_ >= static_cast<int>(liaisons_.size())) return nullptr;
    const Liaison& l = liaisons_[static_cast<std::size_t>(barCible_)];
    // A slot with no field counts as unbound.
    return l.champ ? &l : nullptr;
}

void TBarF::Preparer(QWidget* control, int x, int y) {
    // Cleared first so that the setMinimum, setMaximum and setValue calls below, which can emit
    // valueChanged, write nothing into any field.
    barActif_ = false;
    barCible_ = -1;
    // Walks the table in order and stops at the first bound target whose knob is control; a null
    // control matches nothing and leaves barCible_ at -1.
    for (const auto& c : TableCibles) {
        const Liaison& l = liaisons_[static_cast<std::size_t>(c.code)];
        if (control && l.potar == control && l.champ) {
            barCible_ = c.code;
            break;
        }
    }
    PlacerSurEcran(*this, QPoint(x, y));
    // With no matching target the bar keeps the range, value and caption of its previous opening.
    if (const DefCible* c = TrouverCible(barCible_); c && LiaisonCourante()) {
        bar_->setMinimum(c->min);
        bar_->setMaximum(c->max);
        // Example: an amplitude A field of 2 500 000 with echelle 1000 opens the bar at position
        // 2500.
        bar_->setValue(PositionOuverture(*c, *LiaisonCourante()->champ));
        bar_->setSingleStep(c->petitPas);
        bar_->setPageStep(c->grandPas);
        setWindowTitle(QString::fromUtf8(c->legende));
    }
    barActif_ = true;
}

void TBarF::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // The keys act on the bar at once, without a click on it first.
    activateWindow();
    bar_->setFocus(Qt::ActiveWindowFocusReason);
}

void TBarF::OuvrirReglage(QWidget* control, int x, int y) {
    Preparer(control, x, y);
    exec();
}

void TBarF::BarChange(int position) {
    // Ignored while Preparer adjusts the bar.
    if (!barActif_) return;
    const Liaison* l = LiaisonCourante();
    const DefCible* c = TrouverCible(barCible_);
    if (!l || !c) return;
    *l->champ = position * c->echelle;
    // The field has just been set to position x echelle, e.g. 2500 x 1000 = 2 500 000 for an
    // amplitude; the apply operation then carries it to the bench.
    if (l->appliquer) l->appliquer();
}

void TBarF::CentreClic() {
    // setValue emits valueChanged only when the position moves, so the centre reaches the field
    // through BarChange; e.g. Base de temps variable centres on 100.
    if (const DefCible* c = TrouverCible(barCible_)) bar_->setValue(PositionCentre(*c));
}

} // namespace ulka
