/*
 * Paints a stored copy of the last composed picture on black and turns mouse presses and releases
 * into the Enfonce and Relache signals, accepting the events so they go no further.
 */
#include "EcranLCD.h"

#include <QMouseEvent>
#include <QPainter>

namespace ulka {

EcranLCD::EcranLCD(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void EcranLCD::Afficher(const QImage& image) {
    image_ = image;
    update();
}

void EcranLCD::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    p.drawImage(0, 0, image_);
}

void EcranLCD::mousePressEvent(QMouseEvent* ev) {
    ev->accept();
    emit Enfonce();
}

void EcranLCD::mouseReleaseEvent(QMouseEvent* ev) {
    ev->accept();
    emit Relache();
}

} // namespace ulka
