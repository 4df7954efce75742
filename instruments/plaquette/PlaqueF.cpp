/*
 * The rectifier board window. Check boxes and the voltage controls write into ModelePlaquette.
 * Every change ends in Dessine (redraw, then compute) or, for the voltage alone, in Calcule, which
 * passes the model to the bench and asks for a refresh. A show started by the program reloads the
 * pictures and clears both probes through Reinitialise. An accepted close frees the pictures and
 * removes the board from the bench.
 */
#include "PlaqueF.h"

#include "instruments/Composants.h"

#include "controls/BoiteImage.h"
#include "controls/Polices.h"
#include "controls/SpinFleches.h"
#include "engine/Couleurs.h"
#include "shell/utilitaires/CocheSansClic.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QPainter>
#include <QShowEvent>
#include <QToolButton>

namespace ulka {

namespace {

QCheckBox* Case(QWidget* parent, QRect r, const QString& texte, const QString& bulle = {}) {
    auto* c = new QCheckBox(texte, parent);
    c->setGeometry(r);
    c->setToolTip(bulle);
    // Without focus, the boxes change only by mouse.
    c->setFocusPolicy(Qt::NoFocus);
    return c;
}

QFrame* Trait(QWidget* parent, int y) {
    auto* f = new QFrame(parent);
    f->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    // Every separator spans x 398..595 and is 3 pixels high.
    f->setGeometry(398, y, 198, 3);
    return f;
}

} // namespace

TPlaqueF::TPlaqueF(ModelePlaquette& modele, EtatBanc& banc, const Connexions& connexions,
                   const Restrictions& droits, const Couleur& fondListe, ServicesInstrument services,
                   QWidget* parent)
    : QWidget(parent, DrapeauxInstrument()), m_(modele), e_(banc), cx_(connexions), droits_(droits),
      fondListe_(fondListe), services_(std::move(services)) {
    setFont(PolicePanneau(11));
    PreparerFenetreInstrument(this, QStringLiteral(" Redressement simple alternance"), QSize(601, 196));
    CreerComposants();
    Connecter();
}

void TPlaqueF::CreerComposants() {
    Display = new BoiteImage(dessin_, this);
    Display->setGeometry(4, 2, LargeurDessinPlaquette, HauteurDessinPlaquette);
    Bevel1 = Trait(this, 32);
    Bevel2 = Trait(this, 88);
    SymboleDiodeCheck = Case(this, QRect(394, 44, 141, 17), QStringLiteral(" Diodes symbolisées"),
                             QStringLiteral(" Choix du dessin des diodes"));
    DiodeIdealeCheck = Case(this, QRect(394, 64, 141, 17), QStringLiteral(" Diodes idéales"),
                            QStringLiteral(" Diodes idéales ou réelles"));
    TensionSpin = new SpinFleches(this);
    TensionSpin->setGeometry(394, 100, 16, 22);
    TensionCombo = new QComboBox(this);
    TensionCombo->setGeometry(412, 100, 172, 22);
    TensionCombo->setToolTip(QStringLiteral(" Tension efficace délivrée par le transformateur"));
    // One item per entry of TensionsEfficaces, so an item's index is the model's TensionIndex.
    for (std::int32_t v : ModelePlaquette::TensionsEfficaces)
        TensionCombo->addItem(QStringLiteral(" Transformateur 220 V / %1 V").arg(v));
    CondoCheck = Case(this, QRect(394, 132, 149, 17), QStringLiteral(" Condensateur connecté"));
    VoieACheck = Case(this, QRect(394, 152, 207, 17), QStringLiteral(" Voie A aux bornes du transformateur"));
    VoieBCheck = Case(this, QRect(394, 172, 198, 17), QStringLiteral(" Voie B aux bornes de la résistance"));
    AideBout = BoutonGlyphe(this, QRect(568, 4, 23, 23), "aide", QStringLiteral(" Accès à l'aide"));
}

void TPlaqueF::Connecter() {
    // The index may pass either end of the list; ChoisirTension runs Borner before it uses the
    // index for the combo.
    connect(TensionSpin, &SpinFleches::BasClic, this, [this] { ChoisirTension(m_.TensionIndex - 1); });
    connect(TensionSpin, &SpinFleches::HautClic, this, [this] { ChoisirTension(m_.TensionIndex + 1); });
    connect(TensionCombo, &QComboBox::activated, this, [this](int i) { ChoisirTension(i); });
    connect(VoieACheck, &QCheckBox::clicked, this, [this](bool coche) {
        // The model decides the other probe's state. The other box is then set to it with
        // CocheSansClic, and setting a box from code does not emit clicked, so no handler loops.
        m_.PoserSondeTransfo(coche, cx_.SimpleAlternance);
        CocheSansClic(VoieBCheck, m_.SondeResistance);
        Dessine();
    });
    connect(VoieBCheck, &QCheckBox::clicked, this, [this](bool coche) {
        m_.PoserSondeResistance(coche, cx_.SimpleAlternance);
        CocheSansClic(VoieACheck, m_.SondeTransfo);
        Dessine();
    });
    connect(CondoCheck, &QCheckBox::clicked, this,
            [this](bool coche) { Option(&ModelePlaquette::CondoFlag, coche); });
    connect(SymboleDiodeCheck, &QCheckBox::clicked, this,
            [this](bool coche) { Option(&ModelePlaquette::SymboleDiodeFlag, coche); });
    connect(DiodeIdealeCheck, &QCheckBox::clicked, this,
            [this](bool coche) { Option(&ModelePlaquette::DiodeIdealeFlag, coche); });
    connect(AideBout, &QToolButton::clicked, this, [this] {
        if (services_.ouvrirAide)
            services_.ouvrirAide(cx_.SimpleAlternance ? QStringLiteral("DiodeMono")
                                                      : QStringLiteral("DiodeDouble"));
    });
}

QColor TPlaqueF::FondListe() const {
    // The shared Couleur is converted on each call, so a changed background is used at the next
    // drawing.
    return QColor::fromRgb(VersQRgb(fondListe_));
}

void TPlaqueF::Option(bool ModelePlaquette::*drapeau, bool coche) {
    m_.*drapeau = coche;
    Dessine();
}

void TPlaqueF::ChoisirTension(std::int32_t index) {
    m_.TensionIndex = index;
    // The voltage does not appear in the drawing, so a new voltage only recomputes and never
    // redraws.
    m_.Borner();
    if (TensionCombo->currentIndex() != m_.TensionIndex) TensionCombo->setCurrentIndex(m_.TensionIndex);
    Calcule();
}

void TPlaqueF::Reinitialise() {
    const bool simple = cx_.SimpleAlternance;
    // The title and the second box's caption depend on the circuit; in double alternance the
    // resistor box names channel A.
    setWindowTitle(simple ? QStringLiteral(" Redressement simple alternance")
                          : QStringLiteral(" Redressement double alternance"));
    VoieBCheck->setText(simple ? QStringLiteral(" Voie B aux bornes de la résistance")
                               : QStringLiteral(" Voie A aux bornes de la résistance"));
    CocheSansClic(VoieACheck, false);
    CocheSansClic(VoieBCheck, false);
    // The model's probes are cleared too, so that Relit shows both boxes unchecked.
    m_.SondeTransfo = false;
    m_.SondeResistance = false;
    Relit();
}

void TPlaqueF::Relit() {
    // Borner runs first so that the combo gets a valid index.
    m_.Borner();
    CocheSansClic(DiodeIdealeCheck, m_.DiodeIdealeFlag);
    CocheSansClic(SymboleDiodeCheck, m_.SymboleDiodeFlag);
    CocheSansClic(CondoCheck, m_.CondoFlag);
    CocheSansClic(VoieACheck, m_.SondeTransfo);
    CocheSansClic(VoieBCheck, m_.SondeResistance);
    TensionCombo->setCurrentIndex(m_.TensionIndex);
    Dessine();
}

void TPlaqueF::Dessine() {
    // Pictures are loaded only when absent: showEvent loads them and closeEvent clears them, so a
    // redraw after closing reloads them.
    if (images_.Transfo.isNull()) images_ = ImagesPlaquette::Charger(FondListe());
    // The same background colour is used for the frame, the plain pictures and the diode symbols'
    // fill.
    DessinerPlaquette(dessin_, m_, cx_.SimpleAlternance, images_, FondListe());
    Display->update();
    Calcule();
}

void TPlaqueF::Calcule() {
    // The bench sees the model only through this call, after every redraw and voltage change.
    m_.Calcule(e_, cx_.SimpleAlternance);
    if (services_.rafraichir) services_.rafraichir();
}

void TPlaqueF::AppliqueDroits() {
    // VDiode covers both diode boxes. A missing VTension disables the combo and hides the arrows.
    SymboleDiodeCheck->setEnabled(droits_.VDiode);
    DiodeIdealeCheck->setEnabled(droits_.VDiode);
    TensionCombo->setEnabled(droits_.VTension);
    TensionSpin->setVisible(droits_.VTension);
}

void TPlaqueF::closeEvent(QCloseEvent* ev) {
    DemandeFermeture(ev, services_);
    // A refused close keeps the pictures and the board on the bench.
    if (!ev->isAccepted()) return;
    images_ = {};
    // The board is removed from the bench only after the close is accepted, and the display is
    // then refreshed.
    RetirerPlaquette(e_);
    if (services_.rafraichir) services_.rafraichir();
}

void TPlaqueF::showEvent(QShowEvent* ev) {
    QWidget::showEvent(ev);
    // A spontaneous show comes from the window system, such as a restore; only a show asked for by
    // the program resets the window.
    if (ev->spontaneous()) return; // a restored window keeps its probes
    // Pictures are reloaded on each such show so that they take the current background colour.
    images_ = ImagesPlaquette::Charger(FondListe());
    Reinitialise();
}

} // namespace ulka
