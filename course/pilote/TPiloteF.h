#pragma once
// The mode dialog: start a session of the course folder, or return to the free mode (with the
// password when the free mode is protected). It closes only through one of these two ways.

#include <QWidget>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace ulka {

class Pilotage;

class TPiloteF : public QWidget {
    Q_OBJECT
  public:
    explicit TPiloteF(Pilotage& pilotage, QWidget* parent = nullptr);

    // Re-reads the session list, sets the texts for the protection and shows the dialog, modal.
    void Montrer();

    QListWidget* SeancesListe;
    QPushButton *CommencerBout, *OkBout, *AideBout;
    QLabel *PiloteTitreLab, *PiloteLab, *LibreTitreLab, *LibreLab, *MotDePasseLab;
    QLineEdit* MotDePasseEd;

  protected:
    void closeEvent(QCloseEvent* ev) override;

  private:
    void CommencerBoutClick();
    void OkBoutClick();
    void Fermer();

    Pilotage& p_;
    bool fermetureAutorisee_ = false;
};

} // namespace ulka
