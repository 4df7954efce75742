#pragma once
// The session editor: composes the in-memory session (the one the piloted mode uses) from exercise
// files of the course folder, previews them, and opens and saves session files.

#include "DialoguesSeance.h"

#include "course/files/Seance.h"

#include <QWidget>

#include <cstdint>
#include <functional>

class QCheckBox;
class QListWidget;
class QPushButton;

namespace ulka {

class ServiceMessages;

struct ServicesSeance {
    ServiceMessages* messages = nullptr;
    std::function<void()> sonFichier;                      // IOSon, before a warning about a file
    std::function<void()> sonQuestion;                     // ConfirmeSon, before a question
    std::function<void(const QString&)> ouvrirAide;        // help topic by name
    std::function<void()> preparerApercu;                  // statement window ready for a preview
    std::function<void(const QString&)> appliquerExercice; // the bench, restrictions and statement of a file
    std::function<void()> leverRestrictions;               // every control allowed again
    std::function<void()> fermerEnonce;                    // the statement window closes if shown
    std::function<void(const QString&)> uniformiser;       // window uniformisation on a model exercise
    DialoguesSeance dialogues;                             // the program's own when left empty
};

class TSeanceF : public QWidget {
    Q_OBJECT
  public:
    TSeanceF(Seance& seance, const QString& repLogiciel, std::uint8_t& modeCourant, bool& veriFileFlag,
             ServicesSeance services, QWidget* parent = nullptr);

    // Shows the editor on a new, empty session.
    void Ouvrir();
    // Caption from the session; also for whoever reads a session into memory.
    void MajTitre();

    bool Modifie = false;

    QListWidget* ExosListe;
    QPushButton *SupprimerBout, *AjouterBout, *HautBout, *BasBout, *ApercuBout, *UniformiserBout;
    QCheckBox* VerifierCheck;
    QPushButton *OuvrirBout, *NouvelleBout, *EnregistrerBout, *EnregistrerSousBout, *AideBout, *FermerBout;

  protected:
    void closeEvent(QCloseEvent* ev) override;

  private:
    void Remplir(int selection);
    int Selection() const;
    void MajBoutons();
    void Avertir(const QString& texte);

    void Nouvelle(bool demander);
    void Ajouter();
    void Supprimer();
    void Deplacer(bool versLeHaut);
    void Apercu();
    void Uniformiser();
    void OuvrirSeance();
    bool Enregistrer();
    bool EnregistrerSous();
    bool Ecrire(const QString& chemin);
    // The unsaved-changes question; false when the user cancels (or the save did not happen).
    bool DemanderEnregistrer();
    bool DansLeDossier(const QString& chemin) const;

    Seance& seance_;
    const QString& rep_;
    std::uint8_t& mode_;
    bool& veriFile_;
    ServicesSeance services_;
    QString dossierAjout_; // folder of the exercise added last
};

} // namespace ulka
