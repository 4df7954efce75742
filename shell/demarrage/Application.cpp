#include "Application.h"

#include "InstanceUnique.h"

#include "controls/BarF.h"
#include "instruments/alim/AlimF.h"
#include "instruments/chrono/ChronoF.h"
#include "instruments/dynamo/DynamoF.h"
#include "instruments/gbf/GBF.h"
#include "instruments/phase/PhaseF.h"
#include "instruments/piles/PileF.h"
#include "instruments/plaquette/PlaqueF.h"
#include "instruments/voltmetre/MultiF.h"
#include "scope/ScopeF.h"
#include "shell/aide/AideFenetre.h"
#include "shell/couleurs/CouleurF.h"
#include "shell/impression/DialogueFichier.h"
#include "shell/impression/EnregistrementEcran.h"
#include "shell/impression/ServiceImpression.h"
#include "shell/impression/TPrinterF.h"
#include "shell/messages/BoitesMessages.h"
#include "shell/options/OptionF.h"
#include "shell/petites/IconeUlka.h"
#include "shell/petites/TAboutF.h"
#include "shell/petites/TFrimoF.h"
#include "shell/petites/TPEAvertF.h"
#include "shell/petites/TSplashF.h"
#include "shell/petites/TTipF.h"
#include "shell/principal/MainF.h"
#include "shell/reglages/MagasinReglages.h"
#include "shell/reglages/Reglages.h"
#include "shell/sons/LecteurSons.h"
#include "shell/utilitaires/Constantes.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>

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
    if (!options_.impression) impressionPropre_ = std::make_unique<ImpressionSysteme>();
    impression_ = options_.impression ? options_.impression : impressionPropre_.get();
    if (!options_.fichiers) fichiersPropres_ = std::make_unique<DialogueFichier>();
    fichiers_ = options_.fichiers ? options_.fichiers : fichiersPropres_.get();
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
    printerF_.reset();
    chronoF_.reset();
    multiF_.reset();
    peAvertF_.reset();
    couleurF_.reset();
    optionF_.reset();
    frimoF_.reset();
    aboutF_.reset();
    tipF_.reset();
    phaseF_.reset();
    barF_.reset();
    scopeF_.reset();
    splashF_.reset();
    mainF_.reset();
}

bool Application::Demarrer() {
    QCoreApplication::setApplicationName(QStringLiteral("Ulka"));
    QGuiApplication::setWindowIcon(IconeUlka());
    QGuiApplication::setDesktopFileName(QStringLiteral("ulka"));
    // The standard dialogs (file choice) speak French too, when the system has Qt's translations.
    if (traductionQt_.load(QLocale(QLocale::French, QLocale::France), QStringLiteral("qtbase"),
                           QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&traductionQt_);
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
    principal.aPropos = [this] { Executer(*aboutF_); };
    principal.avisPleinEcran = [this] { Executer(*peAvertF_); };
    principal.astuce = [this] { Executer(*tipF_); };
    principal.splashVisible = [this] { return splashF_ && splashF_->isVisible(); };
    principal.imprimer = [this] { Executer(*printerF_); };
    principal.enregistrerEcran = [this] {
        EnregistrerEcranImage(scopeF_->Ecrans().BitmapEcran(), *fichiers_, *messages_, mainF_.get());
    };
    principal.ouvrirOptions = [this](int page) {
        if (optionF_) optionF_->Ouvrir(page);
    };
    mainF_ = std::make_unique<TMainF>(c_, principal);
    ordre_ << QStringLiteral("TMainF");

    splashF_ = std::make_unique<TSplashF>(TitrePrincipal());
    ordre_ << QStringLiteral("TSplashF");
    if (c_.prefs.SplashFlag) {
        splashF_->show();
        splashF_->repaint();
    }

    ServicesScope scope;
    scope.horloge = options_.horloge;
    scope.ouvrirAide = [this](const QString& sujet) { aide_->OuvrirAide(sujet); };
    scope.fermerAide = [this] { aide_->FermerAide(); };
    scope.voltmetreBranche = [this] { return c_.banc.Connexion.EtatVoltmetre != 0; };
    scope.majVoltmetre = [this] {
        if (multiF_ && multiF_->isVisible()) multiF_->Mesure();
    };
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
    CreerPetites();

    ServicesOptions options;
    options.messages = messages_;
    options.sons = sons_;
    options.ouvrirAide = [this](const QString& sujet) { aide_->OuvrirAide(sujet); };
    options.choixCouleur = [this](Couleur c) { return couleurF_ ? couleurF_->ChoixCouleur(c) : c; };
    options.appliqueOptions = [this] { mainF_->AppliqueOptions(); };
    options.fondListe = c_.CouleurFondListe;
    optionF_ = std::make_unique<TOptionF>(c_.banc.Etat, c_.prefs, options);
    ordre_ << QStringLiteral("TOptionF");

    couleurF_ = std::make_unique<TCouleurF>([this](const QString& sujet) { aide_->OuvrirAide(sujet); });
    ordre_ << QStringLiteral("TCouleurF");

    multiF_ = std::make_unique<TMultiF>(c_.banc.Etat, c_.banc.Connexion, c_.ModeContinu, c_.banc.Droits,
                                        instrument, [this] { mainF_->MajOutils(); });
    ordre_ << QStringLiteral("TMultiF");

    ServicesChrono chrono;
    chrono.horloge = options_.horloge;
    chrono.jouerSon = [this](int son) { sons_->JoueSon(son); };
    chrono.sonAlarme = [this] { return static_cast<int>(c_.prefs.AlarmeSon); };
    chrono.intervalle = [this] { return c_.prefs.IntervalleAlarme; };
    chrono.intervalleChange = [this](std::int32_t dixiemes) { c_.prefs.IntervalleAlarme = dixiemes; };
    chrono.fermee = [this] { mainF_->MajOutils(); };
    chronoF_ = std::make_unique<TChronoF>(c_.banc.Connexion.ChronoFlag, c_.banc.Droits, instrument, chrono);
    ordre_ << QStringLiteral("TChronoF");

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
    mainF_->fenetres.multi = multiF_.get();
    mainF_->fenetres.chrono = chronoF_.get();
    mainF_->fenetres.alimA = alimA_.get();
    mainF_->fenetres.alimB = alimB_.get();
    mainF_->fenetres.piles = pileF_.get();
    mainF_->fenetres.dynamo = dynamoF_.get();
    mainF_->fenetres.plaque = plaqueF_.get();
    mainF_->show();
    return true;
}

void Application::CreerPetites() {
    tipF_ = std::make_unique<TTipF>(c_.prefs, c_.CouleurFondListe);
    ordre_ << QStringLiteral("TTipF");
    aboutF_ = std::make_unique<TAboutF>();
    ordre_ << QStringLiteral("TAboutF");
    frimoF_ = std::make_unique<TFrimoF>();
    ordre_ << QStringLiteral("TFrimoF");
    aboutF_->OuvrirRemerciements = [this] { Executer(*frimoF_); };
    peAvertF_ = std::make_unique<TPEAvertF>(c_.prefs);
    ordre_ << QStringLiteral("TPEAvertF");
    printerF_ =
        std::make_unique<TPrinterF>(c_.prefs, ServicesImpression{impression_, fichiers_, messages_, aide_});
    ordre_ << QStringLiteral("TPrinterF");
}

void Application::Executer(QDialog& fenetre) {
    if (options_.montrerModal)
        options_.montrerModal(fenetre);
    else
        fenetre.exec();
}

void Application::SauverReglages() {
    const std::unique_ptr<QSettings> reglages = options_.ouvrirReglages();
    if (!reglages) return;
    const Resultat r = SauveReglages(*reglages, c_.banc, c_.prefs);
    if (!r) messages_->Afficher(GenreMessage::Erreur, r.message, ChoixBoutons::OK);
}

} // namespace ulka
