#pragma once
// The notice shown after the oscilloscope switches to full screen: how to come back. Ticking its box
// stops it from appearing again (the setting is kept).

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;

namespace ulka {

struct Preferences;

class TPEAvertF : public QDialog {
    Q_OBJECT
  public:
    explicit TPEAvertF(Preferences& prefs, QWidget* parent = nullptr);

    QLabel* TexteLab;
    QCheckBox* AvertoCheck;
    QPushButton* OkBout;

  protected:
    void showEvent(QShowEvent* ev) override;
    void done(int resultat) override;

  private:
    Preferences& prefs_;
};

} // namespace ulka
