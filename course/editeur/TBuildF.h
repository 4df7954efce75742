#pragma once
// The exercise editor: the teacher sets up the bench with the instruments as usual, writes the
// statement, chooses the 21 locks (each acting at once on every window) and saves it all as an
// exercise file. While it is shown the mode is ModeConstruction.

#include "DialoguesFichier.h"

#include "course/pilote/EditeurLie.h"
#include "instruments/models/Restrictions.h"

#include <QWidget>

#include <array>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace ulka {

class Pilotage;

class TBuildF : public QWidget, public EditeurLie {
    Q_OBJECT
  public:
    TBuildF(Pilotage& pilotage, DialoguesFichier dialogues = {}, QWidget* parent = nullptr);

    static constexpr int LongueurEnonceMax = 5000;

    // Shows the editor on an existing exercise (the search window's "&Modifier"). False when an
    // unsaved exercise is kept open, or the file cannot be used (the warning has been shown).
    bool Modifier(const QString& chemin);

    // The 21 boxes, in the order of the flags (Restrictions::Ordre).
    std::array<QCheckBox*, Restrictions::NbDrapeaux> Cases{};
    QTabWidget* Classeur;
    QWidget *PageMateriel, *PageEnonce;
    QPlainTextEdit* EnonceMemo;
    QLabel* CasesLab;
    QPushButton *AucuneBout, *ToutesBout;
    QPushButton *NouveauBout, *OuvrirBout, *EnregistrerSousBout, *EnregistrerBout, *AideBout, *FermerBout;

    const QString& FichierExo() const { return fichierExo_; }
    const QString& DernierChemin() const { return dernierChemin_; }
    bool Modifie() const { return modifie_; }

    // EditeurLie
    bool EditeurVisible() const override { return isVisible(); }
    void MontrerDrapeaux() override;
    void CocherToutesSansClic() override;
    void RecevoirEnonce(const QString& enonce) override;
    void ApresApplication() override;

  protected:
    void showEvent(QShowEvent* ev) override;
    void closeEvent(QCloseEvent* ev) override;

  private:
    void CreerComposants();
    void CreerPageMateriel();
    void Connecter();

    void Commencer();
    void NouvelExercice();
    void LireCases();
    void CaseClick();
    void ToutCocher(bool coche);
    void NouveauBoutClick();
    void OuvrirBoutClick();
    bool EnregistrerBoutClick();
    bool EnregistrerSousBoutClick();
    bool Sauver();
    // The unsaved-changes question; false when the current exercise must stay ("Annuler", or a
    // save that did not happen).
    bool PeutQuitterExercice();
    bool OuvrirFichier(const QString& chemin);
    void MajTitre();
    void DefinirEnonce(const QString& texte);
    DemandeFichier Demande(const QString& titre) const;
    void Avertir(const QString& texte) const;

    Pilotage& p_;
    DialoguesFichier dialogues_;
    QString fichierExo_;
    QString dernierChemin_;
    bool modifie_ = false;
    bool enonceParProgramme_ = false; // the statement is being set by the program, not typed
};

} // namespace ulka
