/*
 * One DC supply window for channel A or B. Its knob, step arrows and reset button edit the shared
 * model's value, and each edit goes through MiseAJour, which runs m_.Borner, moves the knob to the
 * model's position, writes the supply into the bench record and asks the oscilloscope to refresh.
 * At construction the fine-adjust bar is linked to the same value and calls MiseAJour too, so
 * every path ends in that one update.
 */
#include "AlimF.h"

#include "instruments/Composants.h"

#include "controls/BarF.h"
#include "controls/Polices.h"
#include "controls/SpinFleches.h"
#include "controls/TPotar.h"

#include <QLabel>
#include <QToolButton>

namespace ulka {

TAlimF::TAlimF(ModeleAlim& modele, EtatBanc& banc, const Restrictions& droits, bool voieA, TBarF& barF,
               ServicesInstrument services, QWidget* parent)
    : QWidget(parent, DrapeauxInstrument()), m_(modele), e_(banc), droits_(droits), voieA_(voieA),
      barF_(barF), services_(std::move(services)) {
    setFont(PolicePanneau(11));
    PreparerFenetreInstrument(
        this, voieA ? QStringLiteral("Alimentation, Voie A") : QStringLiteral("Alimentation, Voie B"),
        QSize(138, 65));
    // CreerComposants must run before Connecter and the bar link, which both use ContinuCom and
    // the buttons.
    CreerComposants();
    Connecter();
    // Fine-adjust bar: supply A is target 12, supply B target 14.
    barF_.Lier(voieA ? 12 : 14, ContinuCom, &m_.UmCont, [this] { MiseAJour(); });
}

void TAlimF::CreerComposants() {
    Panel1 = new QWidget(this);
    Panel1->setGeometry(2, 4, 91, 57);

    ContinuCom = new TPotar(Panel1);
    ContinuCom->setGeometry(25, 12, 42, 42);
    ContinuCom->setBevelWidth(3);
    ContinuCom->setStartAngle(225);
    // The knob spans -12000 to 12000 with a tick every 2000, thirteen ticks from end to end.
    ContinuCom->setMin(-12000);
    ContinuCom->setMax(12000);
    ContinuCom->setShowMultipleTicks(true);
    ContinuCom->setTickStep(2000);
    ContinuCom->setToolTip(QStringLiteral(" Réglage de la tension de sortie"));

    const QFont gras = PolicePanneau(9, true);
    ContinuLab1 = Etiquette(Panel1, {42, 1}, QStringLiteral("0 V"), gras);
    ContinuLab2 = Etiquette(Panel1, {2, 46}, QStringLiteral("-12 V"), gras);
    ContinuLab3 = Etiquette(Panel1, {68, 46}, QStringLiteral("12 V"), gras);
    for (QLabel* l : {ContinuLab1, ContinuLab2, ContinuLab3})
        l->setAttribute(Qt::WA_TranslucentBackground);

    ContinuSpin = new SpinFleches(Panel1);
    ContinuSpin->setGeometry(5, 4, 18, 22);
    ContinuRaz = BoutonGlyphe(Panel1, QRect(69, 4, 19, 22), "raz", QStringLiteral(" Tension à zéro"));
    AideBout = BoutonGlyphe(this, QRect(108, 41, 28, 23), "aide", QStringLiteral(" Accès à l'aide"));
}

void TAlimF::Connecter() {
    connect(ContinuSpin, &SpinFleches::HautClic, this, [this] {
        // Pas moves the value one step; MiseAJour then runs m_.Borner before the knob or the bench
        // sees it.
        m_.Pas(+1);
        MiseAJour();
    });
    connect(ContinuSpin, &SpinFleches::BasClic, this, [this] {
        m_.Pas(-1);
        MiseAJour();
    });
    connect(ContinuRaz, &QToolButton::clicked, this, [this] {
        m_.UmCont = 0;
        MiseAJour();
    });
    connect(ContinuCom, &TPotar::OnMouseDown, this,
            [this](Qt::MouseButton, QPoint pos) { barF_.OuvrirReglage(ContinuCom, pos.x(), pos.y() - 50); });
    connect(AideBout, &QToolButton::clicked, this, [this] {
        if (services_.ouvrirAide) services_.ouvrirAide(QStringLiteral("Alim"));
    });
}

void TAlimF::MiseAJour() {
    // Borner comes first so the knob and the bench both get the value as Borner leaves it.
    m_.Borner();
    ContinuCom->setPosition(m_.PositionPotar());
    EnvoieSignal();
}

void TAlimF::EnvoieSignal() {
    // The model writes this supply into the bench record for its channel; the refresh then redraws
    // the oscilloscope from that record.
    m_.EnvoieSignal(e_, voieA_);
    if (services_.rafraichir) services_.rafraichir();
}

void TAlimF::AppliqueDroits() {
    // AideBout is left out of this list, so help stays reachable when VContAll withholds the
    // controls.
    for (QWidget* w : std::initializer_list<QWidget*>{ContinuCom, ContinuLab1, ContinuLab2, ContinuLab3,
                                                      ContinuSpin, ContinuRaz})
        w->setEnabled(droits_.VContAll);
}

void TAlimF::closeEvent(QCloseEvent* ev) {
    DemandeFermeture(ev, services_);
}

void TAlimF::showEvent(QShowEvent* ev) {
    QWidget::showEvent(ev);
    // Updating on each show brings the knob and the bench back in line with a value changed while
    // the window was hidden.
    MiseAJour();
}

} // namespace ulka
