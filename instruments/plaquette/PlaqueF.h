#pragma once
// The rectifier board: the circuit drawn from its settings, and the probes the pupil puts on the
// transformer and on the resistor. It drives both channels; the main window chooses the montage.

#include "DessinPlaquette.h"

#include "instruments/ServicesInstrument.h"
#include "instruments/models/Connexions.h"
#include "instruments/models/ModelePlaquette.h"
#include "instruments/models/Restrictions.h"

#include "engine/EtatBanc.h"

#include <QImage>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QFrame;
class QToolButton;

namespace ulka {

class BoiteImage;
class SpinFleches;

class TPlaqueF : public QWidget {
    Q_OBJECT
  public:
    TPlaqueF(ModelePlaquette& modele, EtatBanc& banc, const Connexions& connexions,
             const Restrictions& droits, const Couleur& fondListe, ServicesInstrument services,
             QWidget* parent = nullptr);

    // Captions for the montage, both probes off, then Relit. The main window calls it when the montage
    // changes while the board is shown.
    void Reinitialise();
    // Check boxes and list from the settings, then the drawing and the channels.
    void Relit();
    void Dessine();
    void Calcule();
    void AppliqueDroits();

    const QImage& Dessin() const { return dessin_; }

    BoiteImage* Display;
    QFrame *Bevel1, *Bevel2;
    QCheckBox *SymboleDiodeCheck, *DiodeIdealeCheck, *CondoCheck, *VoieACheck, *VoieBCheck;
    SpinFleches* TensionSpin;
    QComboBox* TensionCombo;
    QToolButton* AideBout;

  protected:
    void closeEvent(QCloseEvent* ev) override;
    void showEvent(QShowEvent* ev) override;

  private:
    void CreerComposants();
    void Connecter();
    void Option(bool ModelePlaquette::*drapeau, bool coche);
    void ChoisirTension(std::int32_t index);
    QColor FondListe() const;

    ModelePlaquette& m_;
    EtatBanc& e_;
    const Connexions& cx_;
    const Restrictions& droits_;
    const Couleur& fondListe_;
    ServicesInstrument services_;
    ImagesPlaquette images_;
    QImage dessin_;
};

} // namespace ulka
