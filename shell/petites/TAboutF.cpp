/*
 * Draws the about window's oscilloscope picture once into fond_. On each timer tick it copies that
 * picture to travail_ and types the text over it. BoiteImage paints travail_ through a reference,
 * so a tick only has to recompose and ask for a repaint. The text is reloaded and its margin
 * measured at every show the program asks for, and done() stops the timer and drops the lines.
 */
#include "TAboutF.h"

#include "shell/petites/Centrage.h"

#include "shell/petites/LignesTexte.h"

#include "controls/FenetreBanc.h"
#include "engine/Couleurs.h"

#include <QKeyEvent>
#include <QPainter>
#include <QShowEvent>
#include <QTimer>

#include <algorithm>

namespace ulka {

namespace {

// The rectangle a classic (x1, y1)-(x2, y2) call outlines: right and bottom edges left out.
QRect RectClassique(int x1, int y1, int x2, int y2) {
    // Example: (0, 0)-(382, 248) gives QRect(0, 0, 381, 247), whose one-pixel outline covers
    // pixels 0..381 and 0..247, the whole image.
    return QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1);
}

// Shows the finished picture of its window.
class BoiteImage : public QWidget {
  public:
    BoiteImage(const QImage& image, QWidget* parent) : QWidget(parent), image_(image) {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.drawImage(0, 0, image_);
    }

  private:
    const QImage& image_;
};

} // namespace

TAboutF::TAboutF(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setWindowTitle(QStringLiteral(" A propos d'Ulka"));
    PreparerFenetreBanc(*this);
    setModal(true);
    setFixedSize(392, 258);
    // The box keeps a reference to travail_, so it always paints the latest composed image.
    Affiche = new BoiteImage(travail_, this);
    Affiche->setGeometry(6, 3, W, H);
    Temps = new QTimer(this);
    Temps->setInterval(Intervalle);
    Temps->setTimerType(Qt::PreciseTimer);
    connect(Temps, &QTimer::timeout, this, &TAboutF::TempsTimer);
    police_ = QFont(QStringLiteral("Courier New"));
    police_.setStyleHint(QFont::TypeWriter);
    police_.setFixedPitch(true);
    police_.setPixelSize(11); // 8 points
    ConstruireFond();
    travail_ = fond_;
}

int TAboutF::HauteurLigne() const {
    return QFontMetrics(police_).height();
}

void TAboutF::ConstruireFond() {
    const QColor noir(Qt::black), blanc(Qt::white), gris(0x80, 0x80, 0x80);
    QImage masque(W, H, QImage::Format_RGB32);
    masque.fill(noir);
    QPainter m(&masque);
    m.setPen(noir);
    m.setBrush(blanc);
    m.drawRoundedRect(RectClassique(0, 0, W, H), 5, 5);
    m.setBrush(noir);
    m.drawRoundedRect(RectClassique(6, 6, W - 6, H - 6), 7.5, 7.5);
    m.end();

    fond_ = QImage(W, H, QImage::Format_RGB32);
    fond_.fill(palette().color(QPalette::Button));
    QPainter p(&fond_);
    p.setPen(gris);
    p.setBrush(gris);
    const QPoint triangle[] = {{6, 6}, {W - 6, 6}, {6, H - 6}};
    p.drawPolygon(triangle, 3);
    p.setPen(noir);
    p.setBrush(QColor::fromRgb(VersQRgb(0x808000)));
    // Drawn after the triangle, so the triangle only shows in the band between the outer frame and
    // this screen.
    p.drawRect(RectClassique(15, 12, W - 14, H - 12));
    // The ring between the two rounded outlines turns white; black leaves the background as it is.
    p.setCompositionMode(QPainter::RasterOp_SourceOrDestination);
    p.drawImage(0, 0, masque);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(RectClassique(0, 0, W, H), 5, 5);
    p.drawRoundedRect(RectClassique(6, 6, W - 6, H - 6), 7.5, 7.5);
    p.setPen(gris);
    // Grid steps: (382 - 31) / 10 = 35 puts the columns at 50..330, and (248 - 24) / 8 = 28 puts
    // the rows at 40..208.
    for (int k = 1; k <= 9; ++k) {
        const int x = 15 + k * ((W - 31) / 10);
        p.drawLine(x, 13, x, H - 14);
    }
    for (int k = 1; k <= 7; ++k) {
        const int y = 12 + k * ((H - 24) / 8);
        p.drawLine(16, y, W - 16, y);
    }
}

void TAboutF::showEvent(QShowEvent* ev) {
    QDialog::showEvent(ev);
    if (ev->spontaneous()) return; // a restored window keeps its state
    CentrerSurEcran(this);
    lignes_ = TexteRessource(QStringLiteral("apropos"));
    lignes_.replaceInStrings(QStringLiteral("%VERSION%"), QStringLiteral(ULKA_VERSION));
    derniere_ = static_cast<int>(lignes_.size()) - 1;
    // Centred on the widest line; the first line (the banner's top) does not count.
    const QFontMetrics fm(police_);
    // Each line's margin is (W - (width + 32)) / 2 + 16, so a 200-pixel line gets (382 - 232) / 2
    // + 16 = 91, which is 91 pixels on each side. The smallest margin, the widest line's, is kept.
    marge_ = W;
    for (int i = 1; i <= derniere_; ++i)
        marge_ = std::min(marge_, (W - (fm.horizontalAdvance(lignes_.at(i)) + 32)) / 2 + 16);
    premiere_ = ligne_ = 0;
    tapes_ = 1;
    pause_ = 0;
    clignote_ = false;
    Composer();
    Temps->start();
}

void TAboutF::TempsTimer() {
    // On the line before the last, once three characters are typed, the count stops growing for
    // PauseCLS ticks (100 × 15 ms = 1.5 s) and then jumps to 4.
    if (ligne_ == derniere_ - 1 && tapes_ == 3) {
        if (++pause_ >= PauseCLS) {
            tapes_ = 4;
            pause_ = 0;
        }
    } else {
        ++tapes_;
    }
    clignote_ = !clignote_;
    Composer();
    Affiche->update();
}

void TAboutF::Composer() {
    travail_ = fond_;
    if (lignes_.isEmpty()) return;
    const int hauteur = HauteurLigne();
    // A line is finished once the count exceeds its length; the next line then starts at one
    // character.
    if (lignes_.at(ligne_).size() < tapes_) {
        // Scrolls by one when the lines so far plus the next, stacked from y = 16, would pass H -
        // 16 = 232. With a line height of 14, sixteen lines reach 16 + 16 × 14 = 240.
        if ((ligne_ - premiere_ + 2) * hauteur + 16 > H - 16) ++premiere_;
        // After the last line, the text restarts at the top of an empty screen.
        if (++ligne_ > derniere_) premiere_ = ligne_ = 0;
        tapes_ = 1;
    }
    QPainter p(&travail_);
    p.setFont(police_);
    p.setPen(QColor(0x00, 0xFF, 0x00));
    const int ascent = p.fontMetrics().ascent();
    int y = 16;
    for (int i = premiere_; i < ligne_; ++i, y += hauteur)
        p.drawText(marge_, y + ascent, lignes_.at(i));
    QString tapee = lignes_.at(ligne_).left(tapes_);
    if (clignote_) tapee += QLatin1Char('_');
    p.drawText(marge_, y + ascent, tapee);
}

void TAboutF::done(int resultat) {
    Temps->stop();
    // The lines are dropped and derniere_ is reset; the next show reloads them.
    lignes_.clear();
    derniere_ = -1;
    QDialog::done(resultat);
}

void TAboutF::keyPressEvent(QKeyEvent* ev) {
    if (ev->key() == Qt::Key_Control) {
        if (OuvrirRemerciements) OuvrirRemerciements();
        return;
    }
    close();
}

void TAboutF::mouseReleaseEvent(QMouseEvent* ev) {
    // A release outside the window, as after dragging out of it, leaves it open.
    if (rect().contains(ev->position().toPoint())) close();
}

} // namespace ulka
