#pragma once
// The oscilloscope's screen box: paints the finished picture of the last refresh, nothing else.

#include <QWidget>

namespace ulka {

class EcranOscillo;

class EcranScope : public QWidget {
    Q_OBJECT
  public:
    EcranScope(const EcranOscillo& ecran, QWidget* parent);

  signals:
    void Clic();

  protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;

  private:
    const EcranOscillo& ecran_;
};

} // namespace ulka
