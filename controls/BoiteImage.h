#pragma once
// A paint box that shows a picture its window composes: painting is one copy, so nothing flickers.
// The picture belongs to the window and outlives the box.

#include <QImage>
#include <QPainter>
#include <QWidget>

namespace ulka {

class BoiteImage : public QWidget {
  public:
    BoiteImage(const QImage& image, QWidget* parent) : QWidget(parent), image_(image) {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

  protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).drawImage(0, 0, image_); }

  private:
    const QImage& image_;
};

} // namespace ulka
