#pragma once
// The battery group: three models, each new, half-used or used, connected to one channel with a
// button that reverses the polarity.

#include "instruments/ServicesInstrument.h"
#include "instruments/models/Connexions.h"
#include "instruments/models/ModelePiles.h"
#include "instruments/models/Restrictions.h"

#include "engine/EtatBanc.h"

#include <QImage>
#include <QWidget>

class QComboBox;
class QLabel;
class QToolButton;

namespace ulka {

class BoiteImage;
class SpinFleches;

class TPileF : public QWidget {
    Q_OBJECT
  public:
    TPileF(ModelePiles& modele, EtatBanc& banc, const Connexions& connexions, const Restrictions& droits,
           ServicesInstrument services, QWidget* parent = nullptr);

    void MiseAJour();
    void AppliqueDroits();

    // What the box shows now.
    const QImage& Affichage() const { return affichage_; }

    BoiteImage* PilesDisplay;
    SpinFleches* PilesSpin;
    QLabel *PileLab1, *PileLab2;
    QComboBox* EtatCombo;
    QToolButton *InverseBout, *AideBout;

  protected:
    void closeEvent(QCloseEvent* ev) override;
    void showEvent(QShowEvent* ev) override;

  private:
    void CreerComposants();
    void Connecter();

    ModelePiles& m_;
    EtatBanc& e_;
    const Connexions& cx_;
    const Restrictions& droits_;
    ServicesInstrument services_;
    QImage bit12_, affichage_;
};

} // namespace ulka
