/*
 * A modal tool dialog that edits the bench's synchronisation state. The radio pair writes
 * EtatBanc::Synchrone. The arrows and the reset button move a phase in 5-degree steps; the phase
 * is kept in degrees in DephaseDeg and in radians in EtatBanc::DephaseB. Preparer reads the bench
 * back into the radios and DephaseDeg, and Ouvre runs it before exec. The identical-frequencies
 * button copies generator A's setting into B and redraws B's window if LierGBFB gave one.
 */
#include "PhaseF.h"

#include "instruments/gbf/GBF.h"
#include "instruments/models/ModeleGBF.h"

#include "controls/FenetreBanc.h"
#include "controls/Images.h"
#include "controls/Polices.h"
#include "controls/SpinFleches.h"

#include "engine/Arrondi.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <numbers>

namespace ulka {

int DegresAffiches(double dephaseB) {
    // Radians become degrees and are rounded by Nint, then integer division truncates toward zero
    // to a multiple of 5: 0.3 rad is 17.19 degrees, which rounds to 17 and is shown as 15; -0.3
    // rad gives -15.
    return Nint(dephaseB * 360 / (2 * std::numbers::pi)) / 5 * 5;
}

TPhaseF::TPhaseF(EtatBanc& banc, const ModeleGBF& gbfA, ModeleGBF& gbfB, ServicesInstrument services,
                 QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint), e_(banc), gbfA_(gbfA),
      gbfB_(gbfB), services_(std::move(services)) {
    setWindowTitle(QStringLiteral(" Synchronisation des GBF ( Voies A & B )"));
    setModal(true);
    setFont(PolicePanneau(11));
    setFixedSize(225, 93);
    PreparerFenetreBanc(*this);

    NoSynchroRadio = new QRadioButton(QStringLiteral(" &Non synchronisés"), this);
    NoSynchroRadio->setGeometry(8, 4, 113, 17);
    SynchroRadio = new QRadioButton(QStringLiteral(" &Synchronisés"), this);
    SynchroRadio->setGeometry(8, 24, 113, 17);
    // The toggled connections are made below, so this initial check writes nothing to the bench.
    SynchroRadio->setChecked(true);
    PhaseLab = new QLabel(QStringLiteral("Déphasage ( voie B ) :"), this);
    PhaseLab->move(20, 44);
    PhaseLab->adjustSize();
    const QColor fond = palette().color(QPalette::Button);
    PhaseRazBout = new QToolButton(this);
    PhaseRazBout->setGeometry(139, 40, 19, 23);
    PhaseRazBout->setIcon(ImageTransparente(QStringLiteral("raz"), fond));
    PhaseRazBout->setToolTip(QStringLiteral(" Déphasage nul"));
    PhaseSpin = new SpinFleches(this);
    PhaseSpin->setGeometry(160, 40, 17, 23);
    PhaseEd = new QLineEdit(this);
    PhaseEd->setGeometry(176, 40, 45, 22);
    // Only the arrows and the reset button change the shown value.
    PhaseEd->setReadOnly(true);
    PhaseEd->setFocusPolicy(Qt::NoFocus);
    IdenticBout = new QPushButton(QStringLiteral("&Fréquences identiques"), this);
    IdenticBout->setGeometry(12, 66, 125, 22);
    IdenticBout->setAutoDefault(false);
    AideBout = new QToolButton(this);
    AideBout->setGeometry(172, 72, 23, 20);
    AideBout->setIcon(ImageTransparente(QStringLiteral("aide"), fond));
    CacherBout = new QToolButton(this);
    CacherBout->setGeometry(198, 72, 23, 20);
    CacherBout->setIcon(ImageTransparente(QStringLiteral("fermer"), fond));
    CacherBout->setToolTip(QStringLiteral(" Fermer"));

    // A radio button runs its handler only when it becomes checked.
    connect(NoSynchroRadio, &QRadioButton::toggled, this, [this](bool coche) {
        if (coche) ClicRadio();
    });
    connect(SynchroRadio, &QRadioButton::toggled, this, [this](bool coche) {
        if (coche) ClicRadio();
    });
    connect(PhaseSpin, &SpinFleches::HautClic, this, [this] {
        // The limits keep the phase within -360..360: from 355, up gives 360, and a further up
        // does nothing.
        if (DephaseDeg < 360) ChangerDegres(DephaseDeg + 5);
    });
    connect(PhaseSpin, &SpinFleches::BasClic, this, [this] {
        if (DephaseDeg > -360) ChangerDegres(DephaseDeg - 5);
    });
    connect(PhaseRazBout, &QToolButton::clicked, this, [this] { ChangerDegres(0); });
    connect(IdenticBout, &QPushButton::clicked, this, [this] {
        // Only the model of B changes when fenetreB_ is still null.
        gbfB_.Gamme = gbfA_.Gamme;
        gbfB_.FreqPos = gbfA_.FreqPos;
        if (fenetreB_) fenetreB_->MiseAJour();
    });
    // accept hides the dialog and ends the exec started by Ouvre.
    connect(CacherBout, &QToolButton::clicked, this, &TPhaseF::accept);
    Afficher();
}

void TPhaseF::Afficher() {
    PhaseEd->setText(QStringLiteral(" %1 °").arg(DephaseDeg));
}

void TPhaseF::ClicRadio() {
    // The phase controls are disabled while the generators run free, but DephaseB is still
    // rewritten from DephaseDeg.
    e_.Synchrone = SynchroRadio->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{PhaseSpin, PhaseEd, PhaseLab})
        w->setEnabled(e_.Synchrone);
    e_.DephaseB = DephaseDeg * 2 * std::numbers::pi / 360;
}

void TPhaseF::ChangerDegres(int degres) {
    DephaseDeg = degres;
    Afficher();
    // For example, 90 degrees is stored as pi/2, about 1.5708 rad.
    e_.DephaseB = DephaseDeg * 2 * std::numbers::pi / 360;
    if (services_.rafraichir) services_.rafraichir();
}

void TPhaseF::Preparer(int x, int y) {
    PlacerSurEcran(*this, QPoint(x, y));
    (e_.Synchrone ? SynchroRadio : NoSynchroRadio)->setChecked(true);
    DephaseDeg = DegresAffiches(e_.DephaseB);
    Afficher();
}

void TPhaseF::Ouvre(int x, int y) {
    Preparer(x, y);
    // Blocks until the dialog is closed through accept.
    exec();
}

} // namespace ulka
