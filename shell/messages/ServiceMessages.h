#pragma once
// Modal message boxes with the program's captions and French buttons. Windows ask through this service
// so that tests can script the answers and read the texts.

#include <QString>

namespace ulka {

enum class GenreMessage { Avertissement, Erreur, Information, Confirmation };

// Buttons a box offers, and the answer given.
enum class BoutonMessage { Oui, Non, OK, Annuler };

enum class ChoixBoutons {
    OK,            // "OK"
    Oui,           // "&Oui" alone
    OuiNon,        // "&Oui", "&Non"
    OuiNonAnnuler, // "&Oui", "&Non", "Annuler"
    OKAnnuler,     // "OK", "Annuler"
};

class ServiceMessages {
  public:
    virtual ~ServiceMessages() = default;
    // Shows the box and returns the button pressed. A line break inside the text is "\n".
    virtual BoutonMessage Afficher(GenreMessage genre, const QString& texte, ChoixBoutons boutons) = 0;
    // The platform's default beep.
    virtual void Bip() = 0;
};

// Caption of a box: "Avertissement", "Erreur", "Information" or "Confirmation".
QString TitreMessage(GenreMessage genre);

} // namespace ulka
