/*
 * Shows the dynamo panel and keeps it in step with ModeleDynamo. The spin arrows, the reset button
 * and the fine-adjust bar all change VitesseDynamo; MiseAJour then bounds it, rewrites the readout
 * and the title, and pushes the wave onto the connected channel of the bench. Restrictions decide
 * whether the speed is readable and whether it can be changed.
 */
#include "DynamoF.h"

#include "instruments/Composants.h"
#include "instruments/ImageCliquable.h"

#include "controls/BarF.h"
#include "controls/Images.h"
#include "controls/Polices.h"
#include "controls/SpinFleches.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace ulka {

TDynamoF::TDynamoF(ModeleDynamo& modele, EtatBanc& banc, const Connexions& connexions,
                   const Restrictions& droits, TBarF& barF, ServicesInstrument services, QWidget* parent)
    : QWidget(parent, DrapeauxInstrument()), m_(modele), e_(banc), cx_(connexions), droits_(droits),
      barF_(barF), services_(std::move(services)) {
    setFont(PolicePanneau(11));
    PreparerFenetreInstrument(this, QStringLiteral(" Génératrice de bicyclette"), QSize(222, 167));
    CreerComposants();
    Connecter();
    // Target 13 of the fine-adjust bar edits VitesseDynamo directly and calls MiseAJour after each
    // change, so the bar needs no other link to this window.
    barF_.Lier(13, Dessin, &m_.VitesseDynamo, [this] { MiseAJour(); });
}

QString TDynamoF::TexteVitesse(std::int32_t vitesse, bool lisible) {
    // With the readout hidden, the speed is replaced by fixed text; otherwise 1500 gives " 1500
    // tours/min".
    if (!lisible) return QStringLiteral("  ----  Ulka  ----");
    return QStringLiteral(" %1 tours/min").arg(vitesse);
}

void TDynamoF::CreerComposants() {
    Dessin = new ImageCliquable(this);
    Dessin->setGeometry(31, 2, 160, 107);
    Dessin->setImage(ImageTransparente(QStringLiteral("dynamo"), palette().color(QPalette::Button)));
    Dessin->setToolTip(QStringLiteral(" Cliquer sur la roue pour régler sa vitesse"));
    Dessin->setCursor(Qt::PointingHandCursor);

    Bevel1 = new QFrame(this);
    Bevel1->setFrameStyle(QFrame::HLine | QFrame::Raised);
    Bevel1->setGeometry(6, 112, 210, 3);
    Lab = Etiquette(this, {24, 118}, QStringLiteral("Vitesse de rotation de la génératrice"), font());

    AideBout = BoutonGlyphe(this, QRect(7, 136, 26, 26), "aide", QStringLiteral(" Accès à l'aide"));
    VitesseRaz = BoutonGlyphe(this, QRect(34, 136, 22, 26), "raz", QStringLiteral(" Arrêter la roue"));
    VitesseSpin = new SpinFleches(this);
    VitesseSpin->setGeometry(57, 136, 22, 26);

    VitesseEd = new QLineEdit(this);
    VitesseEd->setGeometry(81, 136, 135, 27);
    VitesseEd->setReadOnly(true);
    VitesseEd->setFocusPolicy(Qt::NoFocus);
    VitesseEd->setFont(PolicePanneau(17, true));
    VitesseEd->setToolTip(QStringLiteral(" Vitesse de rotation de la génératrice"));
    QPalette lcd = VitesseEd->palette();
    // All three colour groups are set so the readout stays black and green when the window is
    // inactive or the field is disabled.
    for (auto groupe : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        lcd.setColor(groupe, QPalette::Base, Qt::black);
        lcd.setColor(groupe, QPalette::Text, QColor(0, 255, 0));
    }
    VitesseEd->setPalette(lcd);
}

void TDynamoF::Connecter() {
    connect(VitesseSpin, &SpinFleches::HautClic, this, [this] {
        m_.Pas(+1);
        MiseAJour();
    });
    connect(VitesseSpin, &SpinFleches::BasClic, this, [this] {
        m_.Pas(-1);
        MiseAJour();
    });
    connect(VitesseRaz, &QToolButton::clicked, this, [this] {
        m_.VitesseDynamo = 0;
        MiseAJour();
    });
    connect(Dessin, &ImageCliquable::Appui, this,
            [this](Qt::MouseButton, QPoint pos) { barF_.OuvrirReglage(Dessin, pos.x(), pos.y() - 50); });
    connect(AideBout, &QToolButton::clicked, this, [this] {
        if (services_.ouvrirAide) services_.ouvrirAide(QStringLiteral("DYNAMO"));
    });
}

void TDynamoF::MiseAJour() {
    // Bounding comes first so that the readout and the channel get the same in-range speed.
    m_.Borner();
    VitesseEd->setText(TexteVitesse(m_.VitesseDynamo, droits_.VDynamoLCD));
    // Any DynamoVoie other than 1 is titled as channel B, including a dynamo that is not
    // connected.
    setWindowTitle(cx_.DynamoVoie == 1 ? QStringLiteral(" Génératrice de bicyclette sur Voie A")
                                       : QStringLiteral(" Génératrice de bicyclette sur Voie B"));
    // Only a connected dynamo drives a channel.
    if (cx_.DynamoVoie == 1 || cx_.DynamoVoie == 2) m_.EnvoieSignal(e_, cx_.DynamoVoie);
    // Asks the host to redraw after the bench changed; skipped when no callback is set.
    if (services_.rafraichir) services_.rafraichir();
}

void TDynamoF::AppliqueDroits() {
    // Without VDynamoAll, the arrows vanish and the reset button and the wheel stop reacting,
    // leaving only the readout.
    VitesseSpin->setVisible(droits_.VDynamoAll);
    VitesseRaz->setEnabled(droits_.VDynamoAll);
    Dessin->setEnabled(droits_.VDynamoAll);
}

void TDynamoF::closeEvent(QCloseEvent* ev) {
    // Whether the window may close is left to DemandeFermeture and the services.
    DemandeFermeture(ev, services_);
}

void TDynamoF::showEvent(QShowEvent* ev) {
    QWidget::showEvent(ev);
    // Each showing refreshes the panel from the model and resends the signal.
    MiseAJour();
}

} // namespace ulka
