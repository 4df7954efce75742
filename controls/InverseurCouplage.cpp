/*
 * Draws and drives a lever switch whose middle position is 1. The position index, from 0 to
 * NbPositions - 1, lives in position_; setPosition changes it silently, while Deplacer, used by
 * every key, mouse and wheel handler, also emits Change. PointeLevier maps a position to the lever
 * tip, spaced Ecart() apart around the vertical centre, and PositionSous inverts it by rounding
 * for the drag and the middle click. paintEvent redraws the plate, bushing and lever from
 * position_ and the enabled state alone.
 */
#include "InverseurCouplage.h"

#include <QKeyEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace ulka {

namespace {

// Chrome of the lever; dimmed when the switch is disabled.
QColor Metal(int gris, bool actif) {
    // Disabled chrome is three quarters of the grey, e.g. 240 becomes 180.
    return actif ? QColor(gris, gris, gris) : QColor(gris * 3 / 4, gris * 3 / 4, gris * 3 / 4);
}

} // namespace

InverseurCouplage::InverseurCouplage(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    resize(sizeHint());
}

void InverseurCouplage::setPosition(int position) {
    // Out-of-range requests are clamped rather than refused, and setting the current position
    // repaints nothing.
    position = std::clamp(position, 0, NbPositions - 1);
    if (position == position_) return;
    position_ = position;
    update();
}

QPoint InverseurCouplage::PointeLevier(int position) const {
    // Position 1 sits at the vertical centre and each step moves the tip by Ecart(); e.g. with
    // height 41 and Ecart 12, positions 0, 1 and 2 give y = 8, 20 and 32.
    return {width() / 2, (height() - 1) / 2 + (position - 1) * Ecart()};
}

int InverseurCouplage::PositionSous(int y) const {
    // Distance from the position-0 tip in steps, with the divisor kept at least 1; e.g. y = 27
    // with the tips above gives 19 / 12 ≈ 1.58, rounded to 2.
    const double pas = static_cast<double>(y - PointeLevier(0).y()) / std::max(1, Ecart());
    return std::clamp(static_cast<int>(std::lround(pas)), 0, NbPositions - 1);
}

void InverseurCouplage::Deplacer(int position) {
    position = std::clamp(position, 0, NbPositions - 1);
    if (position == position_) return;
    position_ = position;
    update();
    // Change is emitted only for moves that really change the position, after the repaint is
    // queued.
    emit Change(position_);
}

void InverseurCouplage::keyPressEvent(QKeyEvent* e) {
    // As a vertical track bar: up, left and page up towards the top position.
    switch (e->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left:
    case Qt::Key_PageUp:
        // At either end Deplacer clamps, so further presses emit nothing.
        Deplacer(position_ - 1);
        break;
    case Qt::Key_Down:
    case Qt::Key_Right:
    case Qt::Key_PageDown:
        Deplacer(position_ + 1);
        break;
    case Qt::Key_Home:
        Deplacer(0);
        break;
    case Qt::Key_End:
        Deplacer(NbPositions - 1);
        break;
    default:
        QWidget::keyPressEvent(e);
    }
}

void InverseurCouplage::mousePressEvent(QMouseEvent* e) {
    const QPoint p = e->position().toPoint();
    if (e->button() == Qt::LeftButton) {
        const QPoint pointe = PointeLevier(position_);
        // A press within half a step vertically and a third of the width horizontally of the tip
        // grabs the lever for dragging; any other left press steps one position toward the click.
        if (std::abs(p.y() - pointe.y()) <= Ecart() / 2 && std::abs(p.x() - pointe.x()) <= width() / 3) {
            glisse_ = true;
        } else {
            Deplacer(position_ + (p.y() < pointe.y() ? -1 : 1));
        }
        e->accept();
    } else if (e->button() == Qt::MiddleButton) {
        Deplacer(PositionSous(p.y())); // straight to the point, as the middle button does on sliders
        e->accept();
    } else {
        // Other buttons are ignored so the event can go on to the parent.
        e->ignore();
    }
}

void InverseurCouplage::mouseMoveEvent(QMouseEvent* e) {
    if (glisse_) Deplacer(PositionSous(e->position().toPoint().y()));
}

void InverseurCouplage::mouseReleaseEvent(QMouseEvent* e) {
    // Dragging ends only on a left-button release.
    if (e->button() == Qt::LeftButton) glisse_ = false;
}

void InverseurCouplage::wheelEvent(QWheelEvent* e) {
    // Deltas accumulate in molette_ so that wheels sending small deltas still step once per 120
    // units; the remainder waits for the next event.
    molette_ += e->angleDelta().y();
    while (std::abs(molette_) >= 120) {
        const int sens = molette_ > 0 ? -1 : 1; // turned away from the user: towards the top
        // Removes one 120-unit notch in the direction of its sign, e.g. 250 gives two steps toward
        // the top and leaves 10.
        molette_ += sens * 120;
        Deplacer(position_ + sens);
    }
    e->accept();
}

void InverseurCouplage::paintEvent(QPaintEvent*) {
    const bool actif = isEnabled();
    const int w = width(), h = height();
    QPainter p(this);
    p.fillRect(rect(), palette().color(backgroundRole()));
    p.setRenderHint(QPainter::Antialiasing);

    // Mounting plate with a mark for each position.
    const QRectF plaque(3.5, 0.5, w - 7.0, h - 1.0);
    p.setPen(QPen(actif ? QColor(20, 20, 20) : QColor(120, 120, 120), 1));
    p.setBrush(actif ? QColor(72, 72, 72) : QColor(160, 160, 160));
    p.drawRoundedRect(plaque, 3, 3);
    p.setPen(QPen(actif ? QColor(200, 200, 200) : QColor(185, 185, 185), 1));
    for (int i = 0; i < NbPositions; ++i) {
        // The +0.5 centres each 1-pixel mark on a pixel row so the antialiasing keeps it sharp.
        const double y = PointeLevier(i).y() + 0.5;
        p.drawLine(QPointF(plaque.right() - 3, y), QPointF(plaque.right() - 1, y));
    }

    // The bushing the lever turns in.
    const QPointF pivot(w / 2.0, (h - 1) / 2 + 0.5);
    // The bushing's radius is 27% of the smaller side, and its inner ring is 60% of that.
    const double rayon = std::min(w, h) * 0.27;
    p.setPen(QPen(actif ? QColor(30, 30, 30) : QColor(120, 120, 120), 1));
    p.setBrush(Metal(150, actif));
    p.drawEllipse(pivot, rayon, rayon);
    p.setBrush(Metal(95, actif));
    p.drawEllipse(pivot, rayon * 0.6, rayon * 0.6);

    // The lever: tilted up or down, a tapered shaft ending in a ball; in the middle it points at the viewer
    // and only its ball shows.
    const QPointF pointe(pivot.x(), PointeLevier(position_).y() + 0.5);
    // The shaft is a quadrilateral 3 px wide at the pivot and 5 px at the tip, shaded by a
    // gradient running across it.
    if (position_ != 1) {
        QLinearGradient chrome(pivot.x() - 3, 0, pivot.x() + 3, 0);
        chrome.setColorAt(0, Metal(120, actif));
        chrome.setColorAt(0.4, Metal(240, actif));
        chrome.setColorAt(1, Metal(140, actif));
        QPainterPath tige;
        tige.moveTo(pivot.x() - 1.5, pivot.y());
        tige.lineTo(pivot.x() + 1.5, pivot.y());
        tige.lineTo(pointe.x() + 2.5, pointe.y());
        tige.lineTo(pointe.x() - 2.5, pointe.y());
        tige.closeSubpath();
        p.setPen(QPen(actif ? QColor(50, 50, 50) : QColor(130, 130, 130), 0.8));
        p.setBrush(chrome);
        p.drawPath(tige);
    }
    // The ball is drawn slightly larger when the lever points at the viewer.
    const double boule = position_ == 1 ? rayon * 0.75 : rayon * 0.7;
    // The highlight centre sits up and left of the ball centre, so the light seems to come from
    // the top left.
    QRadialGradient reflet(pointe - QPointF(boule / 3, boule / 3), boule * 1.6);
    reflet.setColorAt(0, Metal(255, actif));
    reflet.setColorAt(0.5, Metal(232, actif));
    reflet.setColorAt(1, Metal(130, actif));
    p.setPen(QPen(actif ? QColor(50, 50, 50) : QColor(130, 130, 130), 0.8));
    p.setBrush(reflet);
    p.drawEllipse(pointe, boule, boule);

    if (hasFocus()) {
        // The focus frame is drawn without antialiasing so the dotted 1-pixel line stays crisp
        // along the widget's edge.
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QPen(Qt::black, 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(0, 0, w - 1, h - 1);
    }
}

} // namespace ulka
