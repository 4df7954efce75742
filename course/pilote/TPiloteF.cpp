/*
 * Builds the modal mode dialog with a fixed layout: the .sea sessions of the course folder, a
 * start button, and the free mode's password field and Ok. The two button handlers call Pilotage
 * and close through Fermer only on success. closeEvent refuses every other close, so the dialog
 * stays until a mode is chosen.
 */
#include "TPiloteF.h"

#include "FondListe.h"
#include "Pilotage.h"
#include "TExoF.h"

#include "controls/FenetreBanc.h"
#include "shell/aide/ServiceAide.h"

#include <QCloseEvent>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>

namespace ulka {

namespace {

// A word-wrapped label anchored top-left in a fixed rectangle.
QLabel* Texte(QWidget* parent, const QRect& zone, const QString& texte = {}) {
    auto* l = new QLabel(texte, parent);
    l->setGeometry(zone);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

// A bold label sized to its own text at the given point.
QLabel* Titre(QWidget* parent, const QPoint& ou, const QString& texte) {
    auto* l = new QLabel(texte, parent);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    l->move(ou);
    l->adjustSize();
    return l;
}

} // namespace

TPiloteF::TPiloteF(Pilotage& pilotage, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint), p_(pilotage) {
    setWindowTitle(QStringLiteral(" Choix du mode d'utilisation d'Ulka"));
    PreparerFenetreBanc(*this);
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(500, 300);

    SeancesListe = new QListWidget(this);
    SeancesListe->setGeometry(8, 8, 180, 246);
    DonnerFondListe(SeancesListe, p_.Etat().CouleurFondListe);
    CommencerBout = new QPushButton(QStringLiteral("&Commencer la séance"), this);
    CommencerBout->setGeometry(8, 263, 180, 27);

    PiloteTitreLab = Titre(this, {200, 8}, QStringLiteral("Mode piloté"));
    PiloteLab =
        Texte(this, {200, 28, 292, 96},
              QStringLiteral("Pour utiliser Ulka en mode piloté, vous devez choisir une séance d'exercices "
                             "dans la liste ci-contre\nPour sélectionner une séance, double-cliquez sur son "
                             "nom ou sélectionnez-la et appuyez sur le bouton \"Commencer la séance\"."));
    LibreTitreLab = Titre(this, {200, 132}, QStringLiteral("Mode libre"));
    LibreLab = Texte(this, {200, 152, 292, 64});

    MotDePasseLab = new QLabel(QStringLiteral("Mot de passe"), this);
    MotDePasseLab->setGeometry(200, 230, 90, 22);
    MotDePasseEd = new QLineEdit(this);
    MotDePasseEd->setGeometry(292, 230, 120, 22);
    MotDePasseEd->setMaxLength(10);
    MotDePasseEd->setEchoMode(QLineEdit::Password);
    MotDePasseEd->setStyleSheet(QStringLiteral("lineedit-password-character: 42;")); // '*'
    OkBout = new QPushButton(QStringLiteral("&Ok"), this);
    OkBout->setGeometry(330, 263, 78, 27);
    AideBout = new QPushButton(QStringLiteral("&Aide"), this);
    AideBout->setGeometry(414, 263, 78, 27);

    // The start button is enabled only while a session is selected.
    connect(SeancesListe, &QListWidget::itemSelectionChanged, this,
            [this] { CommencerBout->setEnabled(!SeancesListe->selectedItems().isEmpty()); });
    // A double-click goes through the button's click, so it takes the same checks as a press.
    connect(SeancesListe, &QListWidget::itemDoubleClicked, this, [this] { CommencerBout->click(); });
    connect(CommencerBout, &QPushButton::clicked, this, &TPiloteF::CommencerBoutClick);
    connect(MotDePasseEd, &QLineEdit::returnPressed, this, &TPiloteF::OkBoutClick);
    connect(OkBout, &QPushButton::clicked, this, &TPiloteF::OkBoutClick);
    connect(AideBout, &QPushButton::clicked, this, [this] {
        if (p_.Services().aide) p_.Services().aide->OuvrirAide(QStringLiteral("Modes"));
    });
}

void TPiloteF::Montrer() {
    // The list is rebuilt at each showing, so sessions added to the folder since the last time
    // appear.
    SeancesListe->clear();
    // Hidden files are left out (QDir::Files alone does not list them).
    const QStringList seances =
        QDir(p_.Etat().RepLogiciel)
            .entryList({QStringLiteral("*.sea")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    SeancesListe->addItems(seances);
    // No current row and no selection, so the start button stays off until the user picks a
    // session.
    SeancesListe->setCurrentRow(-1);
    SeancesListe->clearSelection();
    CommencerBout->setEnabled(false);

    // SesameFlag decides whether the password row shows. The help button is disabled while the
    // free mode is protected.
    const bool protege = p_.Etat().prefs.SesameFlag;
    MotDePasseLab->setVisible(protege);
    MotDePasseEd->setVisible(protege);
    MotDePasseEd->clear();
    AideBout->setEnabled(!protege);
    LibreLab->setText(
        protege ? QStringLiteral("Pour utiliser Ulka en mode libre, vous devez saisir le mot de passe "
                                 "dans la boîte d'édition ci-dessous puis appuyer sur le bouton \"Ok\".")
                : QStringLiteral("Pour utiliser Ulka en mode libre, appuyez simplement sur le "
                                 "bouton \"Ok\"."));
    // Centred on the primary screen's available area. For an area of 1920 x 1040 at the origin,
    // the centre (959, 519) minus (250, 150) gives (709, 369).
    if (const QScreen* ecran = QGuiApplication::primaryScreen()) {
        const QRect zone = ecran->availableGeometry();
        move(zone.center() - QPoint(width() / 2, height() / 2));
    }
    // Cleared so that any close attempted before a choice is refused.
    fermetureAutorisee_ = false;
    show();
    raise();
    activateWindow();
    if (protege) MotDePasseEd->setFocus();
}

void TPiloteF::CommencerBoutClick() {
    const QListWidgetItem* choix = SeancesListe->currentItem();
    // After Montrer a current item may exist without being selected; only a selected one starts.
    if (!choix || !choix->isSelected()) return;
    // On failure CommencerSeance has already warned, and the dialog stays open for another choice.
    if (!p_.CommencerSeance(choix->text())) return;
    Fermer();
    // The dialog is closed before the statement window is prepared and shown.
    p_.PreparerEnonce();
}

void TPiloteF::OkBoutClick() {
    // The password is checked only when the free mode is protected. A wrong one plays SesameSon,
    // shows the error box and leaves the mode unchanged.
    if (p_.Etat().prefs.SesameFlag && !p_.MotDePasseAccepte(MotDePasseEd->text())) {
        p_.JoueSon(p_.Etat().prefs.SesameSon);
        p_.Message(GenreMessage::Erreur, QStringLiteral("Mot de passe erroné !\n"), ChoixBoutons::OK);
        return;
    }
    p_.EntrerModeLibre();
    Fermer();
}

void TPiloteF::Fermer() {
    // The flag is raised only for this one close() call, so closeEvent accepts it, then it is
    // lowered again.
    fermetureAutorisee_ = true;
    close();
    fermetureAutorisee_ = false;
}

void TPiloteF::closeEvent(QCloseEvent* ev) {
    if (fermetureAutorisee_)
        ev->accept();
    else
        ev->ignore();
}

} // namespace ulka
