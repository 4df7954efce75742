#pragma once
// The thanks window reached from the about window (Ctrl): a picture and a few words; a click or any key
// closes it.

#include <QDialog>
#include <QPixmap>

class QLabel;

namespace ulka {

class TFrimoF : public QDialog {
    Q_OBJECT
  public:
    explicit TFrimoF(QWidget* parent = nullptr);

    QWidget* Affiche;
    QLabel* Label1;
    // The picture, loaded while the window is shown.
    const QPixmap& Image() const { return image_; }

  protected:
    void showEvent(QShowEvent* ev) override;
    void done(int resultat) override;
    void keyPressEvent(QKeyEvent* ev) override;
    void mousePressEvent(QMouseEvent* ev) override;
    bool eventFilter(QObject* objet, QEvent* ev) override;

  private:
    QPixmap image_;
};

} // namespace ulka
