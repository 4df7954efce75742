/*
 * A modal colour chooser over the 16-cell palette. ChoixCouleur selects the starting cell and runs
 * the dialog. A 300 ms timer redraws the selection frame in alternating phases on a copy of the
 * drawn palette, while clicks and arrow keys move the selection. Only Ok copies the selection into
 * the result.
 */
#include "CouleurF.h"

#include "PaletteCouleurs.h"

#include "controls/FenetreBanc.h"
#include "controls/Polices.h"
#include "engine/Couleurs.h"

#include <QFrame>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

namespace ulka {

// The paint box: copies the work image and reports presses.
class TCouleurF::Palette : public QWidget {
  public:
    // Opaque painting holds because the work image is as large as the box and covers all of it.
    explicit Palette(TCouleurF* f) : QWidget(f), f_(f) { setAttribute(Qt::WA_OpaquePaintEvent); }

  protected:
    // After the dialog hides, travail_ is a null image and nothing is drawn.
    void paintEvent(QPaintEvent*) override { QPainter(this).drawImage(0, 0, f_->travail_); }
    void mousePressEvent(QMouseEvent* ev) override { f_->Choisir(ev->position().toPoint()); }

  private:
    TCouleurF* f_;
};

TCouleurF::TCouleurF(std::function<void(const QString&)> ouvrirAide, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      ouvrirAide_(std::move(ouvrirAide)) {
    setWindowTitle(QStringLiteral(" Choix d'une couleur"));
    PreparerFenetreBanc(*this);
    setFixedSize(234, 97);
    setFont(PolicePanneau(11));
    zAffiche = new Palette(this);
    zAffiche->setGeometry(5, 4, 224, 56);
    auto* biseau = new QFrame(this);
    biseau->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    biseau->setGeometry(5, 62, 224, 2);
    auto bouton = [this](int x, const QString& texte) {
        auto* b = new QPushButton(texte, this);
        b->setGeometry(x, 67, 72, 25);
        b->setFlat(true);
        b->setAutoDefault(false);
        // The buttons take no focus, so the arrow keys and Enter reach the dialog's own
        // keyPressEvent.
        b->setFocusPolicy(Qt::NoFocus); // the window takes the keys
        return b;
    };
    AnnulBout = bouton(5, QStringLiteral("A&nnuler"));
    AideBout = bouton(81, QStringLiteral("&Aide"));
    OkBout = bouton(157, QStringLiteral("&Ok"));
    PointiTimer = new QTimer(this);
    PointiTimer->setInterval(300);
    connect(PointiTimer, &QTimer::timeout, this, &TCouleurF::DessinerCadre);
    // Only Ok stores the selection. Cancel, Escape and closing the window leave resultat_ at the
    // starting cell.
    connect(OkBout, &QPushButton::clicked, this, [this] {
        resultat_ = selection_;
        accept();
    });
    connect(AnnulBout, &QPushButton::clicked, this, &TCouleurF::reject);
    connect(AideBout, &QPushButton::clicked, this, [this] {
        if (ouvrirAide_) ouvrirAide_(QStringLiteral("Options"));
    });
}

// A colour that is not in the palette starts on cell 1. exec blocks until the dialog is accepted
// or rejected.
Couleur TCouleurF::ChoixCouleur(Couleur c) {
    selection_ = resultat_ = CelluleDeCouleur(c);
    exec();
    return CouleurCellule(resultat_);
}

void TCouleurF::showEvent(QShowEvent* ev) {
    QDialog::showEvent(ev);
    // Cell sizes come from the paint box: 224 / 8 = 28 wide and 56 / 2 = 28 high.
    largeurCellule_ = zAffiche->width() / CellulesParLigne;
    hauteurCellule_ = zAffiche->height() / 2;
    DessinerPalette();
    DessinerCadre();
    PointiTimer->start();
}

void TCouleurF::hideEvent(QHideEvent* ev) {
    QDialog::hideEvent(ev);
    PointiTimer->stop();
    // Frees both images. The null palette_ then makes any late timer tick in DessinerCadre return
    // at once.
    palette_ = travail_ = QImage();
}

void TCouleurF::DessinerPalette() {
    palette_ = QImage(zAffiche->size(), QImage::Format_RGB32);
    palette_.fill(palette().color(QPalette::Button));
    QPainter p(&palette_);
    const int w = largeurCellule_, h = hauteurCellule_;
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < CellulesParLigne; ++c) {
            const int x = c * w, y = r * h;
            p.setPen(Qt::black);
            // Cells are numbered row by row from 1: row 1, column 2 is cell 11.
            p.setBrush(QColor(VersQRgb(CouleurCellule(r * CellulesParLigne + c + 1))));
            // Each swatch sits 3 pixels inside its cell and is 21 pixels across for a cell of 28.
            // The grey left and top lines give it a sunken edge.
            p.drawRect(x + 3, y + 3, w - 7, h - 7);
            p.setPen(QColor(128, 128, 128));
            p.drawLine(x + 3, y + h - 5, x + 3, y + 3);
            p.drawLine(x + 3, y + 3, x + w - 4, y + 3);
        }
}

// Each call flips the phase and starts again from a clean copy of the palette, so the frame left
// at the previous cell disappears.
void TCouleurF::DessinerCadre() {
    if (palette_.isNull()) return;
    clignote_ = !clignote_;
    travail_ = palette_;
    QPainter p(&travail_);
    // For cell 11: column (10 % 8) = 2 and row 10 / 8 = 1, so the frame starts at (56, 28).
    const int c = (selection_ - 1) % CellulesParLigne, r = (selection_ - 1) / CellulesParLigne;
    const int x = c * largeurCellule_, y = r * hauteurCellule_;
    const QColor face = palette().color(QPalette::Button);
    // Dots of one colour on gaps of the other, exchanged at every blink.
    const QColor points = clignote_ ? face : QColor(Qt::black), trous = clignote_ ? QColor(Qt::black) : face;
    // A solid rectangle in the gap colour goes first, then a dotted one over it in the other
    // colour, so the frame shows in both colours.
    p.setPen(trous);
    p.drawRect(x + 1, y + 1, largeurCellule_ - 3, hauteurCellule_ - 3);
    p.setPen(QPen(points, 1, Qt::DotLine));
    p.drawRect(x + 1, y + 1, largeurCellule_ - 3, hauteurCellule_ - 3);
    p.end();
    zAffiche->update();
}

void TCouleurF::Choisir(QPoint position) {
    const int x = std::clamp(position.x(), 0, zAffiche->width() - 1);
    const int y = std::clamp(position.y(), 0, zAffiche->height() - 1);
    // Clamping and the caps at row 1 and column 7 keep leftover pixels inside the grid. For
    // example, x = 223 and y = 55 give cell 16.
    selection_ = std::min(y / hauteurCellule_, 1) * CellulesParLigne + std::min(x / largeurCellule_, 7) + 1;
    DessinerCadre();
}

void TCouleurF::keyPressEvent(QKeyEvent* ev) {
    switch (ev->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Going through the Ok button stores the selection in the same way as a click does.
        OkBout->click();
        return;
    case Qt::Key_Escape:
        reject();
        return;
    case Qt::Key_Right:
        selection_ = Deplacer(selection_, Direction::Droite);
        break;
    case Qt::Key_Left:
        selection_ = Deplacer(selection_, Direction::Gauche);
        break;
    case Qt::Key_Up:
        selection_ = Deplacer(selection_, Direction::Haut);
        break;
    case Qt::Key_Down:
        selection_ = Deplacer(selection_, Direction::Bas);
        break;
    default:
        QDialog::keyPressEvent(ev);
        return;
    }
    // Only the arrow keys reach this point, and they redraw the frame at once without waiting for
    // the timer.
    DessinerCadre();
}

} // namespace ulka
