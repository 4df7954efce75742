#pragma once
// The uniformisation window, opened from the session editor with the selected exercise as model: it
// gives every exercise of the session the model's statement-window place and size.

#include "Uniformisation.h"

#include <QWidget>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

namespace ulka {

class Pilotage;

class TUniformeF : public QWidget {
    Q_OBJECT
  public:
    explicit TUniformeF(Pilotage& pilotage, QWidget* parent = nullptr);

    // Prepares the window for the current session and the model, shows the model and opens, modal.
    void Uniformiser(const QString& modele);

    bool Possible() const { return !manquant_; }
    const GeometrieModele& Modele() const { return geometrie_; }

    QPlainTextEdit* TexteMemo;
    QCheckBox* ScopeCheck;
    QLabel* CompteurLab;
    QProgressBar* Progression;
    QPushButton *AideBout, *AnnulerBout, *OkBout;

  private:
    void OkBoutClick();
    void Terminer(const Resultat& resultat);

    Pilotage& p_;
    QString modele_;
    std::optional<QString> manquant_;
    GeometrieModele geometrie_;
};

} // namespace ulka
