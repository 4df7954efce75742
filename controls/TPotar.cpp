/*
 * Setters clamp their value. Any change that alters the background calls Reconstruire, which
 * redraws the disc, the bevel and the tick dots into fond_ and schedules a paint. setPosition only
 * schedules a paint, because the pointer dot is stamped afresh on each paint. paintEvent rebuilds
 * the background when the size differs from the one it was built at, copies it into composition_,
 * stamps the pointer and puts the result on screen in one draw. Mouse events are passed on as
 * signals, and OnClick is raised only for a left press and release that both fall inside the knob.
 */
#include "TPotar.h"

#include "CouleursPanneau.h"
#include "PotarGeometrie.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <algorithm>

namespace ulka {

TPotar::TPotar(QWidget* parent) : QWidget(parent) {
    resize(31, 31);
    Reconstruire();
}

void TPotar::setBevelWidth(int v) {
    if (v == FBevelWidth) return;
    FBevelWidth = v;
    Reconstruire();
}

void TPotar::setStartAngle(int v) {
    v = std::clamp(v, 0, 360);
    if (v == FStartAngle) return;
    FStartAngle = v;
    Reconstruire();
}

void TPotar::setPlageAngle(int v) {
    v = std::clamp(v, 90, 360);
    if (v == FPlageAngle) return;
    FPlageAngle = v;
    Reconstruire();
}

void TPotar::setMin(int v) {
    if (v >= FMax) v = FMax - 1; // FMax > FMin always holds, so FMax - 1 cannot wrap
    if (v == FMin) return;
    FMin = v;
    // Narrowing the range pulls the position back inside it; the tick value is not clamped here.
    if (FPosition < FMin) FPosition = FMin;
    Reconstruire();
}

void TPotar::setMax(int v) {
    if (v <= FMin) v = FMin + 1;
    if (v == FMax) return;
    FMax = v;
    if (FPosition > FMax) FPosition = FMax;
    Reconstruire();
}

void TPotar::setPosition(int v) {
    // std::clamp is well defined here because setMin and setMax keep FMin below FMax.
    v = std::clamp(v, FMin, FMax);
    if (v == FPosition) return;
    FPosition = v;
    update();
}

void TPotar::setTickValue(int v) {
    v = std::clamp(v, FMin, FMax);
    if (v == FTickValue) return;
    FTickValue = v;
    Reconstruire();
}

void TPotar::setShowTick(bool v) {
    if (v == FShowTick) return;
    FShowTick = v;
    Reconstruire();
}

void TPotar::setShowMultipleTicks(bool v) {
    if (v == FShowMultipleTicks) return;
    FShowMultipleTicks = v;
    Reconstruire();
}

void TPotar::setTickStep(int v) {
    // Zero or negative steps become 1, so the tick loop always advances.
    if (v <= 0) v = 1;
    if (v == FTickStep) return;
    FTickStep = v;
    Reconstruire();
}

QPoint TPotar::PointDeValeur(int v, int rayon) const {
    return PointPotar(width(), FStartAngle, FPlageAngle, FMin, FMax, v, rayon);
}

QPoint TPotar::PointeurPosition() const {
    // With the defaults, the pointer runs at radius 15 - 2 - 8 = 5, which is inside the raised
    // plateau.
    return PointDeValeur(FPosition, RayonPointeur());
}

QVector<QPoint> TPotar::PositionsTicks() const {
    QVector<QPoint> points;
    const auto valeurs = ValeursTicks(FMin, FMax, FTickValue, FShowTick, FShowMultipleTicks, FTickStep);
    points.reserve(valeurs.size());
    for (int v : valeurs)
        points.append(PointDeValeur(v, Centre() - 2));
    return points;
}

void TPotar::Reconstruire() {
    ConstruireFond();
    update();
}

void TPotar::ConstruireFond() {
    const QPalette& pal = palette();
    const QColor gris = CouleurTexteGris(pal);
    const QColor face = CouleurFaceBouton(pal);

    // The dot is a grey 3 × 3 square with a black cross, so it shows up on both the grey disc and
    // the face colour.
    point_ = QImage(3, 3, QImage::Format_RGB32);
    point_.fill(gris);
    for (int i = 0; i < 3; ++i) {
        point_.setPixel(1, i, qRgb(0, 0, 0));
        point_.setPixel(i, 1, qRgb(0, 0, 0));
    }

    const int w = width();
    const int h = height();
    // The size is recorded before the early return, so a zero-sized knob is not rebuilt on every
    // paint.
    tailleFond_ = size();
    if (w <= 0 || h <= 0) {
        fond_ = QImage();
        composition_ = QImage();
        return;
    }
    fond_ = QImage(w, h, QImage::Format_RGB32);
    composition_ = QImage(w, h, QImage::Format_RGB32);
    fond_.fill(pal.color(backgroundRole()));

    QPainter p(&fond_); // no antialiasing: hard pixel edges like the panel they sit on
    p.setPen(face);
    p.setBrush(Qt::NoBrush);
    p.drawRect(0, 0, w - 1, h - 1);

    for (const QPoint& t : PositionsTicks())
        p.drawImage(t.x() - 1, t.y() - 1, point_);

    // The drawing rectangles cover pixels left..right inclusive, one less than the box given to them.
    const QRect disque(5, 5, w - 10, h - 10);
    p.setPen(Qt::black);
    p.setBrush(gris);
    p.drawEllipse(disque.adjusted(0, 0, -1, -1));
    // Light on the upper-left half, from the radial through the upper-right corner round to the
    // radial through the lower-left one.
    p.setBrush(Qt::white);
    // Qt angles are in sixteenths of a degree: the white sector starts at 45 degrees and runs 180
    // degrees counter-clockwise to 225.
    p.drawPie(disque.adjusted(0, 0, -1, -1), 45 * 16, 180 * 16);
    const int b = FBevelWidth;
    // The plateau is inset by the bevel width and leaves a ring that is lit on its upper left.
    // With w = 31 and b = 2, it is a 17-pixel disc from 7 to 23. A bevel wide enough to leave no
    // room draws no plateau.
    const QRect plateau(b + 5, b + 5, w - 2 * b - 10, h - 2 * b - 10);
    p.setPen(face);
    p.setBrush(face);
    if (plateau.width() > 0 && plateau.height() > 0) p.drawEllipse(plateau.adjusted(0, 0, -1, -1));
}

void TPotar::paintEvent(QPaintEvent*) {
    if (size() != tailleFond_) ConstruireFond();
    if (fond_.isNull()) return;
    {
        // The inner block closes the painter on composition_ before the image is copied to the
        // screen.
        QPainter c(&composition_);
        c.drawImage(0, 0, fond_);
        const QPoint pt = PointeurPosition();
        c.drawImage(pt.x() - 1, pt.y() - 1, point_);
    }
    QPainter p(this);
    p.drawImage(0, 0, composition_);
}

void TPotar::changeEvent(QEvent* e) {
    if (e->type() == QEvent::PaletteChange || e->type() == QEvent::StyleChange) Reconstruire();
    QWidget::changeEvent(e);
}

void TPotar::mousePressEvent(QMouseEvent* e) {
    // Only a left press arms the click, and any other press disarms it.
    clicEnCours_ = e->button() == Qt::LeftButton;
    e->accept();
    emit OnMouseDown(e->button(), e->globalPosition().toPoint());
}

void TPotar::mouseReleaseEvent(QMouseEvent* e) {
    const bool clic =
        clicEnCours_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
    if (e->button() == Qt::LeftButton) clicEnCours_ = false;
    e->accept();
    const QPointer<TPotar> vivant(this); // a handler may close the window that owns the knob
    emit OnMouseUp(e->button(), e->globalPosition().toPoint());
    if (clic && vivant) emit OnClick();
}

void TPotar::mouseDoubleClickEvent(QMouseEvent* e) {
    // The second press of a double click is still a press, but completes no simple click.
    clicEnCours_ = false;
    e->accept();
    if (e->button() == Qt::LeftButton) emit OnDblClick();
    emit OnMouseDown(e->button(), e->globalPosition().toPoint());
}

} // namespace ulka
