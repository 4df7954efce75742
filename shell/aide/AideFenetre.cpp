/*
 * Provides the help service through a single help window. The window is built at the first
 * OuvrirAide and kept afterwards; closing only hides it.
 */
#include "shell/aide/AideFenetre.h"

#include "shell/aide/TAideF.h"

namespace ulka {

AideFenetre::AideFenetre() = default;

// Both members are defaulted here, where TAideF is complete, because the unique_ptr needs the full
// type to delete it.
AideFenetre::~AideFenetre() = default;

void AideFenetre::OuvrirAide(const QString& sujet) {
    if (!fenetre_) fenetre_ = std::make_unique<TAideF>();
    fenetre_->AfficherSujet(sujet);
    fenetre_->show();
    fenetre_->raise();
    fenetre_->activateWindow();
}

void AideFenetre::FermerAide() {
    if (fenetre_) fenetre_->close();
}

bool AideFenetre::EstOuverte() const {
    return fenetre_ && fenetre_->isVisible();
}

} // namespace ulka
