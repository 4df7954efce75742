/*
 * Small builders shared by the accessory windows: a title-only tool window with no close button,
 * common window setup, focusless glyph buttons, self-sizing labels, and a close handler that
 * leaves the decision to the program.
 */
#include "Composants.h"

#include "controls/FenetreBanc.h"
#include "controls/Images.h"

#include <QCloseEvent>
#include <QLabel>
#include <QToolButton>

namespace ulka {

Qt::WindowFlags DrapeauxInstrument() {
    return Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
}

void PreparerFenetreInstrument(QWidget* fenetre, const QString& legende, QSize client) {
    fenetre->setWindowTitle(legende);
    fenetre->setFixedSize(client);
    PreparerFenetreBanc(*fenetre);
}

QToolButton* BoutonGlyphe(QWidget* parent, QRect r, const char* image, const QString& bulle) {
    auto* b = new QToolButton(parent);
    b->setGeometry(r);
    b->setIcon(ImageTransparente(QString::fromLatin1(image), parent->palette().color(QPalette::Button)));
    b->setToolTip(bulle);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

QLabel* Etiquette(QWidget* parent, QPoint coin, const QString& texte, const QFont& police) {
    auto* l = new QLabel(texte, parent);
    l->setFont(police);
    l->move(coin);
    l->adjustSize();
    return l;
}

// An unset fermetureAutorisee counts as a refusal, so the window stays open unless the program
// grants the close.
void DemandeFermeture(QCloseEvent* ev, const ServicesInstrument& services) {
    if (services.fermetureAutorisee && services.fermetureAutorisee())
        ev->accept();
    else
        ev->ignore();
}

} // namespace ulka
