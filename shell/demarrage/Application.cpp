#include "Application.h"

#include "InstanceUnique.h"

#include "controls/BarF.h"
#include "course/compact/CompactF.h"
#include "course/recherche/SearchF.h"
#include "course/seances/SeanceF.h"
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
#include <QTimer>

namespace ulka {

Application::Application(OptionsDemarrage options) : options_(std::move(options)) {
    InitGlobales(c_);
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
    searchF_.reset();
    compactF_.reset();
    seanceF_.reset();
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
    principal.avisPleinEcran = [this] {
        messages_->Afficher(
            GenreMessage::Information,
            QStringLiteral("Pour quitter le plein écran, cliquez sur l'écran ou appuyez sur une "
                           "touche du clavier."),
            ChoixBoutons::OK);
    };
    principal.ouvrirEditeurSeances = [this] { seanceF_->Ouvrir(); };
    principal.rechercher = [this] { searchF_->Ouvrir(); };
    principal.compacter = [this] { compactF_->CompacterSeances(); };
    principal.decompacter = [this] { compactF_->DecompacterSeances(); };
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

    CreerFenetresCours();

    gbfA_ = std::make_unique<TGBF>(c_.banc.GbfA, c_.banc.Etat, c_.banc.Droits, true, *barF_, instrument);
    ordre_ << QStringLiteral("TGBF A");
    gbfB_ = std::make_unique<TGBF>(c_.banc.GbfB, c_.banc.Etat, c_.banc.Droits, false, *barF_, instrument);
    ordre_ << QStringLiteral("TGBF B");
    gbfB_->LierSynchro(gbfA_.get(), phaseF_.get());
    phaseF_->LierGBFB(gbfB_.get());

    mainF_->fenetres.scope = scopeF_.get();
    mainF_->fenetres.gbfA = gbfA_.get();
    mainF_->fenetres.gbfB = gbfB_.get();
    mainF_->fenetres.seance = seanceF_.get();
    mainF_->show();
    return true;
}

void Application::CreerFenetresCours() {
    auto sonFichier = [this] { sons_->JoueSon(c_.prefs.IOSon); };
    auto sonQuestion = [this] { sons_->JoueSon(c_.prefs.ConfirmeSon); };
    auto ouvrirAide = [this](const QString& sujet) { aide_->OuvrirAide(sujet); };
    // Preview, restrictions, statement window, uniformisation and the exercise editor are the piloted
    // mode's and the editors' operations: they join these services with their windows.
    ServicesSeance seance;
    seance.messages = messages_;
    seance.sonFichier = sonFichier;
    seance.sonQuestion = sonQuestion;
    seance.ouvrirAide = ouvrirAide;
    seance.dialogues = options_.dialoguesSeance;
    seanceF_ =
        std::make_unique<TSeanceF>(c_.seance, c_.RepLogiciel, c_.ModeCourant, c_.prefs.VeriFileFlag, seance);
    ordre_ << QStringLiteral("TSeanceF");

    compactF_ =
        std::make_unique<TCompactF>(c_.RepLogiciel, ServicesCompact{messages_, sonFichier, sonQuestion});
    ordre_ << QStringLiteral("TCompactF");

    ServicesRecherche recherche;
    recherche.messages = messages_;
    recherche.sonFichier = sonFichier;
    recherche.ouvrirAide = ouvrirAide;
    recherche.arreterTimer = [this] { scopeF_->Timer()->stop(); };
    recherche.relancerTimer = [this] {
        if (c_.banc.Etat.OnFlag) scopeF_->Timer()->start();
    };
    searchF_ = std::make_unique<TSearchF>(c_.RepLogiciel, c_.ModeCourant, recherche);
    ordre_ << QStringLiteral("TSearchF");
}

void Application::SauverReglages() {
    const std::unique_ptr<QSettings> reglages = options_.ouvrirReglages();
    if (!reglages) return;
    const Resultat r = SauveReglages(*reglages, c_.banc, c_.prefs);
    if (!r) messages_->Afficher(GenreMessage::Erreur, r.message, ChoixBoutons::OK);
}

} // namespace ulka
