/*
 * Builds the dialog for printing blank graticules. The arrow buttons change a copy count held in
 * nbPrint_, and the checkbox chooses double size; both are reloaded from the preferences on every
 * non-spontaneous show. When the printing service reports a printer, Imprimer sends one job per
 * copy; otherwise the dialog offers to put every copy into one PDF. The window title is the
 * progress line. Only a full success writes the preferences back and accepts the dialog.
 */
#include "TPrinterF.h"

#include "ChoixFichier.h"
#include "ImpressionFond.h"
#include "ServiceImpression.h"

#include "controls/FenetreBanc.h"
#include "controls/Polices.h"
#include "controls/SpinFleches.h"
#include "shell/aide/ServiceAide.h"
#include "shell/messages/ServiceMessages.h"
#include "shell/petites/Centrage.h"
#include "shell/reglages/Preferences.h"
#include "shell/utilitaires/CocheSansClic.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QShowEvent>

#include <algorithm>

namespace ulka {

namespace {
const QString Titre = QStringLiteral(" Imprimer un fond d'écran");
}

// The count is padded to two digits with zeros, after a leading space. A three-digit count is
// shown whole, so 100 gives " 100".
QString TexteExemplaires(int nombre) {
    return QStringLiteral(" ") + QStringLiteral("%1").arg(nombre, 2, 10, QLatin1Char('0'));
}

// Controls sit at fixed pixel positions in a fixed 233 x 100 window. The count field is read-only
// and takes no focus, so only the arrows change the count.
TPrinterF::TPrinterF(Preferences& prefs, ServicesImpression services, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      prefs_(prefs), services_(services) {
    setWindowTitle(Titre);
    PreparerFenetreBanc(*this);
    setModal(true);
    setFont(PolicePanneau(11));
    setFixedSize(233, 100);
    Label1 = new QLabel(QStringLiteral("Nombre d'exemplaires :"), this);
    Label1->move(10, 13);
    Label1->adjustSize();
    NbPrintEd = new QLineEdit(this);
    NbPrintEd->setGeometry(150, 9, 34, 22);
    NbPrintEd->setReadOnly(true);
    NbPrintEd->setMaxLength(3);
    NbPrintEd->setFocusPolicy(Qt::NoFocus);
    NbPrintSpin = new SpinFleches(this);
    NbPrintSpin->setGeometry(185, 9, 15, 22);
    PrintDoubleSizeCheck = new QCheckBox(QStringLiteral(" Ecran de 20  cm sur 16 cm"), this);
    PrintDoubleSizeCheck->setGeometry(10, 40, 215, 20);
    AideBout = new QPushButton(QStringLiteral("&Aide"), this);
    AideBout->setGeometry(6, 70, 70, 24);
    AnnulBout = new QPushButton(QStringLiteral("A&nnuler"), this);
    AnnulBout->setGeometry(81, 70, 70, 24);
    PrintBout = new QPushButton(QStringLiteral("&Imprimer"), this);
    PrintBout->setGeometry(156, 70, 70, 24);
    PrintBout->setDefault(true);

    connect(NbPrintSpin, &SpinFleches::HautClic, this, [this] {
        // Each click moves the count by one and stops at the bounds instead of wrapping.
        nbPrint_ = std::min(nbPrint_ + 1, Preferences::NbPrintMax);
        AfficherNombre();
    });
    connect(NbPrintSpin, &SpinFleches::BasClic, this, [this] {
        nbPrint_ = std::max(nbPrint_ - 1, Preferences::NbPrintMin);
        AfficherNombre();
    });
    connect(AnnulBout, &QPushButton::clicked, this, &TPrinterF::reject);
    connect(AideBout, &QPushButton::clicked, this, [this] {
        // Without a help service the button does nothing.
        if (services_.aide) services_.aide->OuvrirAide(QStringLiteral("Printer"));
    });
    connect(PrintBout, &QPushButton::clicked, this, &TPrinterF::PrintBoutClick);
}

void TPrinterF::showEvent(QShowEvent* ev) {
    QDialog::showEvent(ev);
    if (ev->spontaneous()) return; // a restored window keeps its state
    CentrerSurEcran(this);
    setWindowTitle(Titre);
    // A stored count outside the range is brought to the nearest bound.
    nbPrint_ = std::clamp(prefs_.NbPrint, Preferences::NbPrintMin, Preferences::NbPrintMax);
    CocheSansClic(PrintDoubleSizeCheck, prefs_.PrintDoubleSize);
    AfficherNombre();
    PrintBout->setFocus();
}

void TPrinterF::AfficherNombre() {
    NbPrintEd->setText(TexteExemplaires(nbPrint_));
}

void TPrinterF::Legende(const QString& texte) {
    setWindowTitle(texte);
    // repaint() paints at once instead of waiting for the event loop, which the page loops do not
    // return to between pages.
    repaint();
}

void TPrinterF::PrintBoutClick() {
    const bool doubleTaille = PrintDoubleSizeCheck->isChecked();
    // A null printing service is treated as no printer and leads to the PDF path.
    const bool imprime = services_.impression && services_.impression->ImprimanteDisponible()
                             ? Imprimer(doubleTaille)
                             : EnregistrerPdf(doubleTaille);
    // After a failure or a cancel the title is restored and the dialog stays open, with the
    // preferences unchanged.
    if (!imprime) {
        setWindowTitle(Titre);
        return;
    }
    prefs_.NbPrint = nbPrint_;
    prefs_.PrintDoubleSize = doubleTaille;
    accept();
}

bool TPrinterF::Imprimer(bool doubleTaille) {
    Legende(QStringLiteral("Préparation de l'impression"));
    // Each copy gets a fresh QPrinter and its own job. The loop stops at the first failure, so
    // earlier copies may already have printed.
    for (int i = 1; i <= nbPrint_; ++i) {
        const std::unique_ptr<QPrinter> tache = services_.impression->NouvelleTache();
        // A null job from the service counts as a refused job.
        if (!tache || !ImprimerPageFond(*tache, doubleTaille)) {
            services_.messages->Afficher(
                GenreMessage::Erreur,
                QStringLiteral(
                    "L'impression de la page n°%1 a échoué : l'imprimante « %2 » n'a pas accepté le "
                    "travail.\nVérifiez qu'elle est allumée et reliée à l'ordinateur.")
                    .arg(i)
                    .arg(services_.impression->NomImprimante()),
                ChoixBoutons::OK);
            return false;
        }
        Legende(QStringLiteral("Impression de la page n°%1").arg(i));
    }
    return true;
}

bool TPrinterF::EnregistrerPdf(bool doubleTaille) {
    // Any answer other than Oui cancels with no further message. That includes Non, which the real
    // boxes also return on Escape.
    if (services_.messages->Afficher(
            GenreMessage::Confirmation,
            QStringLiteral("Aucune imprimante n'est installée sur cet ordinateur.\nVoulez "
                           "vous enregistrer les fonds d'écran dans un fichier PDF, à "
                           "imprimer plus tard à taille réelle ?"),
            ChoixBoutons::OuiNon) != BoutonMessage::Oui)
        return false;
    // With no file chooser the path stays empty, and the save is reported as cancelled.
    const QString chemin =
        services_.fichiers
            ? services_.fichiers->Enregistrer(this, QStringLiteral("Enregistrer les fonds d'écran"),
                                              QStringLiteral("fond_ecran.pdf"),
                                              QStringLiteral("Documents PDF (*.pdf)"))
            : QString();
    if (chemin.isEmpty()) {
        services_.messages->Afficher(
            GenreMessage::Information,
            QStringLiteral("Enregistrement annulé : aucun fichier PDF n'a été écrit."), ChoixBoutons::OK);
        return false;
    }
    Legende(QStringLiteral("Préparation de l'impression"));
    // The callback retitles the window after each page is drawn, numbering from 1.
    const bool ecrit = EcrirePdfFond(chemin, nbPrint_, doubleTaille, [this](int page) {
        Legende(QStringLiteral("Impression de la page n°%1").arg(page));
    });
    if (!ecrit) {
        services_.messages->Afficher(GenreMessage::Erreur,
                                     QStringLiteral("Impossible d'écrire le fichier PDF :\n( ") +
                                         QDir::toNativeSeparators(chemin) + QStringLiteral(" )"),
                                     ChoixBoutons::OK);
    }
    return ecrit;
}

} // namespace ulka
