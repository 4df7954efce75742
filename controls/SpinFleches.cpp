/*
 * A press on a half stores it in pressee_ and starts the repeat timer with the first delay. Moves
 * only toggle enfonce_, so the half is drawn sunk or raised as the cursor leaves it or comes back.
 * A release emits one signal, and only if the cursor ends on the pressed half. Each timeout emits
 * again while that half stays sunk and the widget is enabled. Relacher clears all of this; it runs
 * on release, on disabling and on hiding, so no repeat outlives the press.
 */
#include "SpinFleches.h"

#include "CouleursPanneau.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace ulka {

SpinFleches::SpinFleches(QWidget* parent) : QWidget(parent) {
    resize(15, 22);
    setFocusPolicy(Qt::NoFocus);
    repetition_.setSingleShot(false);
    connect(&repetition_, &QTimer::timeout, this, &SpinFleches::Repeter);
}

SpinFleches::Moitie SpinFleches::MoitieDe(QPoint p) const {
    if (!rect().contains(p)) return Moitie::Aucune;
    // Rows above height() / 2 belong to the upper half: at the default height of 22, y 0..10 is up
    // and 11..21 is down.
    return p.y() < height() / 2 ? Moitie::Haut : Moitie::Bas;
}

QRect SpinFleches::RectMoitie(Moitie m) const {
    const int milieu = height() / 2;
    // The lower half takes the odd pixel when the height is odd: 23 pixels split into 11 and 12.
    return m == Moitie::Haut ? QRect(0, 0, width(), milieu) : QRect(0, milieu, width(), height() - milieu);
}

void SpinFleches::Emettre(Moitie m) {
    if (m == Moitie::Haut)
        emit HautClic();
    else if (m == Moitie::Bas)
        emit BasClic();
}

void SpinFleches::Relacher() {
    repetition_.stop();
    pressee_ = Moitie::Aucune;
    enfonce_ = false;
    update();
}

void SpinFleches::Repeter() {
    // From the first timeout on, the repeats come every PasRepetition milliseconds.
    repetition_.setInterval(PasRepetition);
    // If the cursor has left the half, the timer keeps running but nothing is emitted until the
    // cursor comes back.
    if (enfonce_ && isEnabled()) Emettre(pressee_);
}

void SpinFleches::mousePressEvent(QMouseEvent* e) {
    e->accept();
    // Other buttons are accepted, so they do not reach the parent, but they start nothing.
    if (e->button() != Qt::LeftButton) return;
    pressee_ = MoitieDe(e->position().toPoint());
    enfonce_ = pressee_ != Moitie::Aucune;
    if (enfonce_) repetition_.start(DelaiRepetition);
    update();
}

void SpinFleches::mouseMoveEvent(QMouseEvent* e) {
    e->accept();
    if (pressee_ == Moitie::Aucune) return;
    const bool dedans = MoitieDe(e->position().toPoint()) == pressee_;
    if (dedans != enfonce_) {
        enfonce_ = dedans;
        update();
    }
}

void SpinFleches::mouseReleaseEvent(QMouseEvent* e) {
    e->accept();
    if (e->button() != Qt::LeftButton || pressee_ == Moitie::Aucune) return;
    // A release over the other half or outside the widget cancels the click. Relacher runs before
    // the signal, so the state is already cleared when any handler runs.
    const Moitie m = MoitieDe(e->position().toPoint()) == pressee_ ? pressee_ : Moitie::Aucune;
    Relacher();
    Emettre(m);
}

void SpinFleches::changeEvent(QEvent* e) {
    // Disabling in the middle of a press (a handler applying restrictions) stops the repeats at once.
    if (e->type() == QEvent::EnabledChange && !isEnabled()) Relacher();
    if (e->type() == QEvent::PaletteChange || e->type() == QEvent::EnabledChange) update();
    QWidget::changeEvent(e);
}

void SpinFleches::hideEvent(QHideEvent* e) {
    Relacher();
    QWidget::hideEvent(e);
}

void SpinFleches::paintEvent(QPaintEvent*) {
    QPainter p(this);
    DessinerMoitie(p, Moitie::Haut);
    DessinerMoitie(p, Moitie::Bas);
}

void SpinFleches::DessinerMoitie(QPainter& p, Moitie m) const {
    const QRect r = RectMoitie(m);
    if (r.width() <= 0 || r.height() <= 0) return;
    const QColor face = CouleurFaceBouton(palette());
    const QColor ombre = CouleurTexteGris(palette());
    // A half is drawn sunk only while it is the pressed one, the cursor is on it and the widget is
    // enabled.
    const bool enfonce = enfonce_ && pressee_ == m && isEnabled();
    p.fillRect(r, face);
    const int g = r.left(), d = r.right(), h = r.top(), b = r.bottom();
    if (enfonce) {
        p.setPen(ombre);
        p.drawRect(r.adjusted(0, 0, -1, -1));
    } else {
        p.setPen(Qt::white);
        p.drawLine(g, h, d - 1, h);
        p.drawLine(g, h, g, b - 1);
        p.setPen(Qt::black);
        p.drawLine(g, b, d, b);
        p.drawLine(d, h, d, b);
        p.setPen(ombre);
        p.drawLine(g + 1, b - 1, d - 1, b - 1);
        p.drawLine(d - 1, h + 1, d - 1, b - 1);
    }

    // Arrow of n rows, 2n - 1 pixels at its base, centred; shifted one pixel when pressed.
    const int n = std::max(1, std::min((r.height() - 4) / 2, (r.width() - 3) / 4));
    const int decal = enfonce ? 1 : 0;
    const int cx = g + (r.width() - 1) / 2 + decal;
    const int y0 = h + (r.height() - n) / 2 + decal;
    auto fleche = [&](int dx, int dy, const QColor& c) {
        p.setPen(c);
        for (int i = 0; i < n; ++i) {
            // The up arrow widens downward from its tip and the down arrow narrows, so row i spans
            // 2 × largeur + 1 pixels.
            const int largeur = m == Moitie::Haut ? i : n - 1 - i;
            p.drawLine(cx - largeur + dx, y0 + i + dy, cx + largeur + dx, y0 + i + dy);
        }
    };
    if (isEnabled()) {
        fleche(0, 0, Qt::black);
    } else {
        fleche(1, 1, Qt::white); // engraved look of disabled buttons
        fleche(0, 0, ombre);
    }
}

} // namespace ulka
