#pragma once
// Two stacked arrow buttons, up on top, beside the knobs and lists of every panel. A click on a half
// (press and release inside it) gives one signal; holding a half down repeats after 400 ms, then every
// 100 ms, as long as the cursor stays on that half. It never takes the keyboard focus.

#include <QTimer>
#include <QWidget>

class QPainter;

namespace ulka {

class SpinFleches : public QWidget {
    Q_OBJECT
  public:
    explicit SpinFleches(QWidget* parent = nullptr);

    QSize sizeHint() const override { return {15, 22}; }

    static constexpr int DelaiRepetition = 400; // ms before the first repeat
    static constexpr int PasRepetition = 100;   // ms between repeats

  signals:
    void HautClic(); // "up" click
    void BasClic();  // "down" click

  protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void changeEvent(QEvent* e) override;
    void hideEvent(QHideEvent* e) override;

  private:
    enum class Moitie { Aucune, Haut, Bas };
    Moitie MoitieDe(QPoint p) const;
    QRect RectMoitie(Moitie m) const;
    void Emettre(Moitie m);
    void Relacher();
    void Repeter();
    void DessinerMoitie(QPainter& p, Moitie m) const;

    Moitie pressee_ = Moitie::Aucune; // half under the left button, if any
    bool enfonce_ = false;            // the cursor is still on that half
    QTimer repetition_;
};

} // namespace ulka
