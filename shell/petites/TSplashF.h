#pragma once
// The splash window shown at start-up: the program's and the publisher's logos and the main caption,
// on top of everything, closed by itself 15 s after it was shown (clicks do not close it).

#include <QImage>
#include <QTimer>
#include <QWidget>

namespace ulka {

class TSplashF : public QWidget {
    Q_OBJECT
  public:
    explicit TSplashF(QString titre, QWidget* parent = nullptr);

    static constexpr int Duree = 15000; // ms
    static constexpr int ZoneX = 5, ZoneY = 5, ZoneW = 356, ZoneH = 218;

    QTimer* StopTimer;
    const QImage& Image() const { return image_; }

  protected:
    void showEvent(QShowEvent* ev) override;
    void paintEvent(QPaintEvent* ev) override;

  private:
    void Dessiner();
    void StopTimerTimer();

    QString titre_;
    QImage image_; // the whole window: bevel and zone
};

} // namespace ulka
