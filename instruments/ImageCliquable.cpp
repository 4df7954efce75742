/*
 * Paints its pixmap unscaled at the origin and turns each mouse press into Appui.
 */
#include "ImageCliquable.h"

#include <QMouseEvent>
#include <QPainter>

namespace ulka {

ImageCliquable::ImageCliquable(QWidget* parent) : QWidget(parent) {}

void ImageCliquable::setImage(const QPixmap& image) {
    image_ = image;
    update();
}

void ImageCliquable::paintEvent(QPaintEvent*) {
    QPainter(this).drawPixmap(0, 0, image_);
}

void ImageCliquable::mousePressEvent(QMouseEvent* e) {
    // Screen coordinates let a receiver place a popup near the cursor.
    emit Appui(e->button(), e->globalPosition().toPoint());
}

} // namespace ulka
