#pragma once
// The paint box of a small liquid-crystal display: it copies its composed picture and reports
// mouse presses and releases. The voltmeter and the stopwatch use it.

#include <QImage>
#include <QWidget>

namespace ulka {

class EcranLCD : public QWidget {
    Q_OBJECT
  public:
    explicit EcranLCD(QWidget* parent = nullptr);

    void Afficher(const QImage& image);
    const QImage& Image() const { return image_; }

  signals:
    void Enfonce();
    void Relache();

  protected:
    void paintEvent(QPaintEvent* ev) override;
    void mousePressEvent(QMouseEvent* ev) override;
    void mouseReleaseEvent(QMouseEvent* ev) override;

  private:
    QImage image_;
};

} // namespace ulka
