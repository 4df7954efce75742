#pragma once
// The colour chooser: a small modal palette of 16 colours, chosen with the mouse or the arrow keys,
// the selection framed by a blinking dotted rectangle.

#include "engine/EtatBanc.h"

#include <QDialog>
#include <QImage>

#include <functional>

class QPushButton;
class QTimer;

namespace ulka {

class TCouleurF : public QDialog {
    Q_OBJECT
  public:
    explicit TCouleurF(std::function<void(const QString&)> ouvrirAide = {}, QWidget* parent = nullptr);

    // Shows the palette with the cell of `c` selected (grey when `c` is not in it) and returns the
    // colour accepted, or the starting cell's colour when cancelled.
    Couleur ChoixCouleur(Couleur c);

    int Selection() const { return selection_; }
    int Resultat() const { return resultat_; }

    QWidget* zAffiche; // the palette's paint box
    QPushButton *AnnulBout, *AideBout, *OkBout;
    QTimer* PointiTimer;

  protected:
    void keyPressEvent(QKeyEvent* ev) override;
    void showEvent(QShowEvent* ev) override;
    void hideEvent(QHideEvent* ev) override;

  private:
    class Palette;
    void DessinerPalette();
    void DessinerCadre();
    void Choisir(QPoint position);

    std::function<void(const QString&)> ouvrirAide_;
    int selection_ = 1, resultat_ = 1;
    bool clignote_ = false;
    int largeurCellule_ = 28, hauteurCellule_ = 28;
    QImage palette_, travail_;
};

} // namespace ulka
