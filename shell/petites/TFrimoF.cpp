/*
 * Shows the thanks window. The picture is loaded into image_ at each show the program asks for and
 * dropped in done(), and BoitePhoto paints it through a reference, so it draws whatever image_
 * holds. A key press or a mouse press closes the window, on the label as well.
 */
#include "TFrimoF.h"

#include "shell/petites/Centrage.h"

#include "controls/FenetreBanc.h"
#include "controls/Images.h"
#include "controls/Polices.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QShowEvent>

namespace ulka {

namespace {

// Paints the pixmap it refers to at the widget's top-left corner, unscaled.
class BoitePhoto : public QWidget {
  public:
    BoitePhoto(const QPixmap& image, QWidget* parent) : QWidget(parent), image_(image) {}

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.drawPixmap(0, 0, image_);
    }

  private:
    const QPixmap& image_;
};

} // namespace

TFrimoF::TFrimoF(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setWindowTitle(QStringLiteral(" Remerciements"));
    PreparerFenetreBanc(*this);
    setModal(true);
    setFixedSize(235, 111);
    Affiche = new BoitePhoto(image_, this);
    Affiche->setGeometry(8, 8, 105, 95);
    Label1 =
        new QLabel(QStringLiteral("Je tiens à remercier Frimousse pour l'aide qu'elle m'a apportée tout au "
                                  "long du développement de ce logiciel."),
                   this);
    Label1->setGeometry(120, 10, 105, 87);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setWordWrap(true);
    QFont italique = PolicePanneau(11);
    italique.setItalic(true);
    Label1->setFont(italique);
    // The label covers part of the window and would take those clicks; the filter turns its
    // presses into close().
    Label1->installEventFilter(this);
}

void TFrimoF::showEvent(QShowEvent* ev) {
    QDialog::showEvent(ev);
    if (ev->spontaneous()) return; // a restored window keeps its state
    CentrerSurEcran(this);
    // Loaded with the dialog's current button colour at every show.
    image_ = ImageTransparente(QStringLiteral("FRIMOU"), palette().color(QPalette::Button));
}

void TFrimoF::done(int resultat) {
    // Frees the picture while the window is closed.
    image_ = QPixmap();
    QDialog::done(resultat);
}

void TFrimoF::keyPressEvent(QKeyEvent*) {
    close();
}

void TFrimoF::mousePressEvent(QMouseEvent*) {
    close();
}

bool TFrimoF::eventFilter(QObject* objet, QEvent* ev) {
    if (objet == Label1 && ev->type() == QEvent::MouseButtonPress) {
        close();
        return true;
    }
    return QDialog::eventFilter(objet, ev);
}

} // namespace ulka
