#include "Application.h"

#include "InstanceUnique.h"

#include "instruments/alim/AlimF.h"
#include "instruments/dynamo/DynamoF.h"
#include "instruments/gbf/GBF.h"
#include "instruments/phase/PhaseF.h"
#include "instruments/piles/PileF.h"
#include "instruments/plaquette/PlaqueF.h"
#include "controls/BarF.h"
#include "scope/ScopeF.h"
#include "shell/aide/AideFenetre.h"
#include "shell/messages/BoitesMessages.h"
#include "shell/principal/MainF.h"
#include "shell/reglages/MagasinReglages.h"
#include "shell/reglages/Reglages.h"
#include "shell/sons/LecteurSons.h"
#include "shell/utilitaires/Constantes.h"

#include <QCoreApplication>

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
    alimB_.reset();
    alimA_.reset();
    gbfB_.reset();
    gbfA_.reset();
    plaqueF_.reset();
    dynamoF_.reset();
    pileF_.reset();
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

    Banc& banc = c_.banc;
    pileF_ = std::make_unique<TPileF>(banc.Piles, banc.Etat, banc.Connexion, banc.Droits, instrument);
    ordre_ << QStringLiteral("TPileF");
    dynamoF_ =
        std::make_unique<TDynamoF>(banc.Dynamo, banc.Etat, banc.Connexion, banc.Droits, *barF_, instrument);
    ordre_ << QStringLiteral("TDynamoF");
    plaqueF_ = std::make_unique<TPlaqueF>(banc.Plaquette, banc.Etat, banc.Connexion, banc.Droits,
                                          c_.CouleurFondListe, instrument);
    ordre_ << QStringLiteral("TPlaqueF");

    gbfA_ = std::make_unique<TGBF>(c_.banc.GbfA, c_.banc.Etat, c_.banc.Droits, true, *barF_, instrument);
    ordre_ << QStringLiteral("TGBF A");
    gbfB_ = std::make_unique<TGBF>(c_.banc.GbfB, c_.banc.Etat, c_.banc.Droits, false, *barF_, instrument);
    ordre_ << QStringLiteral("TGBF B");
    alimA_ = std::make_unique<TAlimF>(banc.AlimA, banc.Etat, banc.Droits, true, *barF_, instrument);
    ordre_ << QStringLiteral("TAlimF A");
    alimB_ = std::make_unique<TAlimF>(banc.AlimB, banc.Etat, banc.Droits, false, *barF_, instrument);
    ordre_ << QStringLiteral("TAlimF B");
    gbfB_->LierSynchro(gbfA_.get(), phaseF_.get());
    phaseF_->LierGBFB(gbfB_.get());

    mainF_->fenetres.scope = scopeF_.get();
    mainF_->fenetres.gbfA = gbfA_.get();
    mainF_->fenetres.gbfB = gbfB_.get();
    mainF_->fenetres.alimA = alimA_.get();
    mainF_->fenetres.alimB = alimB_.get();
    mainF_->fenetres.piles = pileF_.get();
    mainF_->fenetres.dynamo = dynamoF_.get();
    mainF_->fenetres.plaque = plaqueF_.get();
    mainF_->show();
    return true;
}

void Application::SauverReglages() {
    const std::unique_ptr<QSettings> reglages = options_.ouvrirReglages();
    if (!reglages) return;
    const Resultat r = SauveReglages(*reglages, c_.banc, c_.prefs);
    if (!r) messages_->Afficher(GenreMessage::Erreur, r.message, ChoixBoutons::OK);
}

} // namespace ulka
