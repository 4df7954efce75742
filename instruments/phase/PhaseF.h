#pragma once
// The phase panel: declares the two generators synchronised (with a fixed phase for channel B) or
// free-running, and can give generator B the frequency setting of generator A.

#include "instruments/ServicesInstrument.h"

#include "engine/EtatBanc.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace ulka {

class SpinFleches;
class TGBF;
struct ModeleGBF;

// Degrees shown when the panel opens on a phase in radians: rounded, then truncated to a multiple of 5.
int DegresAffiches(double dephaseB);

class TPhaseF : public QDialog {
    Q_OBJECT
  public:
    TPhaseF(EtatBanc& banc, const ModeleGBF& gbfA, ModeleGBF& gbfB, ServicesInstrument services,
            QWidget* parent = nullptr);
    void LierGBFB(TGBF* gbfB) { fenetreB_ = gbfB; }

    // Places the panel at (x, y), or as near as keeps it on the screen, reads the bench, then shows it
    // modally.
    void Ouvre(int x, int y);
    // The same without showing (tests, and Ouvre itself).
    void Preparer(int x, int y);

    int DephaseDeg = 0;

    QRadioButton *NoSynchroRadio, *SynchroRadio;
    QLabel* PhaseLab;
    QToolButton* PhaseRazBout;
    SpinFleches* PhaseSpin;
    QLineEdit* PhaseEd;
    QPushButton* IdenticBout;
    QToolButton *AideBout, *CacherBout;

  private:
    void ClicRadio();
    void ChangerDegres(int degres);
    void Afficher();

    EtatBanc& e_;
    const ModeleGBF& gbfA_;
    ModeleGBF& gbfB_;
    ServicesInstrument services_;
    TGBF* fenetreB_ = nullptr;
};

} // namespace ulka
