#pragma once
// The colours page's small pictures: an element's swatch and the shade strip of both traces.

#include "engine/EtatBanc.h"

#include <QWidget>

namespace ulka {

// A small rounded rectangle filled with an element's colour.
class PastilleCouleur : public QWidget {
  public:
    explicit PastilleCouleur(QWidget* parent = nullptr) : QWidget(parent) {}
    void Colorer(Couleur c);
    Couleur Valeur() const { return couleur_; }

  protected:
    void paintEvent(QPaintEvent* ev) override;

  private:
    Couleur couleur_ = 0;
};

// The ten intensity shades of each trace, channel A above channel B.
class DegradeTraces : public QWidget {
  public:
    explicit DegradeTraces(const EtatBanc& e, QWidget* parent = nullptr) : QWidget(parent), e_(e) {}

  protected:
    void paintEvent(QPaintEvent* ev) override;

  private:
    const EtatBanc& e_;
};

} // namespace ulka
