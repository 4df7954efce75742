/*
 * Animates a 100 x 60 picture of a disk, a processor and a memory, with the digits of Flot sliding
 * along a diagonal. Frames 1..10 move them out of the disk's tile, frames 11..20 into the
 * memory's, and frame 0 is the stopped picture without digits. Dessiner redraws the whole picture
 * into dessin_ and paintEvent only copies it. Avancer cycles the frames and Arreter returns to
 * frame 0.
 */
#include "AnimationRecherche.h"

#include "controls/CouleursPanneau.h"

#include <QPainter>

namespace ulka {

namespace {

constexpr char Flot[] = "10110"; // digits of the stream, from its start corner

void Disque(QPainter& p, QPoint o, bool actif) {
    p.setPen(Qt::black);
    p.setBrush(QColor(150, 150, 150));
    p.drawRect(o.x() + 1, o.y() + 1, 24, 18);
    p.setBrush(QColor(200, 200, 200));
    p.drawEllipse(QPoint(o.x() + 11, o.y() + 10), 7, 7);
    p.setBrush(Qt::black);
    p.drawEllipse(QPoint(o.x() + 11, o.y() + 10), 1, 1);
    p.setBrush(actif ? QColor(255, 40, 40) : QColor(90, 20, 20)); // the access light
    p.drawRect(o.x() + 20, o.y() + 14, 3, 3);
}

// The pin lines are drawn first and the body is filled over them, so only their ends show around
// the chip.
void Processeur(QPainter& p, QPoint o) {
    p.setPen(Qt::black);
    for (int i = 0; i < 5; ++i) {
        p.drawLine(o.x() + 5 + 4 * i, o.y(), o.x() + 5 + 4 * i, o.y() + 21);
        p.drawLine(o.x(), o.y() + 3 + 4 * i, o.x() + 27, o.y() + 3 + 4 * i);
    }
    p.setBrush(QColor(60, 60, 70));
    p.drawRect(o.x() + 3, o.y() + 2, 21, 17);
    p.setPen(QColor(230, 200, 60));
    p.drawText(QRect(o.x() + 3, o.y() + 2, 21, 17), Qt::AlignCenter, QStringLiteral("µP"));
}

// A board with three chips and seven contacts along its lower edge.
void Memoire(QPainter& p, QPoint o) {
    p.setPen(Qt::black);
    p.setBrush(QColor(40, 120, 60));
    p.drawRect(o.x(), o.y() + 6, 30, 16);
    p.setBrush(Qt::black);
    for (int i = 0; i < 3; ++i)
        p.drawRect(o.x() + 3 + 9 * i, o.y() + 9, 6, 8);
    p.setPen(QColor(220, 180, 40));
    for (int i = 0; i < 7; ++i)
        p.drawLine(o.x() + 2 + 4 * i, o.y() + 23, o.x() + 2 + 4 * i, o.y() + 25);
}

// A digit of 3 x 5 pixels: "0" a closed rectangle, "1" a bar.
void Chiffre(QPainter& p, QPoint o, char c) {
    p.setPen(Qt::black);
    if (c == '0')
        p.drawRect(o.x(), o.y(), 2, 4);
    else
        p.drawLine(o.x() + 1, o.y(), o.x() + 1, o.y() + 4);
}

} // namespace

std::vector<QPoint> PlacesChiffres(int image) {
    std::vector<QPoint> places;
    // Frame 0 and frames outside 1..20 give no digits.
    if (image < 1 || image > 20) return places;
    const bool versMemoire = image > 10;
    const int j = (image - 1) % 10 + 1; // 1..10 within the half
    // Growing from the start corner for five frames, then shrinking from it.
    const int premier = j <= 5 ? 0 : j - 5;
    const int dernier = j <= 5 ? j - 1 : 4;
    for (int k = premier; k <= dernier; ++k) {
        // The integer steps 0, 3, 7, 10 and 14 spread the five digits over 14 pixels of height.
        const int y = k * 14 / 4;
        places.emplace_back(k * 4 + 1, versMemoire ? 14 - y : y);
    }
    return places;
}

QPoint PlaceTuile(int image) {
    // The digits' origin: the disk's tile for frames up to 10, the memory's after.
    return image <= 10 ? QPoint(12, 17) : QPoint(52, 20);
}

AnimationRecherche::AnimationRecherche(QWidget* parent) : QWidget(parent) {
    setFixedSize(100, 60);
    Dessiner();
}

void AnimationRecherche::Avancer() {
    // From 20, and also from the stopped frame 0, the next frame is 1.
    image_ = image_ >= 20 ? 1 : image_ + 1;
    Dessiner();
    update();
}

void AnimationRecherche::Arreter() {
    image_ = 0;
    Dessiner();
    // repaint rather than update, so the stopped picture is shown at once instead of at the next
    // event cycle.
    repaint();
}

void AnimationRecherche::Dessiner() {
    // A new image each frame, filled with the palette's button face colour so the background
    // matches the panel.
    dessin_ = QImage(100, 60, QImage::Format_RGB32);
    dessin_.fill(CouleurFaceBouton(palette()));
    QPainter p(&dessin_);
    QFont f = font();
    f.setPixelSize(9);
    p.setFont(f);
    // The access light is lit on frames 1, 3, 5, 7 and 9 only, so it blinks while digits leave the
    // disk.
    const bool disqueActif = image_ >= 1 && image_ <= 10 && image_ % 2 == 1;
    Disque(p, QPoint(0, 0), disqueActif);
    Processeur(p, QPoint(26, 38));
    Memoire(p, QPoint(68, 0));
    const QPoint tuile = PlaceTuile(image_);
    const std::vector<QPoint> places = PlacesChiffres(image_);
    for (std::size_t i = 0; i < places.size(); ++i) {
        // (x - 1) / 4 inverts x = 4k + 1, so each digit keeps its own character of Flot while the
        // window of shown digits slides.
        const int k = (places[i].x() - 1) / 4;
        Chiffre(p, tuile + places[i], Flot[k]);
    }
}

void AnimationRecherche::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, dessin_);
}

} // namespace ulka
