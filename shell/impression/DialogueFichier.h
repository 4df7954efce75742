#pragma once

#include "ChoixFichier.h"

namespace ulka {

// The platform's standard save dialog. It opens in the folder used last, at first the user's documents
// folder, and adds the filter's extension to a name typed without one.
class DialogueFichier final : public ChoixFichier {
  public:
    QString Enregistrer(QWidget* parent, const QString& titre, const QString& nomPropose,
                        const QString& filtre) override;

  private:
    QString dossier_;
};

} // namespace ulka
