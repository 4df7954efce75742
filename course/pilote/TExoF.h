#pragma once
// The statement window: the exercise's text over the buttons that walk the session. Pilotage fills
// it and answers its buttons; the window itself only lays them out and refuses to close while an
// exercise is built or a session followed.

#include "engine/EtatBanc.h"

#include <QWidget>

#include <cstdint>

class QPlainTextEdit;
class QPushButton;

namespace ulka {

class TExoF : public QWidget {
    Q_OBJECT
  public:
    TExoF(const std::uint8_t& modeCourant, Couleur fondListe, QWidget* parent = nullptr);

    static constexpr int HauteurMin = 150;
    static constexpr int LargeurMin = 100;
    static constexpr int LargeurAutreSeance = 219; // narrower client areas hide "&Autre séance"

    void ActiverBoutons(bool precedent, bool suivant, bool autreSeance);

    QPlainTextEdit* Memo;
    QPushButton *PrecedentBout, *SuivantBout, *AutreSeanceBout;

  protected:
    void closeEvent(QCloseEvent* ev) override;
    void resizeEvent(QResizeEvent* ev) override;

  private:
    void Disposer();

    const std::uint8_t& mode_;
};

} // namespace ulka
