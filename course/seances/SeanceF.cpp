/*
 * The session editor window: a list showing the entries of the caller's Seance, buttons that
 * change it through the EditionSeance functions, and open and save commands that go through
 * replaceable dialogs. The Seance, folder, mode byte and file-check flag are references owned by
 * the caller. Remplir rebuilds the list from the Seance after each change, and Modifie records
 * unsaved changes. Actions that would drop the session (the Nouvelle button, OuvrirSeance,
 * closing) first go through DemanderEnregistrer while Modifie is set.
 */
#include "SeanceF.h"

#include "EditionSeance.h"

#include "course/files/Chemins.h"
#include "course/files/EcritureFichier.h"
#include "course/files/Resultat.h"
#include "instruments/models/ModeCourant.h"
#include "shell/messages/ServiceMessages.h"

#include "controls/CouleursPanneau.h"
#include "controls/FenetreBanc.h"
#include "controls/Polices.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>

namespace ulka {

namespace {

const QString Introuvable = QStringLiteral("Le fichier spécifié est introuvable.");

} // namespace

TSeanceF::TSeanceF(Seance& seance, const QString& repLogiciel, std::uint8_t& modeCourant, bool& veriFileFlag,
                   ServicesSeance services, QWidget* parent)
    : QWidget(parent, Qt::Tool), seance_(seance), rep_(repLogiciel), mode_(modeCourant),
      veriFile_(veriFileFlag), services_(std::move(services)) {
    // When choisirExercices is missing, the whole set of dialogs is replaced by the real ones,
    // parented to this window.
    if (!services_.dialogues.choisirExercices) services_.dialogues = DialoguesFichiers(this);
    setWindowTitle(QStringLiteral(" Séance d'exercices"));
    PreparerFenetreBanc(*this);
    setFont(PolicePanneau(11));
    setFixedSize(566, 292);
    setPalette(PaletteGrisLisible(palette()));

    ExosListe = new QListWidget(this);
    ExosListe->setGeometry(8, 8, 366, 240);
    ExosListe->setFont(PolicePanneau(9, true));
    // Every row gets the same fixed height of 11 pixels, set in Remplir.
    ExosListe->setUniformItemSizes(true);
    QPalette fond = ExosListe->palette();
    fond.setColor(QPalette::Base, QColor(255, 255, 235));
    ExosListe->setPalette(fond);

    auto bouton = [this](const QString& texte, int x, int y, int w) {
        auto* b = new QPushButton(texte, this);
        b->setGeometry(x, y, w, 24);
        b->setAutoDefault(false);
        return b;
    };
    SupprimerBout = bouton(QStringLiteral("S&upprimer l'exercice"), 384, 8, 174);
    AjouterBout = bouton(QStringLiteral("A&jouter un exercice"), 384, 36, 174);
    HautBout = bouton(QStringLiteral("Décaler vers le &haut"), 384, 72, 174);
    BasBout = bouton(QStringLiteral("Décaler vers le &bas"), 384, 100, 174);
    ApercuBout = bouton(QStringLiteral("A&perçu de l'exercice"), 384, 136, 174);
    UniformiserBout = bouton(QStringLiteral("&Uniformiser l'énoncé"), 384, 164, 174);
    VerifierCheck = new QCheckBox(QStringLiteral("&Vérifier les fichiers"), this);
    VerifierCheck->setGeometry(388, 200, 170, 20);
    OuvrirBout = bouton(QStringLiteral("&Ouvrir"), 8, 260, 82);
    NouvelleBout = bouton(QStringLiteral("&Nouvelle séance"), 94, 260, 106);
    EnregistrerBout = bouton(QStringLiteral("&Enregistrer"), 204, 260, 86);
    EnregistrerSousBout = bouton(QStringLiteral("Enregistrer &sous..."), 294, 260, 110);
    AideBout = bouton(QStringLiteral("&Aide"), 408, 260, 72);
    FermerBout = bouton(QStringLiteral("&Fermer"), 486, 260, 72);

    connect(SupprimerBout, &QPushButton::clicked, this, &TSeanceF::Supprimer);
    connect(AjouterBout, &QPushButton::clicked, this, &TSeanceF::Ajouter);
    connect(HautBout, &QPushButton::clicked, this, [this] { Deplacer(true); });
    connect(BasBout, &QPushButton::clicked, this, [this] { Deplacer(false); });
    connect(ApercuBout, &QPushButton::clicked, this, &TSeanceF::Apercu);
    connect(UniformiserBout, &QPushButton::clicked, this, &TSeanceF::Uniformiser);
    connect(ExosListe, &QListWidget::itemDoubleClicked, this, &TSeanceF::Apercu);
    connect(ExosListe, &QListWidget::itemSelectionChanged, this, &TSeanceF::MajBoutons);
    // clicked fires only on a user action; the list is rebuilt so the "fichier introuvable" marks
    // appear or go, keeping the selected row.
    connect(VerifierCheck, &QCheckBox::clicked, this, [this](bool coche) {
        veriFile_ = coche;
        Remplir(Selection());
    });
    connect(OuvrirBout, &QPushButton::clicked, this, &TSeanceF::OuvrirSeance);
    connect(NouvelleBout, &QPushButton::clicked, this, [this] { Nouvelle(true); });
    connect(EnregistrerBout, &QPushButton::clicked, this, &TSeanceF::Enregistrer);
    connect(EnregistrerSousBout, &QPushButton::clicked, this, &TSeanceF::EnregistrerSous);
    connect(AideBout, &QPushButton::clicked, this, [this] {
        if (services_.ouvrirAide) services_.ouvrirAide(QStringLiteral("SEABUILDER"));
    });
    connect(FermerBout, &QPushButton::clicked, this, &TSeanceF::close);
    MajBoutons();
}

void TSeanceF::Ouvrir() {
    VerifierCheck->setChecked(veriFile_); // a programmatic change runs no click handler
    mode_ = ModeEditeurSeance;
    if (services_.fermerEnonce) services_.fermerEnonce();
    // Passing false drops any earlier session without asking, so each opening starts from
    // SansNom.sea with no entries.
    Nouvelle(false);
    show();
    raise();
    activateWindow();
}

void TSeanceF::MajTitre() {
    setWindowTitle(TitreEditeurSeances(seance_));
}

int TSeanceF::Selection() const {
    const QListWidgetItem* ligne = ExosListe->currentItem();
    // A current item that is no longer selected counts as no selection, giving -1.
    return ligne && ligne->isSelected() ? ExosListe->row(ligne) : -1;
}

void TSeanceF::MajBoutons() {
    const bool choisi = Selection() >= 0;
    for (QPushButton* b : {SupprimerBout, HautBout, BasBout, ApercuBout, UniformiserBout})
        b->setEnabled(choisi);
}

void TSeanceF::Remplir(int selection) {
    ExosListe->clear();
    for (int k = 0; k < seance_.NbExos; ++k) {
        const QString& entree = seance_.ExoChemins[static_cast<std::size_t>(k)];
        // Entries are stored as full paths and shown relative to the course folder.
        QString ligne = CheminRelatif(rep_, entree);
        // The file is checked on disk only while the check box is on.
        if (veriFile_ && !FichierExiste(entree)) ligne += QStringLiteral("   ( fichier introuvable )");
        auto* item = new QListWidgetItem(ligne, ExosListe);
        item->setSizeHint(QSize(0, 11));
    }
    // An index out of range leaves no row selected, as Remplir(-1) does on purpose.
    if (selection >= 0 && selection < seance_.NbExos) ExosListe->setCurrentRow(selection);
    MajBoutons();
}

void TSeanceF::Avertir(const QString& texte) {
    if (services_.sonFichier) services_.sonFichier();
    if (services_.messages)
        services_.messages->Afficher(GenreMessage::Avertissement, texte, ChoixBoutons::OK);
}

void TSeanceF::Nouvelle(bool demander) {
    // Only the button asks; Ouvrir calls with false and drops changes silently.
    if (demander && Modifie && !DemanderEnregistrer()) return;
    seance_.NbExos = 0;
    for (QString& c : seance_.ExoChemins)
        c.clear();
    seance_.ExoCourant = 1;
    seance_.FichierSeance = CheminComplet(rep_, QStringLiteral("SansNom.sea"));
    Remplir(-1);
    Modifie = false;
    MajTitre();
}

void TSeanceF::Ajouter() {
    // A cancelled dialog gives an empty list, and the loop adds nothing.
    const QStringList fichiers = services_.dialogues.choisirExercices(dossierAjout_);
    for (const QString& chemin : fichiers) {
        const Ajout r = AjouterExercice(seance_, rep_, chemin);
        switch (r) {
        case Ajout::Pleine:
            Avertir(QStringLiteral("Une séance ne peut regrouper\nque 50 exercices au maximum."));
            break;
        case Ajout::Extension:
            Avertir(QStringLiteral("Le fichier doit porter l'extension *.exo.\n") + LigneChemin(chemin));
            break;
        case Ajout::Introuvable:
            Avertir(Introuvable + LigneChemin(chemin));
            break;
        case Ajout::Dehors:
            Avertir(QStringLiteral("Le fichier exercice doit se situer dans\nun sous-répertoire de \"") +
                    rep_ + QStringLiteral("/\".  \n\nPar exemple dans le répertoire :\n\"") + rep_ +
                    QStringLiteral("/MaSeance/\"."));
            break;
        case Ajout::TropLong:
            Avertir(QStringLiteral("Le chemin de ce fichier est trop long : une séance n'en retient que\nles "
                                   "128 premiers caractères.") +
                    LigneChemin(chemin));
            break;
        case Ajout::Ajoute:
            // Rebuilding with the current row keeps the user's selection in place.
            Remplir(Selection());
            Modifie = true;
            [[fallthrough]];
        // Ajoute and Doublon share this tail: both remember the folder for the next dialog, and a
        // duplicate adds nothing and says nothing.
        case Ajout::Doublon:
            dossierAjout_ = QFileInfo(chemin).path();
            MajTitre();
            // continue skips the break below; every refusal case reaches it.
            continue;
        }
        break; // a refused file stops the rest of the choice; those added before stay
    }
}

void TSeanceF::Supprimer() {
    const int i = Selection();
    if (i < 0) return;
    SupprimerExercice(seance_, i);
    // Keeps a row selected near the removed one: removing row 2 of 3 selects row 1, and removing
    // the only row gives -1, so nothing is selected.
    Remplir(std::min(i, seance_.NbExos - 1));
    Modifie = true;
    MajTitre();
}

void TSeanceF::Deplacer(bool versLeHaut) {
    const int i = Selection();
    if (i < 0) return;
    const bool bouge = versLeHaut ? MonterExercice(seance_, i) : DescendreExercice(seance_, i);
    if (!bouge) return;
    // The selection follows the moved entry.
    Remplir(versLeHaut ? i - 1 : i + 1);
    Modifie = true;
}

void TSeanceF::Apercu() {
    const int i = Selection();
    if (i < 0) return;
    const QString entree = seance_.ExoChemins[static_cast<std::size_t>(i)];
    if (!FichierExiste(entree)) return Avertir(Introuvable + LigneChemin(entree));
    if (services_.preparerApercu) services_.preparerApercu();
    if (services_.appliquerExercice) services_.appliquerExercice(entree);
    raise();
    activateWindow();
}

void TSeanceF::Uniformiser() {
    const int i = Selection();
    if (i >= 0 && services_.uniformiser)
        services_.uniformiser(seance_.ExoChemins[static_cast<std::size_t>(i)]);
}

bool TSeanceF::DansLeDossier(const QString& chemin) const {
    // Only the folder itself counts, not its sub-folders: the chosen file's parent is made
    // canonical and compared with canonical rep_; a path that does not resolve gives false.
    const QString dossier = QFileInfo(QFileInfo(chemin).path()).canonicalFilePath();
    return !dossier.isEmpty() && dossier == QFileInfo(rep_).canonicalFilePath();
}

void TSeanceF::OuvrirSeance() {
    // Replacing a changed session asks first, as closing does.
    if (Modifie && !DemanderEnregistrer()) return;
    const QString chemin = services_.dialogues.ouvrirSeance(QFileInfo(seance_.FichierSeance).path());
    if (chemin.isEmpty()) return;
    if (!DansLeDossier(chemin))
        return Avertir(QStringLiteral("Le fichier doit se situer dans le\ndossier \"") + rep_ +
                       QStringLiteral("/\".\n"));
    if (QFileInfo(chemin).suffix().toLower() != QLatin1String("sea"))
        return Avertir(QStringLiteral("Le fichier doit porter l'extension *.sea.\n") + LigneChemin(chemin));
    // The path is rebuilt from rep_ and the file name, so the session is read from the course
    // folder whatever route the dialog took.
    const QString nom = CheminComplet(rep_, QFileInfo(chemin).fileName());
    // Whatever makes LireSeance fail, the warning shown is the not-found one.
    if (!LireSeance(nom, rep_, seance_)) return Avertir(Introuvable + LigneChemin(chemin));
    Remplir(-1);
    Modifie = false;
    MajTitre();
}

bool TSeanceF::Ecrire(const QString& chemin) {
    // Writing a copy leaves seance_ and its file name untouched when the write fails.
    Seance copie = seance_;
    copie.FichierSeance = chemin;
    const Resultat r = EcrireSeance(copie, rep_);
    if (!r) {
        if (services_.sonFichier) services_.sonFichier();
        if (services_.messages)
            services_.messages->Afficher(GenreMessage::Erreur, r.message, ChoixBoutons::OK);
        return false;
    }
    seance_ = copie;
    Modifie = false;
    MajTitre();
    return true;
}

bool TSeanceF::Enregistrer() {
    // An existing file is written in place; otherwise the user is asked for a name.
    if (FichierExiste(seance_.FichierSeance)) return Ecrire(seance_.FichierSeance);
    return EnregistrerSous();
}

bool TSeanceF::EnregistrerSous() {
    const QString chemin = services_.dialogues.enregistrerSeance(seance_.FichierSeance);
    if (chemin.isEmpty()) return false;
    if (!DansLeDossier(chemin)) {
        Avertir(QStringLiteral("Le fichier doit se situer dans le\ndossier \"") + rep_ +
                QStringLiteral("/\".\n"));
        return false;
    }
    // The dialog does not confirm overwriting, so this is the only question; without a message
    // service the answer counts as yes.
    if (QFileInfo::exists(chemin)) {
        if (services_.sonQuestion) services_.sonQuestion();
        const BoutonMessage b =
            services_.messages
                ? services_.messages->Afficher(GenreMessage::Avertissement,
                                               QStringLiteral("Le fichier spécifié existe déjà,") +
                                                   LigneChemin(chemin) +
                                                   QStringLiteral("\n\nVoulez-vous le remplacer ?     "),
                                               ChoixBoutons::OuiNon)
                : BoutonMessage::Oui;
        if (b != BoutonMessage::Oui) return false;
    }
    // The extension is checked after the overwrite question, so a wrong extension can still be
    // refused after the user agreed to replace.
    if (QFileInfo(chemin).suffix().toLower() != QLatin1String("sea")) {
        Avertir(QStringLiteral("Le fichier doit porter l'extension *.sea.\n") + LigneChemin(chemin));
        return false;
    }
    // Saved under rep_ with the chosen file name.
    return Ecrire(CheminComplet(rep_, QFileInfo(chemin).fileName()));
}

bool TSeanceF::DemanderEnregistrer() {
    if (services_.sonQuestion) services_.sonQuestion();
    const BoutonMessage b =
        services_.messages
            ? services_.messages->Afficher(
                  GenreMessage::Avertissement,
                  QStringLiteral("Le fichier courant a été modifié.") + LigneChemin(seance_.FichierSeance) +
                      QStringLiteral("\n\nVoulez vous enregistrer les modifications ?"),
                  ChoixBoutons::OuiNonAnnuler)
            : BoutonMessage::Non;
    // Annuler returns false, which makes the caller give up its action.
    if (b == BoutonMessage::Annuler) return false;
    // A save that did not happen (cancelled, refused, failed) must not lose the changes.
    return b == BoutonMessage::Non || Enregistrer();
}

void TSeanceF::closeEvent(QCloseEvent* ev) {
    // Cancelling the question, or a save that did not happen, keeps the window open.
    if (Modifie && !DemanderEnregistrer()) {
        ev->ignore();
        return;
    }
    if (services_.leverRestrictions) services_.leverRestrictions();
    // Closing always gives the bench back to ModeLibre.
    mode_ = ModeLibre;
    if (services_.fermerEnonce) services_.fermerEnonce();
    // Cleared so that a later opening starts with no pending changes.
    Modifie = false;
    ev->accept();
}

} // namespace ulka
