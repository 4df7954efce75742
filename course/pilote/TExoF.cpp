/*
 * Lays out the statement window by hand from its current size: a read-only text area over three
 * buttons, placed again on every resize. Its close check reads the mode through a reference to the
 * shared mode byte, so it always judges the mode at close time.
 */
#include "TExoF.h"

#include "FondListe.h"
#include "ReglesMode.h"

#include "controls/FenetreBanc.h"

#include <QCloseEvent>
#include <QPlainTextEdit>
#include <QPushButton>

namespace ulka {

TExoF::TExoF(const std::uint8_t& modeCourant, Couleur fondListe, QWidget* parent)
    : QWidget(parent, Qt::Tool), mode_(modeCourant) {
    setWindowTitle(QStringLiteral(" Enoncé d'un exercice"));
    PreparerFenetreBanc(*this);
    // An exercise may store any width: a window too narrow to read keeps a usable one.
    setMinimumSize(LargeurMin, HauteurMin);
    Memo = new QPlainTextEdit(this);
    Memo->setReadOnly(true);
    Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    DonnerFondListe(Memo, fondListe);
    auto bouton = [this](const QString& texte, const QString& bulle, int largeur) {
        auto* b = new QPushButton(texte, this);
        b->setToolTip(bulle);
        b->resize(largeur, 25);
        // Buttons start disabled until ActiverBoutons enables them.
        b->setEnabled(false);
        return b;
    };
    PrecedentBout =
        bouton(QStringLiteral("&Précédent"), QStringLiteral("Revenir à l'exercice précédent"), 65);
    SuivantBout = bouton(QStringLiteral("&Suivant"), QStringLiteral("Passer à l'exercice suivant"), 65);
    AutreSeanceBout =
        bouton(QStringLiteral("&Autre séance"), QStringLiteral("Passer à une autre séance"), 80);
    resize(220, 350);
    Disposer();
}

void TExoF::ActiverBoutons(bool precedent, bool suivant, bool autreSeance) {
    PrecedentBout->setEnabled(precedent);
    SuivantBout->setEnabled(suivant);
    AutreSeanceBout->setEnabled(autreSeance);
}

void TExoF::closeEvent(QCloseEvent* ev) {
    // mode_ refers to the shared byte, so a mode change after construction is seen here.
    if (EnonceFermable(mode_))
        ev->accept();
    else
        ev->ignore();
}

void TExoF::resizeEvent(QResizeEvent* ev) {
    QWidget::resizeEvent(ev);
    Disposer();
}

void TExoF::Disposer() {
    const int w = width(), h = height();
    // The text area keeps a 2-pixel margin and leaves 38 pixels at the bottom, where the 25-pixel
    // buttons sit 28 pixels up from the bottom edge.
    Memo->setGeometry(2, 2, w - 4, h - 38);
    SuivantBout->move(w - 67, h - 28);
    PrecedentBout->move(w - 135, h - 28);
    AutreSeanceBout->move(w - 217, h - 28);
    // At width 219, Autre séance starts at x = 2, level with the text area's margin. Any narrower
    // and it would cross the left edge, so it is hidden.
    AutreSeanceBout->setVisible(w >= LargeurAutreSeance);
}

} // namespace ulka
