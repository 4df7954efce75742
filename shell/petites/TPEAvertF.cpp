/*
 * Builds and runs the full-screen notice. Each show the program asks for centres it and unticks
 * the box, and done() turns the box into PEAvertoFlag, so the choice is saved however the notice
 * closes.
 */
#include "TPEAvertF.h"

#include "shell/petites/Centrage.h"

#include "controls/FenetreBanc.h"
#include "controls/Polices.h"
#include "shell/reglages/Preferences.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

namespace ulka {

// Kept above other windows so the notice does not fall behind the full-screen display.
TPEAvertF::TPEAvertF(Preferences& prefs, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      prefs_(prefs) {
    setWindowTitle(QStringLiteral(" Basculement plein écran"));
    PreparerFenetreBanc(*this);
    setModal(true);
    setFont(PolicePanneau(11));
    setFixedSize(322, 101);
    TexteLab =
        new QLabel(QStringLiteral("L'affichage d'Ulka vient d'être basculé en mode plein écran. Pour revenir "
                                  "au mode d'affichage normal, il suffit de cliquer sur l'oscillogramme ou "
                                  "d'appuyer sur une touche du clavier de votre ordinateur."),
                   this);
    TexteLab->setGeometry(8, 6, 306, 57);
    TexteLab->setWordWrap(true);
    TexteLab->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    AvertoCheck = new QCheckBox(QStringLiteral(" Ne plus afficher ce message ultérieurement"), this);
    AvertoCheck->setGeometry(8, 72, 236, 20);
    OkBout = new QPushButton(QStringLiteral("&Ok"), this);
    OkBout->setGeometry(248, 70, 66, 24);
    // Enter presses Ok.
    OkBout->setDefault(true);
    connect(OkBout, &QPushButton::clicked, this, &TPEAvertF::accept);
}

void TPEAvertF::showEvent(QShowEvent* ev) {
    QDialog::showEvent(ev);
    if (ev->spontaneous()) return; // a restored window keeps its state
    CentrerSurEcran(this);
    // Unticked at every showing, so an earlier choice does not carry over into the box.
    AvertoCheck->setChecked(false);
    OkBout->setFocus();
}

void TPEAvertF::done(int resultat) {
    // done() is reached by Ok, Escape and the close box alike; a ticked box sets the flag to
    // false.
    prefs_.PEAvertoFlag = !AvertoCheck->isChecked();
    QDialog::done(resultat);
}

} // namespace ulka
