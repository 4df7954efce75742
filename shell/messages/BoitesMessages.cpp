/*
 * Shows message boxes on QMessageBox, with the program's captions and French button labels and
 * roles. Afficher turns the requested set into buttons it adds itself, then maps the clicked one
 * back to a BoutonMessage. Bip plays the sound service's default sound when one was given, and the
 * platform beep otherwise.
 */
#include "BoitesMessages.h"

#include "shell/sons/CatalogueSons.h"
#include "shell/sons/ServiceSon.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include <vector>

namespace ulka {

namespace {

QMessageBox::Icon Icone(GenreMessage genre) {
    switch (genre) {
    case GenreMessage::Avertissement:
        return QMessageBox::Warning;
    case GenreMessage::Erreur:
        return QMessageBox::Critical;
    case GenreMessage::Information:
        return QMessageBox::Information;
    case GenreMessage::Confirmation:
        return QMessageBox::Question;
    }
    // The fallbacks after these switches serve only values outside the named enumerators.
    return QMessageBox::NoIcon;
}

std::vector<BoutonMessage> Boutons(ChoixBoutons choix) {
    switch (choix) {
    case ChoixBoutons::OK:
        return {BoutonMessage::OK};
    case ChoixBoutons::Oui:
        return {BoutonMessage::Oui};
    case ChoixBoutons::OuiNon:
        return {BoutonMessage::Oui, BoutonMessage::Non};
    case ChoixBoutons::OuiNonAnnuler:
        return {BoutonMessage::Oui, BoutonMessage::Non, BoutonMessage::Annuler};
    case ChoixBoutons::OKAnnuler:
        return {BoutonMessage::OK, BoutonMessage::Annuler};
    }
    return {BoutonMessage::OK};
}

QString Legende(BoutonMessage b) {
    switch (b) {
    case BoutonMessage::Oui:
        return QStringLiteral("&Oui");
    case BoutonMessage::Non:
        return QStringLiteral("&Non");
    case BoutonMessage::OK:
        return QStringLiteral("OK");
    case BoutonMessage::Annuler:
        return QStringLiteral("Annuler");
    }
    return QString();
}

// Only Annuler gets RejectRole; Non is given NoRole.
QMessageBox::ButtonRole Role(BoutonMessage b) {
    switch (b) {
    case BoutonMessage::Oui:
    case BoutonMessage::OK:
        return QMessageBox::AcceptRole;
    case BoutonMessage::Non:
        return QMessageBox::NoRole;
    case BoutonMessage::Annuler:
        return QMessageBox::RejectRole;
    }
    return QMessageBox::AcceptRole;
}

} // namespace

BoutonMessage BoitesMessages::Afficher(GenreMessage genre, const QString& texte, ChoixBoutons choix) {
    // NoButton leaves the box empty, so only the buttons added below appear. parent_ may be null.
    QMessageBox boite(Icone(genre), TitreMessage(genre), texte, QMessageBox::NoButton, parent_);
    const std::vector<BoutonMessage> boutons = Boutons(choix);
    std::vector<std::pair<QAbstractButton*, BoutonMessage>> correspondances;
    for (BoutonMessage b : boutons)
        correspondances.emplace_back(boite.addButton(Legende(b), Role(b)), b);
    // The first button is the default, for example Oui for OuiNon. addButton with a text creates a
    // QPushButton, so the cast finds one.
    boite.setDefaultButton(qobject_cast<QPushButton*>(correspondances.front().first));
    // Escape gives the last button (Annuler, Non, or the only one).
    boite.setEscapeButton(correspondances.back().first);
    boite.exec();
    // The answer comes from matching the clicked button against the recorded pairs. When nothing
    // matches, the last button is returned, the same answer Escape gives.
    for (const auto& [bouton, valeur] : correspondances)
        if (boite.clickedButton() == bouton) return valeur;
    return boutons.back();
}

void BoitesMessages::Bip() {
    if (sons_)
        sons_->JoueSon(SonDefaut);
    else
        QApplication::beep();
}

} // namespace ulka
