/*
 * Builds the whole splash picture once, at construction, into an image that every paint event
 * copies to the window. Showing the window centres it and starts a single-shot timer whose timeout
 * closes it. Dessiner runs last because the image takes size(), which must already be fixed.
 */
#include "TSplashF.h"

#include "shell/petites/Centrage.h"

#include "controls/FenetreBanc.h"
#include "controls/Images.h"
#include "controls/Polices.h"

#include <QPainter>
#include <QShowEvent>

namespace ulka {

TSplashF::TSplashF(QString titre, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      titre_(std::move(titre)) {
    // ZoneW + 2 * ZoneX by ZoneH + 2 * ZoneY gives 366 x 228 pixels: the drawing zone plus the
    // bevel on each side.
    setFixedSize(ZoneW + 2 * ZoneX, ZoneH + 2 * ZoneY);
    // The image covers every pixel, so Qt need not clear the background before paintEvent.
    setAttribute(Qt::WA_OpaquePaintEvent);
    PreparerFenetreBanc(*this);
    StopTimer = new QTimer(this);
    StopTimer->setSingleShot(true);
    StopTimer->setInterval(Duree);
    StopTimer->setTimerType(Qt::PreciseTimer);
    connect(StopTimer, &QTimer::timeout, this, &TSplashF::StopTimerTimer);
    Dessiner();
}

void TSplashF::Dessiner() {
    const QColor face = palette().color(QPalette::Button);
    image_ = QImage(size(), QImage::Format_RGB32);
    image_.fill(face);
    QPainter p(&image_);
    // A raised bevel 5 pixels wide around the zone.
    for (int i = 0; i < ZoneX; ++i) {
        // Ring i is the outline shrunk by i on each side: i = 0 is the outer edge and i = 4 the
        // innermost of the ZoneX rings.
        const QRect r = rect().adjusted(i, i, -i - 1, -i - 1);
        p.setPen(palette().color(QPalette::Light));
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(palette().color(QPalette::Dark));
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
    }
    // From here, (0, 0) is the first pixel inside the bevel.
    p.translate(ZoneX, ZoneY);
    const QPixmap logo = ImageTransparente(QStringLiteral("LOGO"), face);
    const QPixmap tamrick = ImageTransparente(QStringLiteral("TAMRICK"), face);
    p.drawPixmap(10, 10, logo);
    p.drawPixmap(ZoneW - 10 - tamrick.width(), ZoneH - 10 - tamrick.height(), tamrick);
    p.setFont(PolicePanneau(11));
    p.setPen(Qt::black);
    const int largeur = p.fontMetrics().horizontalAdvance(titre_);
    // The caption is centred on the zone's width. drawText takes the baseline, so adding the
    // ascent puts the top of the letters 104 pixels below the zone's top.
    p.drawText((ZoneW - largeur) / 2, 104 + p.fontMetrics().ascent(), titre_);
}

void TSplashF::showEvent(QShowEvent* ev) {
    QWidget::showEvent(ev);
    if (ev->spontaneous()) return; // a restored window keeps its state
    CentrerSurEcran(this);
    StopTimer->start();
}

void TSplashF::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, image_);
}

void TSplashF::StopTimerTimer() {
    StopTimer->stop();
    close();
}

} // namespace ulka
