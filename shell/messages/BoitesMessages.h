#pragma once
// The real message boxes, on QMessageBox.

#include "ServiceMessages.h"

class QWidget;

namespace ulka {

class ServiceSon;

class BoitesMessages final : public ServiceMessages {
  public:
    // The beep is the default system-style sound of `sons`; without a sound service, the platform's.
    explicit BoitesMessages(ServiceSon* sons = nullptr, QWidget* parent = nullptr) : sons_(sons), parent_(parent) {}
    BoutonMessage Afficher(GenreMessage genre, const QString& texte, ChoixBoutons boutons) override;
    void Bip() override;

  private:
    ServiceSon* sons_;
    QWidget* parent_;
};

} // namespace ulka
