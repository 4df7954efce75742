#pragma once
// The coupling selector of a scope channel: a three-position lever switch as on a bench instrument
// (0 up, 1 middle, 2 down). Keys and clicks move the lever one position at a time, the lever's tip can be
// dragged; setting the position from code raises no event.

#include <QWidget>

namespace ulka {

class InverseurCouplage : public QWidget {
    Q_OBJECT
  public:
    static constexpr int NbPositions = 3;

    explicit InverseurCouplage(QWidget* parent = nullptr);

    int Position() const { return position_; }
    void setPosition(int position); // clamped to 0..2, never emits anything

    QPoint PointeLevier(int position) const; // centre of the lever's tip for a position

    QSize sizeHint() const override { return {22, 40}; }

  signals:
    void Change(int position); // moved by the user

  protected:
    void paintEvent(QPaintEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;

  private:
    void Deplacer(int position);
    int PositionSous(int y) const;
    int Ecart() const { return height() / 4; }

    int position_ = 1;
    bool glisse_ = false;
    int molette_ = 0; // wheel angle not yet turned into a step
};

} // namespace ulka
