#pragma once
// The fine-adjust bar: a small modal window opened at the cursor by a press on a continuous knob; its
// scroll bar sets the knob's quantity and every movement is applied to the bench at once.

#include "CiblesReglage.h"

#include <QDialog>

#include <array>
#include <cstdint>
#include <functional>

class QPushButton;
class QScrollBar;

namespace ulka {

class TBarF : public QDialog {
    Q_OBJECT
  public:
    explicit TBarF(QWidget* parent = nullptr);

    // Binds a target code to its knob, the field the bar sets and the apply operation run after each
    // change. Unbound codes behave like unknown knobs.
    void Lier(int code, QWidget* potar, std::int32_t* champ, std::function<void()> appliquer);
    std::function<void(const QString&)> OuvrirAide; // help by topic name

    // Sets the bar up for `control` with the window's top-left corner at (x, y), or as near as keeps it on
    // the screen, then shows it modally; returns when it is closed.
    void OuvrirReglage(QWidget* control, int x, int y);
    // The set-up alone (no change is applied while it runs).
    void Preparer(QWidget* control, int x, int y);

    int BarCible() const { return barCible_; }
    bool BarActif() const { return barActif_; }
    QScrollBar* Bar() const { return bar_; }
    QPushButton* AideBout() const { return aideBout_; }
    QPushButton* CentreBout() const { return centreBout_; }
    QPushButton* CacherBout() const { return cacherBout_; }

  protected:
    void showEvent(QShowEvent* e) override;

  private:
    struct Liaison {
        QWidget* potar = nullptr;
        std::int32_t* champ = nullptr;
        std::function<void()> appliquer;
    };
    const Liaison* LiaisonCourante() const;
    void BarChange(int position);
    void CentreClic();

    std::array<Liaison, 15> liaisons_{};
    int barCible_ = -1;
    bool barActif_ = false;
    QScrollBar* bar_;
    QPushButton* aideBout_;
    QPushButton* centreBout_;
    QPushButton* cacherBout_;
};

} // namespace ulka
