/*
 * The battery window. The spin arrows, the state combo and the polarity button write into
 * ModelePiles. Each change goes through MiseAJour, which bounds the model, rewrites the title and
 * labels, rebuilds the picture and sends the signal to the connected channel. The BIT12 picture is
 * loaded on the first show, and every show runs MiseAJour. AppliqueDroits enables or disables
 * every control except the help button according to VContAll.
 */
#include "PileF.h"

#include "ImagePiles.h"
#include "instruments/Composants.h"

#include "controls/BoiteImage.h"
#include "controls/Images.h"
#include "controls/Polices.h"
#include "controls/SpinFleches.h"

#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QShowEvent>
#include <QToolButton>

namespace ulka {

TPileF::TPileF(ModelePiles& modele, EtatBanc& banc, const Connexions& connexions, const Restrictions& droits,
               ServicesInstrument services, QWidget* parent)
    : QWidget(parent, DrapeauxInstrument()), m_(modele), e_(banc), cx_(connexions), droits_(droits),
      services_(std::move(services)) {
    setFont(PolicePanneau(11));
    PreparerFenetreInstrument(this, QStringLiteral(" Piles"), QSize(229, 91));
    CreerComposants();
    Connecter();
}

void TPileF::CreerComposants() {
    PilesDisplay = new BoiteImage(affichage_, this);
    // The box has the size of DessinerPile's output, so the picture fills it exactly.
    PilesDisplay->setGeometry(4, 4, LargeurBoitePiles, HauteurBoitePiles);

    PilesSpin = new SpinFleches(this);
    PilesSpin->setGeometry(104, 4, 21, 30);
    PilesSpin->setToolTip(QStringLiteral(" Changer le modèle de pile"));
    PileLab1 = Etiquette(this, {132, 4}, QStringLiteral("Pile choisie :"), font());
    PileLab2 = Etiquette(this, {132, 20}, QStringLiteral("Pile numéro 1"), font());

    EtatCombo = new QComboBox(this);
    EtatCombo->setGeometry(104, 38, 121, 22);
    EtatCombo->setToolTip(QStringLiteral(" Etat de la pile"));
    // The item index is PileEtat: 0 new, 1 half-used, 2 used.
    EtatCombo->addItems({QStringLiteral(" Pile neuve"), QStringLiteral(" Pile en milieu de vie"),
                         QStringLiteral(" Pile usagée")});

    InverseBout = new QToolButton(this);
    InverseBout->setGeometry(104, 64, 121, 23);
    // Its checked state mirrors PileInverse, and MiseAJour sets it back from the model.
    InverseBout->setCheckable(true);
    InverseBout->setFocusPolicy(Qt::NoFocus);
    InverseBout->setToolTip(QStringLiteral(" Inverser la polarité"));

    AideBout = BoutonGlyphe(this, QRect(201, 2, 23, 20), "aide", QStringLiteral(" Accès à l'aide"));
}

void TPileF::Connecter() {
    connect(PilesSpin, &SpinFleches::HautClic, this, [this] {
        // MiseAJour runs Borner on the model before anything reads PileModele.
        m_.ModeleSuivant();
        MiseAJour();
    });
    connect(PilesSpin, &SpinFleches::BasClic, this, [this] {
        m_.ModelePrecedent();
        MiseAJour();
    });
    // activated fires only on a user choice, so MiseAJour's own setCurrentIndex does not call back
    // here.
    connect(EtatCombo, &QComboBox::activated, this, [this](int i) {
        m_.PileEtat = i;
        MiseAJour();
    });
    connect(InverseBout, &QToolButton::clicked, this, [this](bool enfonce) {
        m_.PileInverse = enfonce;
        MiseAJour();
    });
    connect(AideBout, &QToolButton::clicked, this, [this] {
        if (services_.ouvrirAide) services_.ouvrirAide(QStringLiteral("Piles"));
    });
}

void TPileF::MiseAJour() {
    m_.Borner();
    // Only the value 1 titles the window for channel A; any other value, including an unconnected
    // group, titles it for B.
    const bool a = cx_.PilesVoie == 1;
    setWindowTitle(a ? QStringLiteral("Pile sur Voie A") : QStringLiteral("Pile sur Voie B"));
    const QString lettre = a ? QStringLiteral("A") : QStringLiteral("B");
    InverseBout->setChecked(m_.PileInverse);
    // The channel letter is appended, for example "Pôle positif sur YA".
    InverseBout->setText(
        (m_.PileInverse ? QStringLiteral("Pôle négatif sur Y") : QStringLiteral("Pôle positif sur Y")) +
        lettre);
    // Models count from 0, so model 0 is shown as "Pile numéro 1".
    PileLab2->setText(QStringLiteral("Pile numéro %1").arg(m_.PileModele + 1));
    PileLab2->adjustSize();
    if (EtatCombo->currentIndex() != m_.PileEtat) EtatCombo->setCurrentIndex(m_.PileEtat);
    // The picture is rebuilt on every update, on the palette's button colour.
    affichage_ = DessinerPile(bit12_, m_.PileModele, palette().color(QPalette::Button));
    PilesDisplay->update();
    // Only a connected group drives a channel.
    if (cx_.PilesVoie == 1 || cx_.PilesVoie == 2) m_.EnvoieSignal(e_, cx_.PilesVoie);
    if (services_.rafraichir) services_.rafraichir();
}

void TPileF::AppliqueDroits() {
    // The help button stays usable whatever the rights.
    for (QWidget* w : std::initializer_list<QWidget*>{PilesSpin, PileLab1, PileLab2, EtatCombo, InverseBout})
        w->setEnabled(droits_.VContAll);
}

void TPileF::closeEvent(QCloseEvent* ev) {
    DemandeFermeture(ev, services_);
}

void TPileF::showEvent(QShowEvent* ev) {
    QWidget::showEvent(ev);
    // BIT12 is loaded once, on the first show, with the palette's button colour.
    if (bit12_.isNull())
        bit12_ = ImageTransparente(QStringLiteral("BIT12"), palette().color(QPalette::Button)).toImage();
    // Each show brings the controls and the picture back in line with the model.
    MiseAJour();
}

} // namespace ulka
