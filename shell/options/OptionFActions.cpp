// Behaviour of the options dialog: showing, password, apply and cancel, colours, sounds.

#include "OptionF.h"

#include "Pastilles.h"

#include "shell/messages/ServiceMessages.h"
#include "shell/sons/ServiceSon.h"
#include "shell/utilitaires/CocheSansClic.h"

#include "engine/Couleurs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QTabWidget>

#include <algorithm>

namespace ulka {

// Ok applies and closes only when Valider accepts the password; a refusal leaves the dialog open.
// Appliquer applies the same way without closing. The two colour-set buttons write straight into
// e_, so their effect is live until Annuler puts back the snapshot.
void TOptionF::Connecter() {
    connect(OkBout, &QPushButton::clicked, this, [this] {
        if (!Valider()) return;
        Appliquer();
        accept();
    });
    connect(AppliqueBout, &QPushButton::clicked, this, [this] {
        if (Valider()) Appliquer();
    });
    connect(AnnulBout, &QPushButton::clicked, this, &TOptionF::reject);
    connect(AideBout, &QPushButton::clicked, this, [this] {
        if (services_.ouvrirAide) services_.ouvrirAide(QStringLiteral("Options"));
    });
    connect(SesameCheck, &QCheckBox::clicked, this, &TOptionF::SesameCheckClick);
    // Radio i selects colour element i, so the order of radios_ must match the order that
    // RadioClick and ChangeBoutClick use.
    for (std::size_t i = 0; i < radios_.size(); ++i)
        connect(radios_[i], &QRadioButton::clicked, this, [this, i] { RadioClick(static_cast<int>(i)); });
    connect(ChangeBout, &QPushButton::clicked, this, &TOptionF::ChangeBoutClick);
    connect(DefautBout, &QPushButton::clicked, this, [this] {
        CouleursParDefaut(e_);
        RafraichirCouleurs();
    });
    connect(AdapteBout, &QPushButton::clicked, this, [this] {
        CouleursImpression(e_);
        RafraichirCouleurs();
    });
    connect(EventListe, &QListWidget::currentRowChanged, this, &TOptionF::EventListeClick);
    connect(SonsListe, &QListWidget::currentRowChanged, this, &TOptionF::SonsListeClick);
    connect(SonsListe, &QListWidget::itemDoubleClicked, this, &TOptionF::JouerSonChoisi);
    connect(ApercuBout, &QPushButton::clicked, this, &TOptionF::JouerSonChoisi);
}

void TOptionF::Ouvrir(int page) {
    // Out-of-range pages are clamped to the tabs that exist: with four tabs, 7 opens page 3 and -1
    // opens page 0. exec then blocks until the dialog closes.
    Classeur->setCurrentIndex(std::clamp(page, 0, Classeur->count() - 1));
    exec();
}

void TOptionF::showEvent(QShowEvent* ev) {
    QDialog::showEvent(ev);
    // Only a show the program asks for reloads the widgets; a spontaneous show, such as a restore
    // after minimising, keeps the unapplied edits.
    if (!ev->spontaneous()) AuAffichage();
}

void TOptionF::AuAffichage() {
    DimensionCombo->setCurrentIndex(e_.DimensionIndex);
    for (auto [boite, valeur] : {std::pair{CouplageNoSymboleCheck, e_.CouplageNoSymboleFlag},
                                 {LabelSupCheck, e_.LabelSupFlag},
                                 {SpinSupCheck, e_.SpinSupFlag},
                                 {SplashCheck, p_.SplashFlag},
                                 {TipCheck, p_.TipFlag},
                                 {BullesCheck, p_.BullesFlag},
                                 {BullesPlusCheck, p_.BullesPlusFlag}})
        CocheSansClic(boite, valeur);
    // The snapshot is taken at every showing, so Annuler also undoes whatever Appliquer applied
    // during this showing, not just the unapplied edits.
    instantane_ = InstantaneOptions::Prendre(e_, p_);
    CocheSansClic(SesameCheck, p_.SesameFlag);
    // Run by hand to clear the password boxes and to show or hide them to match the box just set.
    SesameCheckClick();
    CocheSansClic(sesameAstuceCheck, p_.SesameAstuceFlag);
    RafraichirCouleurs();
    {
        // Signals are blocked so no handler runs mid-update. EventListeClick is then called
        // directly, because setting row 0 when it is already current would emit nothing.
        const QSignalBlocker bloque(EventListe);
        EventListe->setCurrentRow(0);
    }
    EventListeClick();
    // Element 0 is chosen only when trace A is not already selected; otherwise ElementCouleur
    // stays as the previous showing left it.
    if (!TARadio->isChecked()) {
        TARadio->setChecked(true);
        RadioClick(0);
    }
}

void TOptionF::SesameCheckClick() {
    const bool protege = SesameCheck->isChecked();
    // The password itself is never kept: an existing one shows as a hint and stays if left empty.
    const QString indice = !p_.SesameString.isEmpty() ? QStringLiteral("( inchangé )") : QString();
    for (QLineEdit* ed : {Sesame1Ed, Sesame2Ed}) {
        ed->clear();
        ed->setPlaceholderText(indice);
        ed->setVisible(protege);
    }
    Sesame1Lab->setEnabled(protege);
    Sesame2Lab->setEnabled(protege);
    // Written at once because Valider reads p_.SesameFlag, not the box.
    p_.SesameFlag = protege;
}

bool TOptionF::Valider() {
    const std::optional<QString> sesame =
        ValiderSesame(p_.SesameFlag, Sesame1Ed->text(), Sesame2Ed->text(), p_.SesameString);
    if (sesame) {
        p_.SesameString = *sesame;
        // A new password is kept; the boxes offer to keep it unchanged from now on.
        if (p_.SesameFlag) SesameCheckClick();
        return true;
    }
    // Refused: the boxes are emptied and the Pilotage tab is brought forward so the password can
    // be typed again.
    Jouer(p_.SesameSon);
    if (services_.messages)
        services_.messages->Afficher(GenreMessage::Avertissement,
                                     QStringLiteral("Le mot de passe n'a pas été correctement défini !\n"),
                                     ChoixBoutons::OK);
    Sesame1Ed->clear();
    Sesame2Ed->clear();
    Classeur->setCurrentWidget(PilotageTab);
    return false;
}

// Colours and sounds already sit in e_ and p_ from their own handlers; here only the shades are
// recomputed before the main window reapplies everything.
void TOptionF::Appliquer() {
    e_.DimensionIndex = DimensionCombo->currentIndex();
    p_.TipFlag = TipCheck->isChecked();
    e_.CouplageNoSymboleFlag = CouplageNoSymboleCheck->isChecked();
    e_.LabelSupFlag = LabelSupCheck->isChecked();
    e_.SpinSupFlag = SpinSupCheck->isChecked();
    p_.BullesFlag = BullesCheck->isChecked();
    p_.BullesPlusFlag = BullesPlusCheck->isChecked();
    p_.SplashFlag = SplashCheck->isChecked();
    p_.SesameFlag = SesameCheck->isChecked();
    p_.SesameAstuceFlag = sesameAstuceCheck->isChecked();
    CalculerCouleurs(e_);
    if (services_.appliqueOptions) services_.appliqueOptions();
}

void TOptionF::reject() {
    instantane_.Rendre(e_, p_);
    CalculerCouleurs(e_);
    // The main window reapplies the restored settings, so live colour changes leave the screen as
    // well.
    if (services_.appliqueOptions) services_.appliqueOptions();
    QDialog::reject();
}

void TOptionF::RadioClick(int element) {
    ElementCouleur = element;
    const std::array<Couleur, 5> couleurs{e_.TAColor, e_.TBColor, e_.FColor, e_.GColor, e_.BColor};
    // Only elements 0..4 map to a colour of e_; for any other index CouleurChoisie keeps its
    // previous value.
    if (element >= 0 && element < 5) CouleurChoisie = couleurs[static_cast<std::size_t>(element)];
}

void TOptionF::ChangeBoutClick() {
    // Without a chooser, the current CouleurChoisie is written back unchanged.
    if (services_.choixCouleur) CouleurChoisie = services_.choixCouleur(CouleurChoisie);
    const std::array<Couleur*, 5> couleurs{&e_.TAColor, &e_.TBColor, &e_.FColor, &e_.GColor, &e_.BColor};
    if (ElementCouleur >= 0 && ElementCouleur < 5)
        *couleurs[static_cast<std::size_t>(ElementCouleur)] = CouleurChoisie;
    RafraichirCouleurs();
}

void TOptionF::RafraichirCouleurs() {
    TAShape->Colorer(e_.TAColor);
    TBShape->Colorer(e_.TBColor);
    FShape->Colorer(e_.FColor);
    GShape->Colorer(e_.GColor);
    BShape->Colorer(e_.BColor);
    // The shades are recomputed before the strip repaints, because DegradeTraces draws
    // e_.CouleursA and e_.CouleursB.
    CalculerCouleurs(e_);
    DegradeBox->update();
}

std::uint8_t& TOptionF::SonEvenement(int evenement) {
    switch (evenement) {
    case 1:
        return p_.SesameSon;
    case 2:
        return p_.ConfirmeSon;
    case 3:
        return p_.AlarmeSon;
    // Row 0 maps to IOSon, and so does any other row, including -1 when nothing is selected. The
    // returned reference lets SonsListeClick write into p_.
    default:
        return p_.IOSon;
    }
}

void TOptionF::EventListeClick() {
    // Blocked so that showing an event's sound does not run SonsListeClick and write a row back
    // into p_.
    const QSignalBlocker bloque(SonsListe);
    SonsListe->setCurrentRow(SonEvenement(EventListe->currentRow()));
}

void TOptionF::SonsListeClick() {
    // -1 means no sound is selected, and it is never stored.
    if (SonsListe->currentRow() >= 0)
        SonEvenement(EventListe->currentRow()) = static_cast<std::uint8_t>(SonsListe->currentRow());
}

void TOptionF::JouerSonChoisi() {
    if (SonsListe->currentRow() >= 0) Jouer(SonsListe->currentRow());
}

void TOptionF::Jouer(int son) {
    if (services_.sons) services_.sons->JoueSon(son);
}

} // namespace ulka
