#pragma once
// The real message boxes, on QMessageBox.

#include "ServiceMessages.h"

class QWidget;

namespace ulka {

class BoitesMessages final : public ServiceMessages {
  public:
    explicit BoitesMessages(QWidget* parent = nullptr) : parent_(parent) {}
    BoutonMessage Afficher(GenreMessage genre, const QString& texte, ChoixBoutons boutons) override;
    void Bip() override;

  private:
    QWidget* parent_;
};

} // namespace ulka
