/*
 * Paints the oscilloscope's finished bitmap at the top-left corner and emits Clic on any mouse
 * press; the widget draws over its whole area.
 */
#include "EcranScope.h"

#include "engine/EcranOscillo.h"

#include <QPainter>

namespace ulka {

EcranScope::EcranScope(const EcranOscillo& ecran, QWidget* parent) : QWidget(parent), ecran_(ecran) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
}

void EcranScope::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, ecran_.BitmapEcran());
}

void EcranScope::mousePressEvent(QMouseEvent*) {
    emit Clic();
}

} // namespace ulka
