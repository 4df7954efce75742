#pragma once
// The tip of the day: one usage tip at a time, numbered, with buttons to browse them and a box that
// decides whether tips open at start-up. Each closing moves on to the next tip for the next showing.

#include "engine/Couleurs.h"

#include <QDialog>
#include <QStringList>

class QCheckBox;
class QLabel;
class QPushButton;

namespace ulka {

struct Preferences;

class TTipF : public QDialog {
    Q_OBJECT
  public:
    TTipF(Preferences& prefs, Couleur fondListe, QWidget* parent = nullptr);

    QWidget* tipBox;
    QLabel *TipLab, *NumeroLab;
    QCheckBox* TipCroix;
    QPushButton *CloseBout, *PredBout, *Nextbout;

    // The tips, read when the window is shown and dropped when it closes.
    const QStringList& Astuces() const { return astuces_; }

  protected:
    void showEvent(QShowEvent* ev) override;
    void done(int resultat) override;

  private:
    void AfficherAstuce();
    void NextboutClick();
    void PredBoutClick();

    Preferences& prefs_;
    QStringList astuces_;
};

} // namespace ulka
