#include "Application.h"

#include "InstanceUnique.h"

#include "controls/BarF.h"
#include "course/editeur/TBuildF.h"
#include "course/pilote/Pilotage.h"
#include "course/pilote/TExoF.h"
#include "course/pilote/TPiloteF.h"
#include "course/uniforme/TUniformeF.h"
#include "instruments/gbf/GBF.h"
#include "instruments/phase/PhaseF.h"
#include "scope/ScopeF.h"
#include "shell/aide/AideFenetre.h"
#include "shell/messages/BoitesMessages.h"
#include "shell/principal/MainF.h"
#include "shell/reglages/MagasinReglages.h"
#include "shell/reglages/Reglages.h"
#include "shell/sons/LecteurSons.h"
#include "shell/utilitaires/Constantes.h"

#include <QCoreApplication>
#include <QToolButton>

namespace ulka {

Application::Application(OptionsDemarrage options) : options_(std::move(options)) {
    InitGlobales(c_);
    if (!options_.repLogiciel.isEmpty()) c_.RepLogiciel = options_.repLogiciel;
    if (!options_.ouvrirReglages) options_.ouvrirReglages = [] { return OuvrirReglagesUtilisateur(); };
    if (!options_.sons) sonsPropres_ = std::make_unique<LecteurSons>();
    sons_ = options_.sons ? options_.sons : sonsPropres_.get();
    if (!options_.messages) messagesPropres_ = std::make_unique<BoitesMessages>(sons_);
    messages_ = options_.messages ? options_.messages : messagesPropres_.get();
    if (!options_.aide) aidePropre_ = std::make_unique<AideFenetre>();
    aide_ = options_.aide ? options_.aide : aidePropre_.get();
}

Application::~Application() {
    // Reverse order of creation; the oscilloscope's destruction writes the settings.
    gbfB_.reset();
    gbfA_.reset();
    uniformeF_.reset();
    piloteF_.reset();
    buildF_.reset();
    exoF_.reset();
    pilotage_.reset();
    phaseF_.reset();
    barF_.reset();
    scopeF_.reset();
    mainF_.reset();
}

bool Application::Demarrer() {
    QCoreApplication::setApplicationName(QStringLiteral("Ulka"));
    instance_ =
        std::make_unique<InstanceUnique>(QStringLiteral("ulka-") + NomLogiciel(), options_.dossierVerrou);
    if (!instance_->Acquerir()) {
        messages_->Bip();
        messages_->Afficher(GenreMessage::Avertissement,
                            QStringLiteral("Attention, ") + NomLogiciel() +
                                QStringLiteral(" est déjà en cours d'exécution."),
                            ChoixBoutons::Oui);
        return false;
    }

    ServicesPrincipal principal;
    principal.messages = messages_;
    principal.aide = aide_;
    principal.lireReglages = [this] {
        const std::unique_ptr<QSettings> reglages = options_.ouvrirReglages();
        if (reglages) LitReglages(*reglages, c_.banc, c_.prefs);
    };
    principal.aPropos = [this] {
        messages_->Afficher(GenreMessage::Information,
                            NomLogiciel() +
                                QStringLiteral("\nSimulateur d'oscilloscope analogique à deux voies, avec "
                                               "générateurs, alimentations et exercices.\nVersion ") +
                                QStringLiteral(ULKA_VERSION),
                            ChoixBoutons::OK);
    };
    principal.ouvrirPilote = [this] {
        if (piloteF_) piloteF_->Montrer();
    };
    principal.leverRestrictions = [this] {
        if (pilotage_) pilotage_->LeverRestrictions();
    };
    principal.avisPleinEcran = [this] {
        messages_->Afficher(
            GenreMessage::Information,
            QStringLiteral("Pour quitter le plein écran, cliquez sur l'écran ou appuyez sur une "
                           "touche du clavier."),
            ChoixBoutons::OK);
    };
    mainF_ = std::make_unique<TMainF>(c_, principal);
    ordre_ << QStringLiteral("TMainF");

    ServicesScope scope;
    scope.horloge = options_.horloge;
    scope.ouvrirAide = [this](const QString& sujet) { aide_->OuvrirAide(sujet); };
    scope.fermerAide = [this] { aide_->FermerAide(); };
    scope.voltmetreBranche = [this] { return c_.banc.Connexion.EtatVoltmetre != 0; };
    scope.sauverReglages = [this] { SauverReglages(); };
    scope.fermetureAutorisee = [this] { return c_.QuitteFlag; };
    scopeF_ = std::make_unique<TScopeF>(c_.banc.Etat, scope);
    ordre_ << QStringLiteral("TScopeF");

    barF_ = std::make_unique<TBarF>();
    barF_->OuvrirAide = [this](const QString& sujet) { aide_->OuvrirAide(sujet); };
    scopeF_->LierReglage(*barF_);
    ordre_ << QStringLiteral("TBarF");

    ServicesInstrument instrument;
    instrument.rafraichir = [this] { scopeF_->Rafraichir(); };
    instrument.ouvrirAide = [this](const QString& sujet) { aide_->OuvrirAide(sujet); };
    instrument.fermetureAutorisee = [this] { return c_.FermetureInstrumentAutorisee(); };
    phaseF_ = std::make_unique<TPhaseF>(c_.banc.Etat, c_.banc.GbfA, c_.banc.GbfB, instrument);
    ordre_ << QStringLiteral("TPhaseF");

    CreerCours();

    gbfA_ = std::make_unique<TGBF>(c_.banc.GbfA, c_.banc.Etat, c_.banc.Droits, true, *barF_, instrument);
    ordre_ << QStringLiteral("TGBF A");
    gbfB_ = std::make_unique<TGBF>(c_.banc.GbfB, c_.banc.Etat, c_.banc.Droits, false, *barF_, instrument);
    ordre_ << QStringLiteral("TGBF B");
    gbfB_->LierSynchro(gbfA_.get(), phaseF_.get());
    phaseF_->LierGBFB(gbfB_.get());

    mainF_->fenetres.scope = scopeF_.get();
    mainF_->fenetres.gbfA = gbfA_.get();
    mainF_->fenetres.gbfB = gbfB_.get();
    mainF_->fenetres.exo = exoF_.get();
    mainF_->fenetres.build = buildF_.get();
    mainF_->BuildMenu->setData(true);
    mainF_->BuildBout->setEnabled(true);
    PiloterFenetres();
    mainF_->show();
    return true;
}

void Application::CreerCours() {
    ServicesCours s;
    s.messages = messages_;
    s.sons = sons_;
    s.aide = aide_;
    s.afficheMode = [this] { mainF_->AfficheMode(); };
    s.memoriseDisposition = [this] { mainF_->MemoriseDisposition(); };
    s.restaureDisposition = [this] { mainF_->RestaureDisposition(); };
    s.restrictionsPrincipal = [this](const Restrictions& d) { mainF_->AppliquerRestrictions(d); };
    s.suivreOutils = [this] { mainF_->SuivreOutils(); };
    s.afficherReglages = [this] { scopeF_->AfficherReglages(); };
    s.rafraichir = [this] { scopeF_->Rafraichir(); };
    pilotage_ = std::make_unique<Pilotage>(
        EtatCours{c_.banc, c_.seance, c_.ModeCourant, c_.prefs, c_.RepLogiciel, c_.CouleurFondListe}, s);

    exoF_ = std::make_unique<TExoF>(c_.ModeCourant, c_.CouleurFondListe);
    pilotage_->LierEnonce(exoF_.get());
    ordre_ << QStringLiteral("TExoF");
    buildF_ = std::make_unique<TBuildF>(*pilotage_, options_.dialoguesExercice);
    pilotage_->LierEditeur(buildF_.get());
    ordre_ << QStringLiteral("TBuildF");
    piloteF_ = std::make_unique<TPiloteF>(*pilotage_);
    pilotage_->ouvrirDialogue = [this] { piloteF_->Montrer(); };
    ordre_ << QStringLiteral("TPiloteF");
    uniformeF_ = std::make_unique<TUniformeF>(*pilotage_);
    ordre_ << QStringLiteral("TUniformeF");
}

void Application::PiloterFenetres() {
    // Every bench window that the restriction flags reach, with its help button; a new window joins by
    // one line here.
    pilotage_->AjouterFenetre(Pilotee(scopeF_.get(), c_.banc.Droits, scopeF_->AideBout));
    pilotage_->AjouterFenetre(Pilotee(gbfA_.get(), gbfA_->AideBout));
    pilotage_->AjouterFenetre(Pilotee(gbfB_.get(), gbfB_->AideBout));
}

void Application::SauverReglages() {
    const std::unique_ptr<QSettings> reglages = options_.ouvrirReglages();
    if (!reglages) return;
    const Resultat r = SauveReglages(*reglages, c_.banc, c_.prefs);
    if (!r) messages_->Afficher(GenreMessage::Erreur, r.message, ChoixBoutons::OK);
}

} // namespace ulka
