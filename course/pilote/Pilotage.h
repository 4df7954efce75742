#pragma once
// The piloted mode's operations, shared by the mode dialog, the statement window, the editors and the
// search: an exercise applied to the whole bench, the restriction flags applied to every window or
// lifted, the statement window prepared for the mode, the session walked, the modes entered.

#include "EtatCours.h"
#include "FenetrePilotee.h"
#include "ServicesCours.h"

#include "course/files/Resultat.h"
#include "shell/messages/ServiceMessages.h"

#include <QRect>

#include <functional>
#include <vector>

namespace ulka {

class EditeurLie;
class TExoF;

class Pilotage {
  public:
    Pilotage(EtatCours etat, ServicesCours services);

    EtatCours& Etat() { return e_; }
    const ServicesCours& Services() const { return s_; }

    // The statement window; its three buttons are connected here.
    void LierEnonce(TExoF* exo);
    TExoF* Enonce() const { return exo_; }
    void LierEditeur(EditeurLie* editeur) { editeur_ = editeur; }
    // A bench window joins the flags and the re-reads.
    void AjouterFenetre(FenetrePilotee fenetre);
    // The mode dialog, shown by the statement window's "&Autre séance".
    std::function<void()> ouvrirDialogue;

    // Sets the whole bench from an exercise file. A missing file leaves the bench as it was and the
    // windows are still set from it; a file that cannot be read or decoded changes nothing at all and
    // its message comes back.
    Resultat AppliquerExercice(const QString& chemin);
    void AppliquerRestrictions();
    void LeverRestrictions();

    // The statement window for the current mode (piloted: exercise 1 of the session).
    void PreparerEnonce();
    void ChargerExerciceCourant();
    void Suivant();
    void Precedent();

    // The mode dialog's two ways out. CommencerSeance is false when the session is missing (the
    // warning has been shown).
    bool CommencerSeance(const QString& nomFichier);
    bool MotDePasseAccepte(const QString& saisie) const;
    void EntrerModeLibre();

    // The statement window's rectangle as the layout keeps it (client area, as RestaureDisposition sets it).
    QRect GeometrieEnonce() const;

    // An event sound of the preferences, then a box.
    void JoueSon(std::uint8_t numero) const;
    BoutonMessage Message(GenreMessage genre, const QString& texte, ChoixBoutons boutons) const;

  private:
    void DeposerEnonce(const QString& enonce);

    EtatCours e_;
    ServicesCours s_;
    TExoF* exo_ = nullptr;
    EditeurLie* editeur_ = nullptr;
    std::vector<FenetrePilotee> fenetres_;
};

} // namespace ulka
