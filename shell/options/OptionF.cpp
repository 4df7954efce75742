// Construction of the options dialog: its four pages and their controls.

#include "OptionF.h"

#include "Pastilles.h"

#include "shell/sons/CatalogueSons.h"

#include "controls/CouleursPanneau.h"
#include "controls/FenetreBanc.h"
#include "controls/Images.h"
#include "controls/Polices.h"

#include "engine/Couleurs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace ulka {

namespace {

// Check boxes share x = 10 and size themselves to their text. The preferences page spaces them 19
// pixels apart, from y = 56 down to 170.
QCheckBox* Case(QWidget* page, int y, const QString& texte) {
    auto* c = new QCheckBox(texte, page);
    c->move(10, y);
    c->adjustSize();
    return c;
}

QLabel* Etiquette(QWidget* page, int x, int y, const QString& texte) {
    auto* l = new QLabel(texte, page);
    l->move(x, y);
    l->adjustSize();
    return l;
}

// With auto-default off, a button that takes the focus does not become the one Enter presses.
QPushButton* Bouton(QWidget* parent, QRect r, const QString& texte) {
    auto* b = new QPushButton(texte, parent);
    b->setGeometry(r);
    b->setAutoDefault(false);
    return b;
}

} // namespace

// The four pages are built in tab order, then the bottom buttons. Connecter is called last, once
// every page and button exists.
TOptionF::TOptionF(EtatBanc& banc, Preferences& prefs, ServicesOptions services, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      e_(banc), p_(prefs), services_(std::move(services)) {
    setWindowTitle(QStringLiteral(" Options du logiciel"));
    PreparerFenetreBanc(*this);
    setFixedSize(365, 252);
    setFont(PolicePanneau(11));
    // The password labels are greyed while unprotected: they must stay readable on the panel grey.
    QPalette p = palette();
    // Only the Disabled group changes, so enabled text keeps the palette's colours. Because the
    // palette is set on the dialog, the child controls created afterwards inherit it.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, CouleurTexteGris(p));
    setPalette(p);
    Classeur = new QTabWidget(this);
    Classeur->setGeometry(2, 2, 360, 216);
    // The pages are created without a parent. addTab reparents them into the tab widget, which
    // then owns them.
    PTab = new QWidget;
    PilotageTab = new QWidget;
    CouleursTab = new QWidget;
    SonsTab = new QWidget;
    Classeur->addTab(PTab, QStringLiteral(" Préférences "));
    Classeur->addTab(PilotageTab, QStringLiteral(" Pilotage d'Ulka "));
    Classeur->addTab(CouleursTab, QStringLiteral(" Couleurs "));
    Classeur->addTab(SonsTab, QStringLiteral(" Sons       "));
    // The pages must exist before these calls, because every control takes its page as parent.
    CreerPreferences();
    CreerPilotage();
    CreerCouleurs();
    CreerSons();
    AideBout = Bouton(this, QRect(4, 223, 84, 25), QStringLiteral("&Aide"));
    AnnulBout = Bouton(this, QRect(96, 223, 84, 25), QStringLiteral("A&nnuler"));
    AppliqueBout = Bouton(this, QRect(188, 223, 84, 25), QStringLiteral("A&ppliquer"));
    OkBout = Bouton(this, QRect(278, 223, 84, 25), QStringLiteral("&Ok"));
    Connecter();
}

void TOptionF::CreerPreferences() {
    Label1 = Etiquette(PTab, 10, 8, QStringLiteral("Taille de l'écran de l'oscilloscope"));
    DimensionCombo = new QComboBox(PTab);
    DimensionCombo->setGeometry(10, 25, 250, 22);
    // The items run from smallest to largest: index 0 is 250 x 200 pixels and index 3 is 500 x
    // 400.
    DimensionCombo->addItems({QStringLiteral(" Petite taille ( 250 x 200 pixels ) "),
                              QStringLiteral(" Taille moyenne ( 300 x 240 pixels )"),
                              QStringLiteral(" Grande taille ( 400 x 320 pixels )"),
                              QStringLiteral(" Très grande taille ( 500 x 400 pixels )")});
    CouplageNoSymboleCheck =
        Case(PTab, 56, QStringLiteral(" Marques \"AC, DC et GND\" pour les sélecteurs de couplage"));
    LabelSupCheck = Case(PTab, 75, QStringLiteral(" Marques \"V/div\" et \"Time/div\" sur l'oscilloscope"));
    SpinSupCheck = Case(PTab, 94, QStringLiteral(" Boutons \"Plus\" et \"Moins\" pour les commutateurs"));
    SplashCheck = Case(PTab, 113, QStringLiteral(" Afficher l'écran de démarrage"));
    TipCheck = Case(PTab, 132, QStringLiteral(" Afficher les astuces du jour au démarrage"));
    BullesCheck = Case(PTab, 151, QStringLiteral(" Afficher les bulles d'aide ( fenêtre principale )"));
    BullesPlusCheck =
        Case(PTab, 170, QStringLiteral(" Afficher les bulles d'aide ( oscilloscope et accessoires )"));
}

void TOptionF::CreerPilotage() {
    SesameCheck =
        Case(PilotageTab, 10, QStringLiteral(" Protéger l'accès au mode libre par un mot de passe"));
    // Both password fields are built alike: 150 pixels wide, at most 10 characters, with the input
    // masked.
    auto edition = [this](int y) {
        auto* ed = new QLineEdit(PilotageTab);
        ed->setGeometry(10, y, 150, 22);
        ed->setMaxLength(10);
        ed->setEchoMode(QLineEdit::Password);
        return ed;
    };
    Sesame1Lab = Etiquette(PilotageTab, 10, 40, QStringLiteral("Mot de passe ( 10 caractères maximum )"));
    Sesame1Ed = edition(57);
    Sesame2Lab = Etiquette(PilotageTab, 10, 88, QStringLiteral("Confirmation du mot de passe"));
    Sesame2Ed = edition(105);
    sesameAstuceCheck =
        Case(PilotageTab, 160, QStringLiteral(" Afficher les astuces du jour en mode piloté"));
    Logo = new QLabel(PilotageTab);
    Logo->setGeometry(180, 52, 166, 81);
    // Only the top-left 166 x 81 pixels of the image are shown, which matches the label's size.
    Logo->setPixmap(
        ImageTransparente(QStringLiteral("LOGO"), palette().color(QPalette::Button)).copy(0, 0, 166, 81));
}

void TOptionF::CreerCouleurs() {
    GroupeCouleurs = new QGroupBox(QStringLiteral(" Couleurs "), CouleursTab);
    GroupeCouleurs->setGeometry(6, 2, 170, 126);
    // Six rows are made, and the sixth is hidden below. Rows sit 20 pixels apart from y = 18, so
    // the fifth is at y = 98.
    const std::array<const char*, 6> textes{" Trace voie A", " Trace voie B",    " Fond de l'écran",
                                            " Grille",       "Bords de l'écran", " Etiquettes"};
    // pastilles is local; the swatches stay reachable only through the named fields assigned
    // below.
    std::array<PastilleCouleur*, 6> pastilles{};
    for (std::size_t i = 0; i < textes.size(); ++i) {
        const int y = 18 + 20 * static_cast<int>(i);
        radios_[i] = new QRadioButton(QString::fromUtf8(textes[i]), GroupeCouleurs);
        radios_[i]->move(8, y);
        radios_[i]->adjustSize();
        pastilles[i] = new PastilleCouleur(GroupeCouleurs);
        // Each swatch is placed 2 pixels below the top of its radio button.
        pastilles[i]->setGeometry(130, y + 2, 30, 15);
    }
    // radios_ keeps the buttons indexable by row, and the named fields point to the same widgets.
    TARadio = radios_[0];
    TBRadio = radios_[1];
    FRadio = radios_[2];
    GRadio = radios_[3];
    BRadio = radios_[4];
    XRadio = radios_[5];
    TAShape = pastilles[0];
    TBShape = pastilles[1];
    FShape = pastilles[2];
    GShape = pastilles[3];
    BShape = pastilles[4];
    EShape = pastilles[5];
    // The sixth row, the labels, stays created but hidden, so the array still holds six entries.
    XRadio->hide();
    EShape->hide();
    ChangeBout = Bouton(CouleursTab, QRect(186, 10, 160, 25), QStringLiteral("Changer..."));
    DefautBout = Bouton(CouleursTab, QRect(186, 44, 160, 25), QStringLiteral("&Couleurs par défaut"));
    AdapteBout = Bouton(CouleursTab, QRect(186, 78, 160, 25), QStringLiteral("&Adapter à l'impression"));
    DegradeBox = new DegradeTraces(e_, CouleursTab);
    DegradeBox->setGeometry(6, 136, 200, 40);
}

void TOptionF::CreerSons() {
    // A default palette with only Base changed paints both lists' backgrounds in
    // services_.fondListe.
    QPalette fond;
    fond.setColor(QPalette::Base, QColor(VersQRgb(services_.fondListe)));
    Label2 = Etiquette(SonsTab, 10, 6, QStringLiteral("Evénement"));
    EventListe = new QListWidget(SonsTab);
    EventListe->setGeometry(10, 22, 160, 164);
    // The event list has four fixed entries in this order, while the sound list is filled from
    // NomsSons().
    EventListe->addItems({QStringLiteral("Fichier non trouvé"), QStringLiteral("Mot de passe erroné"),
                          QStringLiteral("Confirmation"), QStringLiteral("Alarme chronomètre")});
    Label3 = Etiquette(SonsTab, 180, 6, QStringLiteral("Effet sonore associé"));
    SonsListe = new QListWidget(SonsTab);
    SonsListe->setGeometry(180, 22, 166, 130);
    SonsListe->addItems(NomsSons());
    // Both lists allow a single selection and show no horizontal scroll bar.
    for (QListWidget* l : {EventListe, SonsListe}) {
        l->setPalette(fond);
        l->setSelectionMode(QAbstractItemView::SingleSelection);
        l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    ApercuBout = Bouton(SonsTab, QRect(180, 160, 166, 25), QStringLiteral("&Aperçu sonore"));
}

} // namespace ulka
