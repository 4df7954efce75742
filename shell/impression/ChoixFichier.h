#pragma once
// Where to save a file the program writes for the user (a picture, a PDF). Windows ask through this
// service so that tests need no dialog.

#include <QString>

class QWidget;

namespace ulka {

class ChoixFichier {
  public:
    virtual ~ChoixFichier() = default;
    // The path chosen for a new file named `nomPropose` by default, with the extension of `filtre`
    // ("Images PNG (*.png)"); empty when the user cancels.
    virtual QString Enregistrer(QWidget* parent, const QString& titre, const QString& nomPropose,
                                const QString& filtre) = 0;
};

} // namespace ulka
