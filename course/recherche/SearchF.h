#pragma once
// The search window: finds exercise files below the course folder by part of their name, a piece of
// their statement and the accessories they connect; a found exercise can be previewed on the bench or
// opened in the exercise editor.

#include <QDialog>

#include <cstdint>
#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTimer;

namespace ulka {

class AnimationRecherche;
class ServiceMessages;

struct ServicesRecherche {
    ServiceMessages* messages = nullptr;
    std::function<void()> sonFichier;                      // IOSon, before a warning about a file
    std::function<void(const QString&)> ouvrirAide;        // help topic by name
    std::function<void()> preparerApercu;                  // statement window ready for a preview
    std::function<void(const QString&)> appliquerExercice; // the bench, restrictions and statement of a file
    std::function<void()> leverRestrictions;               // every control allowed again
    std::function<void()> fermerEnonce;                    // the statement window closes if shown
    std::function<void(const QString&)> modifier;          // the exercise editor opened on a file
    std::function<void()> arreterTimer, relancerTimer;     // the oscilloscope's refresh around a search
};

class TSearchF : public QDialog {
    Q_OBJECT
  public:
    TSearchF(const QString& repLogiciel, std::uint8_t& modeCourant, ServicesRecherche services,
             QWidget* parent = nullptr);

    // Prepares the window (mode, empty list and status) and shows it modally.
    int Ouvrir();
    // The preparation alone, for a caller that shows the window itself.
    void Preparer();
    void Rechercher();

    bool EnRecherche = false;

    QLabel *TrouvesLab, *AccessoiresLab, *NomLab, *TexteLab, *StatutLab;
    QListWidget* ResultatsListe;
    QPushButton *ApercuBout, *ModifierBout, *FermerBout, *AideBout, *RechercherBout;
    QCheckBox *GbfCheck, *PilesCheck, *AlimCheck, *DynamoCheck, *MontageCheck, *VoltmetreCheck, *ChronoCheck;
    QLineEdit *NomEd, *TexteEd;
    AnimationRecherche* Animation;
    QTimer* AnimationTimer;

  public slots:
    void done(int r) override;

  protected:
    bool eventFilter(QObject* objet, QEvent* ev) override;

  private:
    QString CheminChoisi() const;
    void MajBoutons();
    void ListeClic();
    void Apercu();
    void Modifier();
    void Activer(bool actif);
    void Introuvable(const QString& chemin);

    const QString& rep_;
    std::uint8_t& mode_;
    ServicesRecherche services_;
};

} // namespace ulka
