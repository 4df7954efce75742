#pragma once
// The bicycle dynamo: a wheel whose speed sets both the frequency and the amplitude of the wave on the
// channel it is connected to. A press on the wheel opens the fine-adjust bar.

#include "instruments/ServicesInstrument.h"
#include "instruments/models/Connexions.h"
#include "instruments/models/ModeleDynamo.h"
#include "instruments/models/Restrictions.h"

#include "engine/EtatBanc.h"

#include <QWidget>

class QFrame;
class QLabel;
class QLineEdit;
class QToolButton;

namespace ulka {

class ImageCliquable;
class SpinFleches;
class TBarF;

class TDynamoF : public QWidget {
    Q_OBJECT
  public:
    TDynamoF(ModeleDynamo& modele, EtatBanc& banc, const Connexions& connexions, const Restrictions& droits,
             TBarF& barF, ServicesInstrument services, QWidget* parent = nullptr);

    void MiseAJour();
    void AppliqueDroits();

    // The readout's text: the speed, or the program's name when the exercise hides it.
    static QString TexteVitesse(std::int32_t vitesse, bool lisible);

    ImageCliquable* Dessin;
    QFrame* Bevel1;
    QLabel* Lab;
    QToolButton *AideBout, *VitesseRaz;
    SpinFleches* VitesseSpin;
    QLineEdit* VitesseEd;

  protected:
    void closeEvent(QCloseEvent* ev) override;
    void showEvent(QShowEvent* ev) override;

  private:
    void CreerComposants();
    void Connecter();

    ModeleDynamo& m_;
    EtatBanc& e_;
    const Connexions& cx_;
    const Restrictions& droits_;
    TBarF& barF_;
    ServicesInstrument services_;
};

} // namespace ulka
