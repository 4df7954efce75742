#pragma once
// Printing blank oscilloscope screens: a number of copies (1..99) and a size, one graticule per page,
// each page its own print job. With no printer the pages can go into a PDF file instead. The settings
// change only when the pages have been printed or saved.

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ulka {

class ChoixFichier;
class ServiceAide;
class ServiceImpression;
class ServiceMessages;
class SpinFleches;
struct Preferences;

// " 01" for 1, " 12" for 12.
QString TexteExemplaires(int nombre);

struct ServicesImpression {
    ServiceImpression* impression = nullptr;
    ChoixFichier* fichiers = nullptr;
    ServiceMessages* messages = nullptr;
    ServiceAide* aide = nullptr;
};

class TPrinterF : public QDialog {
    Q_OBJECT
  public:
    TPrinterF(Preferences& prefs, ServicesImpression services, QWidget* parent = nullptr);

    QLabel* Label1;
    QLineEdit* NbPrintEd;
    SpinFleches* NbPrintSpin;
    QCheckBox* PrintDoubleSizeCheck;
    QPushButton *AideBout, *AnnulBout, *PrintBout;

    int NbPrint() const { return nbPrint_; } // the count shown, not yet a setting

  protected:
    void showEvent(QShowEvent* ev) override;

  private:
    void AfficherNombre();
    void PrintBoutClick();
    bool Imprimer(bool doubleTaille);
    bool EnregistrerPdf(bool doubleTaille);
    void Legende(const QString& texte);

    Preferences& prefs_;
    ServicesImpression services_;
    int nbPrint_ = 1;
};

} // namespace ulka
