#pragma once
// A picture on a panel that reports mouse presses with the cursor's screen position (the dynamo's
// wheel opens the fine-adjust bar this way). A disabled picture reports nothing.

#include <QPixmap>
#include <QWidget>

namespace ulka {

class ImageCliquable : public QWidget {
    Q_OBJECT
  public:
    explicit ImageCliquable(QWidget* parent = nullptr);
    void setImage(const QPixmap& image);
    const QPixmap& Image() const { return image_; }

  signals:
    void Appui(Qt::MouseButton bouton, QPoint posEcran);

  protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

  private:
    QPixmap image_;
};

} // namespace ulka
