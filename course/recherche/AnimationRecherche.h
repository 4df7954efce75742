#pragma once
// The search window's animation: a disk, a processor and a memory, with a short stream of binary
// digits flowing from the disk to the processor (frames 1 to 10), then from the processor to the
// memory (frames 11 to 20). Frame 0 is the still picture.

#include <QImage>
#include <QPoint>
#include <QWidget>

#include <vector>

namespace ulka {

// Top-left corners of the digits of a frame inside its 21 x 19 tile, in the order of the stream.
std::vector<QPoint> PlacesChiffres(int image);
// Where the tile of a frame stands in the 100 x 60 box; frames 1..10 near the disk, 11..20 further on.
QPoint PlaceTuile(int image);

class AnimationRecherche : public QWidget {
    Q_OBJECT
  public:
    explicit AnimationRecherche(QWidget* parent = nullptr);

    int Image() const { return image_; }
    void Avancer(); // 1..20, then 1 again
    void Arreter(); // back to frame 0
    QImage Dessin() const { return dessin_; }

  protected:
    void paintEvent(QPaintEvent* ev) override;

  private:
    void Dessiner();

    int image_ = 0;
    QImage dessin_;
};

} // namespace ulka
