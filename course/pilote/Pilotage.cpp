/*
 * Pilotage carries the piloted mode's work between the course state, the injected services and a
 * list of driven windows. AppliquerExercice loads a file into the bench, then sets the
 * oscilloscope, the flags, the layout and the editor in that order. AppliquerRestrictions pushes
 * the bench's flags to every window before re-reading the visible ones. Session navigation clamps
 * ExoCourant, sets the buttons from NavigationPour and applies the exercise at that position.
 * Every service call is skipped when its function or pointer is empty.
 */
#include "Pilotage.h"

#include "EditeurLie.h"
#include "MotDePasse.h"
#include "ReglesMode.h"
#include "TExoF.h"

#include "course/files/Chemins.h"
#include "course/files/CibleEnonce.h"
#include "course/files/EcritureFichier.h"
#include "course/files/FichierExercice.h"
#include "shell/sons/ServiceSon.h"

#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>

namespace ulka {

Pilotage::Pilotage(EtatCours etat, ServicesCours services) : e_(etat), s_(std::move(services)) {}

void Pilotage::LierEnonce(TExoF* exo) {
    exo_ = exo;
    // Each connection has the statement window as context, so it ends when that window is
    // destroyed.
    QObject::connect(exo->SuivantBout, &QPushButton::clicked, exo, [this] { Suivant(); });
    QObject::connect(exo->PrecedentBout, &QPushButton::clicked, exo, [this] { Precedent(); });
    QObject::connect(exo->AutreSeanceBout, &QPushButton::clicked, exo, [this] {
        if (ouvrirDialogue) ouvrirDialogue();
    });
}

void Pilotage::AjouterFenetre(FenetrePilotee fenetre) {
    fenetres_.push_back(std::move(fenetre));
}

Resultat Pilotage::AppliquerExercice(const QString& chemin) {
    QString enonce;
    const Resultat r = ChargerExercice(chemin, e_.banc, enonce);
    if (r.statut == Resultat::Erreur) return r;
    // Only a fully read exercise replaces the statement; a missing file keeps the old text but
    // still goes on to set the windows.
    if (r.ok()) DeposerEnonce(enonce);
    if (s_.afficherReglages) s_.afficherReglages();
    // Flags come after the oscilloscope controls are set from the bench, so the controls they
    // restrict already show the exercise's values.
    AppliquerRestrictions();
    if (s_.restaureDisposition) s_.restaureDisposition();
    if (editeur_ && editeur_->EditeurVisible()) {
        editeur_->MontrerDrapeaux();
        editeur_->ApresApplication();
    }
    return r;
}

void Pilotage::DeposerEnonce(const QString& enonce) {
    // The mode picks the target. With the editor as target and no editor linked, the statement is
    // dropped rather than sent to the statement window.
    if (CibleEnonceSelonMode(e_.ModeCourant) == CibleEnonce::EditeurExercices) {
        if (editeur_) editeur_->RecevoirEnonce(enonce);
    } else if (exo_) {
        exo_->Memo->setPlainText(enonce);
    }
}

void Pilotage::AppliquerRestrictions() {
    const Restrictions& d = e_.banc.Droits;
    if (s_.restrictionsPrincipal) s_.restrictionsPrincipal(d);
    // The first pass sets flags and help buttons on every window. The re-read pass waits until
    // suivreOutils has run, and it skips hidden windows.
    for (const FenetrePilotee& f : fenetres_) {
        if (f.appliqueDroits) f.appliqueDroits();
        if (!f.boutonAide) continue;
        if (f.aide == AideVerrouillee::Masquee)
            f.boutonAide->setVisible(d.VAide);
        else
            f.boutonAide->setEnabled(d.VAide);
    }
    if (s_.suivreOutils) s_.suivreOutils();
    for (const FenetrePilotee& f : fenetres_)
        if (f.relire && f.fenetre && f.fenetre->isVisible()) f.relire();
}

void Pilotage::LeverRestrictions() {
    // The editor's boxes are checked first, then all flags are granted and pushed to the windows.
    if (editeur_) editeur_->CocherToutesSansClic();
    e_.banc.Droits.ToutAutoriser();
    AppliquerRestrictions();
}

void Pilotage::PreparerEnonce() {
    const PreparationEnonce p = PreparationPourMode(e_.ModeCourant);
    // Uniformisation, with agir false, leaves the statement window as it stands, as does the
    // absence of a linked window.
    if (!p.agir || !exo_) return;
    if (p.chargerSeance) {
        e_.seance.ExoCourant = 1;
        exo_->show();
        ChargerExerciceCourant();
        return;
    }
    exo_->setWindowTitle(p.titre);
    exo_->Memo->setPlainText(p.texte);
    exo_->ActiverBoutons(false, false, false);
    exo_->show();
}

void Pilotage::ChargerExerciceCourant() {
    Seance& s = e_.seance;
    // Keeps the position inside 1..NbExos. NbExos 5 with ExoCourant 9 gives 5; NbExos 0 gives the
    // range 1..1, so 1.
    s.ExoCourant = std::clamp(s.ExoCourant, 1, std::max(s.NbExos, 1));
    const NavigationExercice nav = NavigationPour(s.ExoCourant, s.NbExos);
    if (exo_) {
        exo_->ActiverBoutons(nav.precedent, nav.suivant, nav.autreSeance);
        exo_->setWindowTitle(nav.titre);
    }
    auto dire = [this](const QString& texte) {
        JoueSon(e_.prefs.IOSon);
        if (exo_) exo_->Memo->setPlainText(texte);
    };
    // nav.vide is set when NbExos is zero or less, so no path is built.
    if (nav.vide) {
        dire(TexteSeanceVide());
        return;
    }
    const QString chemin = s.Chemin(s.ExoCourant);
    if (!FichierExiste(chemin)) {
        dire(TexteExerciceIntrouvable(chemin));
        return;
    }
    const Resultat r = AppliquerExercice(chemin);
    // Only Erreur reports unreadable; the other non-ok results still refresh the trace.
    if (r.statut == Resultat::Erreur) {
        dire(TexteExerciceIllisible(r.message));
        return;
    }
    if (s_.rafraichir) s_.rafraichir();
}

void Pilotage::Suivant() {
    // At the last exercise the click does nothing, and Precedent likewise stops at 1.
    if (e_.seance.ExoCourant >= e_.seance.NbExos) return;
    ++e_.seance.ExoCourant;
    ChargerExerciceCourant();
}

void Pilotage::Precedent() {
    if (e_.seance.ExoCourant <= 1) return;
    --e_.seance.ExoCourant;
    ChargerExerciceCourant();
}

bool Pilotage::CommencerSeance(const QString& nomFichier) {
    const QString chemin = CheminComplet(e_.RepLogiciel, nomFichier);
    // A missing file and an unreadable session give the same warning, and the mode is left
    // unchanged.
    if (!FichierExiste(chemin) || !LireSeance(chemin, e_.RepLogiciel, e_.seance)) {
        JoueSon(e_.prefs.IOSon);
        Message(GenreMessage::Avertissement,
                QStringLiteral("La séance spécifiée est introuvable.") + LigneChemin(chemin) +
                    QStringLiteral("\n"),
                ChoixBoutons::OK);
        return false;
    }
    e_.ModeCourant = ModePilote;
    if (s_.afficheMode) s_.afficheMode();
    return true;
}

bool Pilotage::MotDePasseAccepte(const QString& saisie) const {
    return s_.motDePasseAccepte ? s_.motDePasseAccepte(saisie) : ulka::MotDePasseAccepte(saisie, e_.prefs);
}

void Pilotage::EntrerModeLibre() {
    e_.ModeCourant = ModeLibre;
    // ModeLibre is already set, so EnonceFermable accepts this close.
    if (exo_ && exo_->isVisible()) exo_->close();
    // The main window's free mode lifts every restriction; without it, lift them here.
    if (s_.afficheMode)
        s_.afficheMode();
    else
        LeverRestrictions();
}

QRect Pilotage::GeometrieEnonce() const {
    return exo_ ? exo_->geometry() : QRect();
}

void Pilotage::JoueSon(std::uint8_t numero) const {
    if (s_.sons) s_.sons->JoueSon(numero);
}

BoutonMessage Pilotage::Message(GenreMessage genre, const QString& texte, ChoixBoutons boutons) const {
    // Without a message service, an OK-only box answers OK and every other choice answers Annuler.
    if (!s_.messages) return boutons == ChoixBoutons::OK ? BoutonMessage::OK : BoutonMessage::Annuler;
    return s_.messages->Afficher(genre, texte, boutons);
}

} // namespace ulka
