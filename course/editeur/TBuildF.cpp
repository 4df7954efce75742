/*
 * Runs the exercise editor window. Its lock boxes are written into the bench's rights through
 * Pilotage, modifie_ tracks unsaved changes, and exercise files are loaded and saved through the
 * injected dialogs. Showing the window outside ModeConstruction starts construction mode on a
 * blank exercise. Closing it asks about unsaved changes, lifts the locks and returns to ModeLibre.
 * fichierExo_ names the file being edited, while dernierChemin_ is the path the dialogs propose.
 * New, Open and, when the editor is already open, Modifier first go through PeutQuitterExercice.
 */
#include "TBuildF.h"

#include "controls/FenetreBanc.h"
#include "controls/Polices.h"
#include "course/files/Chemins.h"
#include "course/files/EcritureFichier.h"
#include "course/files/FichierExercice.h"
#include "course/pilote/Pilotage.h"
#include "course/pilote/TExoF.h"
#include "shell/aide/ServiceAide.h"
#include "shell/utilitaires/CocheSansClic.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

namespace ulka {

namespace {

const QString Extension = QStringLiteral("exo");

// The comparison ignores case, so "TP.EXO" passes, while a path without any suffix fails.
bool ExtensionExo(const QString& chemin) {
    return QFileInfo(chemin).suffix().compare(Extension, Qt::CaseInsensitive) == 0;
}

QString ExtensionRequise(const QString& chemin) {
    return QStringLiteral("Le fichier doit porter l'extension *.exo.\n") + LigneChemin(chemin);
}

} // namespace

TBuildF::TBuildF(Pilotage& pilotage, DialoguesFichier dialogues, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      p_(pilotage), dialogues_(std::move(dialogues)) {
    setFixedSize(488, 268);
    setFont(PolicePanneau(11)); // the three columns of boxes fit the fixed size at the panels' size
    PreparerFenetreBanc(*this);
    // If either callable is missing, as with the default {} argument, both are replaced by the
    // desktop dialogs, so a test has to inject both.
    if (!dialogues_.ouvrir || !dialogues_.enregistrer) dialogues_ = DialoguesBureau(this);
    CreerComposants();
    Connecter();
    // The title shows an untitled name in the program folder until a file is opened or saved.
    fichierExo_ = CheminComplet(p_.Etat().RepLogiciel, QStringLiteral("SansNom.exo"));
    MajTitre();
}

void TBuildF::Connecter() {
    for (QCheckBox* c : Cases)
        connect(c, &QCheckBox::clicked, this, &TBuildF::CaseClick);
    connect(ToutesBout, &QPushButton::clicked, this, [this] { ToutCocher(true); });
    connect(AucuneBout, &QPushButton::clicked, this, [this] { ToutCocher(false); });
    // Any edit of the statement marks the exercise modified. Text set by DefinirEnonce, or by the
    // cut below, raises enonceParProgramme_ first, so this handler returns at once.
    connect(EnonceMemo, &QPlainTextEdit::textChanged, this, [this] {
        if (enonceParProgramme_) return;
        if (EnonceMemo->toPlainText().size() > LongueurEnonceMax) {
            // Typing or pasting past the limit keeps the first characters only.
            QTextCursor curseur = EnonceMemo->textCursor();
            // The cursor position is saved before setPlainText moves it, then clamped to the
            // limit. Pasting 30 characters at position 4990 leaves 5000 characters and puts the
            // cursor at 5000 rather than 5020.
            const int position = curseur.position();
            enonceParProgramme_ = true;
            EnonceMemo->setPlainText(EnonceMemo->toPlainText().left(LongueurEnonceMax));
            enonceParProgramme_ = false;
            curseur = EnonceMemo->textCursor();
            curseur.setPosition(std::min(position, LongueurEnonceMax));
            EnonceMemo->setTextCursor(curseur);
        }
        modifie_ = true;
    });
    connect(NouveauBout, &QPushButton::clicked, this, &TBuildF::NouveauBoutClick);
    connect(OuvrirBout, &QPushButton::clicked, this, &TBuildF::OuvrirBoutClick);
    connect(EnregistrerBout, &QPushButton::clicked, this, &TBuildF::EnregistrerBoutClick);
    connect(EnregistrerSousBout, &QPushButton::clicked, this, &TBuildF::EnregistrerSousBoutClick);
    // Help opens only when the help service is present.
    connect(AideBout, &QPushButton::clicked, this, [this] {
        if (p_.Services().aide) p_.Services().aide->OuvrirAide(QStringLiteral("EXOBUILDER"));
    });
    connect(FermerBout, &QPushButton::clicked, this, &TBuildF::close);
}

void TBuildF::showEvent(QShowEvent* ev) {
    QWidget::showEvent(ev);
    // A window restored from the task bar is shown again: the editor only starts when it opens.
    if (p_.Etat().ModeCourant != ModeConstruction) Commencer();
}

// Starts a blank exercise without asking about unsaved changes. The callers make sure the editor
// was not already in construction mode.
void TBuildF::Commencer() {
    p_.Etat().ModeCourant = ModeConstruction;
    p_.PreparerEnonce();
    NouvelExercice();
}

void TBuildF::NouvelExercice() {
    fichierExo_ = CheminComplet(p_.Etat().RepLogiciel, QStringLiteral("SansNom.exo"));
    // dernierChemin_ is seeded only once, so later new exercises keep proposing the last file
    // used.
    if (dernierChemin_.isEmpty()) dernierChemin_ = fichierExo_;
    Classeur->setCurrentWidget(PageMateriel);
    DefinirEnonce(QStringLiteral("Entrez l'énoncé de l'exercice ici"));
    MajTitre();
    ToutCocher(true);
    // This comes after ToutCocher, which itself marks the exercise modified, so a fresh exercise
    // starts clean.
    modifie_ = false;
}

bool TBuildF::Modifier(const QString& chemin) {
    // The unsaved-changes question is asked only when the editor is already open in construction
    // mode. Otherwise show() runs Commencer through showEvent before the file is opened.
    if (isVisible() && p_.Etat().ModeCourant == ModeConstruction && !PeutQuitterExercice()) return false;
    show();
    raise();
    return OuvrirFichier(chemin);
}

// Copies each box into the bench's rights in flag order, then has Pilotage apply them.
void TBuildF::LireCases() {
    Restrictions& d = p_.Etat().banc.Droits;
    for (std::size_t i = 0; i < Restrictions::NbDrapeaux; ++i)
        d[i] = Cases[i]->isChecked();
    p_.AppliquerRestrictions();
}

void TBuildF::CaseClick() {
    LireCases();
    modifie_ = true;
}

void TBuildF::ToutCocher(bool coche) {
    // CocheSansClic sets a box without emitting clicked, so CaseClick does not run for each box.
    // The rights are read once afterwards.
    for (QCheckBox* c : Cases)
        CocheSansClic(c, coche);
    LireCases();
    modifie_ = true;
}

// Does the reverse of LireCases. It shows the bench's rights without triggering clicks, so
// displaying a loaded exercise does not mark it modified.
void TBuildF::MontrerDrapeaux() {
    const Restrictions& d = p_.Etat().banc.Droits;
    for (std::size_t i = 0; i < Restrictions::NbDrapeaux; ++i)
        CocheSansClic(Cases[i], d[i]);
}

void TBuildF::CocherToutesSansClic() {
    for (QCheckBox* c : Cases)
        CocheSansClic(c, true);
}

void TBuildF::RecevoirEnonce(const QString& enonce) {
    // A longer statement is cut to 5000 characters and set without marking the exercise modified.
    DefinirEnonce(enonce.left(LongueurEnonceMax));
}

void TBuildF::ApresApplication() {
    MajTitre();
    dernierChemin_ = fichierExo_;
}

void TBuildF::DefinirEnonce(const QString& texte) {
    enonceParProgramme_ = true;
    EnonceMemo->setPlainText(texte);
    enonceParProgramme_ = false;
}

void TBuildF::MajTitre() {
    setWindowTitle(QStringLiteral("Editeur d'exercices - ") + fichierExo_);
}

// The dialog opens in dernierChemin_'s folder with its file name proposed.
DemandeFichier TBuildF::Demande(const QString& titre) const {
    return {titre, QStringLiteral("Fichiers exercices (*.exo)"), Extension, dernierChemin_};
}

void TBuildF::Avertir(const QString& texte) const {
    p_.JoueSon(p_.Etat().prefs.IOSon);
    p_.Message(GenreMessage::Avertissement, texte, ChoixBoutons::OK);
}

void TBuildF::NouveauBoutClick() {
    if (!PeutQuitterExercice()) return;
    NouvelExercice();
}

void TBuildF::OuvrirBoutClick() {
    if (!PeutQuitterExercice()) return;
    QString chemin = dialogues_.ouvrir(Demande(QStringLiteral(" Ouverture d'un fichier d'exercice")));
    if (chemin.isEmpty()) return;
    // A name typed without a suffix gets ".exo". Any other suffix is kept, and OuvrirFichier then
    // refuses it.
    if (QFileInfo(chemin).suffix().isEmpty()) chemin += QStringLiteral(".") + Extension;
    OuvrirFichier(chemin);
}

bool TBuildF::OuvrirFichier(const QString& chemin) {
    if (!ExtensionExo(chemin)) {
        Avertir(ExtensionRequise(chemin));
        return false;
    }
    if (!FichierExiste(chemin)) {
        Avertir(QStringLiteral("Le fichier spécifié est introuvable.") + LigneChemin(chemin));
        return false;
    }
    // The new path is set before applying and restored on failure, so it already names the file
    // being loaded while the exercise is applied.
    const QString precedent = fichierExo_;
    fichierExo_ = chemin;
    const Resultat r = p_.AppliquerExercice(chemin);
    if (r.statut == Resultat::Erreur) {
        // Nothing was applied: the exercise being edited stays as it was.
        fichierExo_ = precedent;
        Avertir(r.message);
        return false;
    }
    modifie_ = false;
    raise();
    activateWindow();
    dernierChemin_ = fichierExo_;
    return true;
}

// Returns true only when the exercise was written. A file not yet on disk, such as the untitled
// one, goes through the save-as dialog.
bool TBuildF::EnregistrerBoutClick() {
    if (FichierExiste(fichierExo_)) return Sauver();
    return EnregistrerSousBoutClick();
}

bool TBuildF::EnregistrerSousBoutClick() {
    QString chemin =
        dialogues_.enregistrer(Demande(QStringLiteral(" Enregistrement d'un fichier d'exercice")));
    if (chemin.isEmpty()) return false;
    if (QFileInfo(chemin).suffix().isEmpty()) chemin += QStringLiteral(".") + Extension;
    bool continuer = true;
    // The replace question is asked before the extension check. Answering No, or a wrong
    // extension, returns false without writing and leaves fichierExo_ unchanged.
    if (FichierExiste(chemin)) {
        p_.JoueSon(p_.Etat().prefs.ConfirmeSon);
        continuer = p_.Message(GenreMessage::Avertissement,
                               QStringLiteral("Le fichier spécifié existe déjà,") + LigneChemin(chemin) +
                                   QStringLiteral("\n\nVoulez-vous le remplacer ?     "),
                               ChoixBoutons::OuiNon) == BoutonMessage::Oui;
    }
    if (!ExtensionExo(chemin)) {
        Avertir(ExtensionRequise(chemin));
        return false;
    }
    if (!continuer) return false;
    fichierExo_ = chemin;
    return Sauver();
}

bool TBuildF::Sauver() {
    // The boxes are read again so the saved rights match them, and the window layout is stored
    // before the bench is written.
    LireCases();
    if (p_.Services().memoriseDisposition) p_.Services().memoriseDisposition();
    const Resultat r = EnregistrerExercice(fichierExo_, p_.Etat().banc, EnonceMemo->toPlainText());
    // The title is refreshed even when writing fails, since save-as has already changed
    // fichierExo_.
    MajTitre();
    if (!r) {
        Avertir(r.message);
        return false;
    }
    dernierChemin_ = fichierExo_;
    modifie_ = false;
    return true;
}

bool TBuildF::PeutQuitterExercice() {
    if (!modifie_) return true;
    p_.JoueSon(p_.Etat().prefs.ConfirmeSon);
    const BoutonMessage r =
        p_.Message(GenreMessage::Avertissement,
                   QStringLiteral("Le fichier courant a été modifié.") + LigneChemin(fichierExo_) +
                       QStringLiteral("\n\nVoulez vous enregistrer les modifications ?"),
                   ChoixBoutons::OuiNonAnnuler);
    // "Non" drops the changes. Any answer other than "Oui", such as "Annuler", keeps the exercise.
    if (r == BoutonMessage::Non) return true;
    if (r != BoutonMessage::Oui) return false;
    // A save that did not happen (dialog cancelled, disk refused) keeps the exercise open.
    return EnregistrerBoutClick();
}

// Outside construction mode the window simply closes. In that mode, a refused question keeps it
// open. Otherwise the locks are lifted, the mode returns to ModeLibre and the statement window is
// closed.
void TBuildF::closeEvent(QCloseEvent* ev) {
    if (p_.Etat().ModeCourant != ModeConstruction) {
        ev->accept(); // not open: nothing to leave
        return;
    }
    if (!PeutQuitterExercice()) {
        ev->ignore();
        return;
    }
    ev->accept();
    p_.LeverRestrictions();
    p_.Etat().ModeCourant = ModeLibre;
    if (TExoF* exo = p_.Enonce(); exo && exo->isVisible()) exo->close();
    // Cleared so that the next opening does not ask about this exercise again.
    modifie_ = false;
}

} // namespace ulka
