/*
 * Builds the program's whole runtime. The constructor takes each service (sounds, messages, help,
 * printing, file choice) from the options, or makes and owns one when none is given. Demarrer then
 * takes the single-instance lock, copies the sessions that come with the program, creates every
 * window, records each class name in ordre_ as it is made, and wires the windows together. The
 * wiring is done with lambdas that capture this and look up a sibling window only when called, so
 * a window may receive a callback to a window created later, provided it does not call it before
 * that window exists.
 */
#include "Application.h"

#include "InstanceUnique.h"

#include "controls/BarF.h"
#include "course/compact/CompactF.h"
#include "course/depart/CopieCours.h"
#include "course/editeur/TBuildF.h"
#include "course/pilote/Pilotage.h"
#include "course/pilote/TExoF.h"
#include "course/pilote/TPiloteF.h"
#include "course/recherche/SearchF.h"
#include "course/seances/SeanceF.h"
#include "course/uniforme/TUniformeF.h"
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
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTimer>
#include <QToolButton>

namespace ulka {

// InitGlobales runs first, so a course folder given in the options replaces the one it chose.
Application::Application(OptionsDemarrage options) : options_(std::move(options)) {
    InitGlobales(c_);
    if (!options_.repLogiciel.isEmpty()) c_.RepLogiciel = options_.repLogiciel;
    // The user's own settings store is the default; the returned QSettings lives only as long as
    // each caller keeps it.
    if (!options_.ouvrirReglages) options_.ouvrirReglages = [] { return OuvrirReglagesUtilisateur(); };
    // Each service follows one pattern: when the option is null, an owned instance is made and the
    // raw pointer aims at it; otherwise the given object is used and nothing is owned. Sounds are
    // resolved before messages because BoitesMessages is built with sons_.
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

Application::~Application() = default; // members go in the reverse order of creation

bool Application::Demarrer() {
    QCoreApplication::setApplicationName(QStringLiteral("Ulka"));
    QGuiApplication::setWindowIcon(IconeUlka());
    QGuiApplication::setDesktopFileName(QStringLiteral("ulka"));
    // The standard dialogs (file choice) speak French too, when the system has Qt's translations.
    if (traductionQt_.load(QLocale(QLocale::French, QLocale::France), QStringLiteral("qtbase"),
                           QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&traductionQt_);
    // The lock is named "ulka-" followed by NomLogiciel() and lives in options_.dossierVerrou;
    // InstanceUnique falls back to the runtime or temp folder when that is empty.
    instance_ =
        std::make_unique<InstanceUnique>(QStringLiteral("ulka-") + NomLogiciel(), options_.dossierVerrou);
    // On refusal, only the beep and the warning happen. No session is copied, no window is created
    // and every window accessor stays null.
    if (!instance_->Acquerir()) {
        messages_->Bip();
        messages_->Afficher(GenreMessage::Avertissement,
                            QStringLiteral("Attention, ") + NomLogiciel() +
                                QStringLiteral(" est déjà en cours d'exécution."),
                            ChoixBoutons::Oui);
        return false;
    }

    // The sessions that come with the program join the course folder, never over a teacher's file.
    CopierCoursDepart(DossierCoursInstalle(QCoreApplication::applicationDirPath()), c_.RepLogiciel);

    // Every window is created once, in this order, then only shown and hidden until the end.
    CreerMainF();
    CreerSplash();
    // CreerScope must come before the dynamo, GBF and power-supply windows, because it creates
    // barF_, which they receive as *barF_.
    CreerScope();
    phaseF_ = std::make_unique<TPhaseF>(c_.banc.Etat, c_.banc.GbfA, c_.banc.GbfB, Instrument());
    ordre_ << QStringLiteral("TPhaseF");
    pileF_ = std::make_unique<TPileF>(c_.banc.Piles, c_.banc.Etat, c_.banc.Connexion, c_.banc.Droits,
                                      Instrument());
    ordre_ << QStringLiteral("TPileF");
    tipF_ = std::make_unique<TTipF>(c_.prefs, c_.CouleurFondListe);
    ordre_ << QStringLiteral("TTipF");
    aboutF_ = std::make_unique<TAboutF>();
    ordre_ << QStringLiteral("TAboutF");
    frimoF_ = std::make_unique<TFrimoF>();
    // The thanks window goes through Executer like every modal window, so it obeys montrerModal in
    // tests.
    aboutF_->OuvrirRemerciements = [this] { Executer(*frimoF_); };
    ordre_ << QStringLiteral("TFrimoF");
    dynamoF_ = std::make_unique<TDynamoF>(c_.banc.Dynamo, c_.banc.Etat, c_.banc.Connexion, c_.banc.Droits,
                                          *barF_, Instrument());
    ordre_ << QStringLiteral("TDynamoF");
    plaqueF_ = std::make_unique<TPlaqueF>(c_.banc.Plaquette, c_.banc.Etat, c_.banc.Connexion, c_.banc.Droits,
                                          c_.CouleurFondListe, Instrument());
    ordre_ << QStringLiteral("TPlaqueF");
    // The colour callback given to the options window dereferences couleurF_, which only exists
    // after the next few lines. Choosing a colour before then would reach a null window.
    CreerOptions();
    // This creates pilotage_, which must exist before piloteF_ and uniformeF_ below, since both
    // take *pilotage_.
    CreerEnonceEtEditeur();
    couleurF_ = std::make_unique<TCouleurF>([this](const QString& sujet) { aide_->OuvrirAide(sujet); });
    ordre_ << QStringLiteral("TCouleurF");
    peAvertF_ = std::make_unique<TPEAvertF>(c_.prefs);
    ordre_ << QStringLiteral("TPEAvertF");
    multiF_ = std::make_unique<TMultiF>(c_.banc.Etat, c_.banc.Connexion, c_.ModeContinu, c_.banc.Droits,
                                        Instrument(), [this] { mainF_->MajOutils(); });
    ordre_ << QStringLiteral("TMultiF");
    CreerEditeurSeances();
    piloteF_ = std::make_unique<TPiloteF>(*pilotage_);
    // The link is two-way: the dialog needs pilotage_ at construction, and pilotage_ gets its
    // opening callback only once the dialog exists.
    pilotage_->ouvrirDialogue = [this] { piloteF_->Montrer(); };
    ordre_ << QStringLiteral("TPiloteF");
    // The two sound callbacks read c_.prefs each time they play, so a sound changed in the options
    // applies without rebuilding the window.
    compactF_ = std::make_unique<TCompactF>(
        c_.RepLogiciel, ServicesCompact{messages_, [this] { sons_->JoueSon(c_.prefs.IOSon); },
                                        [this] { sons_->JoueSon(c_.prefs.ConfirmeSon); }});
    ordre_ << QStringLiteral("TCompactF");
    CreerChrono();
    uniformeF_ = std::make_unique<TUniformeF>(*pilotage_);
    ordre_ << QStringLiteral("TUniformeF");
    CreerRecherche();
    printerF_ =
        std::make_unique<TPrinterF>(c_.prefs, ServicesImpression{impression_, fichiers_, messages_, aide_});
    ordre_ << QStringLiteral("TPrinterF");
    // The boolean tells generator A (true) from generator B (false); the power supplies below use
    // the same convention.
    gbfA_ = std::make_unique<TGBF>(c_.banc.GbfA, c_.banc.Etat, c_.banc.Droits, true, *barF_, Instrument());
    ordre_ << QStringLiteral("TGBF A");
    gbfB_ = std::make_unique<TGBF>(c_.banc.GbfB, c_.banc.Etat, c_.banc.Droits, false, *barF_, Instrument());
    ordre_ << QStringLiteral("TGBF B");
    alimA_ =
        std::make_unique<TAlimF>(c_.banc.AlimA, c_.banc.Etat, c_.banc.Droits, true, *barF_, Instrument());
    ordre_ << QStringLiteral("TAlimF A");
    alimB_ =
        std::make_unique<TAlimF>(c_.banc.AlimB, c_.banc.Etat, c_.banc.Droits, false, *barF_, Instrument());
    ordre_ << QStringLiteral("TAlimF B");

    // Synchronisation needs both generators and the phase window, so it waits until all of them
    // exist.
    gbfB_->LierSynchro(gbfA_.get(), phaseF_.get());
    phaseF_->LierGBFB(gbfB_.get());
    // The main window's table of bench windows and the course system's list of piloted windows are
    // filled only now, when every window exists. The main window is shown last, with all its links
    // in place.
    LierFenetresPrincipal();
    PiloterFenetres();
    mainF_->show();
    return true;
}

// Each call builds a fresh bundle. All three callbacks look up scopeF_, aide_ and the closing
// flags of c_ when they run, so they follow later changes to those flags.
ServicesInstrument Application::Instrument() {
    ServicesInstrument instrument;
    instrument.rafraichir = [this] { scopeF_->Rafraichir(); };
    instrument.ouvrirAide = [this](const QString& sujet) { aide_->OuvrirAide(sujet); };
    instrument.fermetureAutorisee = [this] { return c_.FermetureInstrumentAutorisee(); };
    return instrument;
}

// The main window receives every menu action as a callback. Most of them target windows created
// after it, so none may run before Demarrer has finished creating windows.
void Application::CreerMainF() {
    ServicesPrincipal principal;
    principal.messages = messages_;
    principal.aide = aide_;
    principal.lireReglages = [this] {
        const std::unique_ptr<QSettings> reglages = options_.ouvrirReglages();
        // A null store skips reading; banc and prefs keep their start-up values.
        if (reglages) LitReglages(*reglages, c_.banc, c_.prefs);
    };
    principal.aPropos = [this] { Executer(*aboutF_); };
    principal.avisPleinEcran = [this] { Executer(*peAvertF_); };
    principal.astuce = [this] { Executer(*tipF_); };
    // The pointer test is needed because the main window exists before the splash window.
    principal.splashVisible = [this] { return splashF_ && splashF_->isVisible(); };
    principal.imprimer = [this] { Executer(*printerF_); };
    principal.enregistrerEcran = [this] {
        // The scope's screen bitmap is saved through the file chooser and message services, with
        // the main window as the dialogs' parent.
        EnregistrerEcranImage(scopeF_->Ecrans().BitmapEcran(), *fichiers_, *messages_, mainF_.get());
    };
    principal.ouvrirOptions = [this](int page) { optionF_->Ouvrir(page); };
    principal.ouvrirPilote = [this] { piloteF_->Montrer(); };
    principal.leverRestrictions = [this] { pilotage_->LeverRestrictions(); };
    principal.ouvrirEditeurSeances = [this] { seanceF_->Ouvrir(); };
    principal.rechercher = [this] { searchF_->Ouvrir(); };
    principal.compacter = [this] { compactF_->CompacterSeances(); };
    principal.decompacter = [this] { compactF_->DecompacterSeances(); };
    mainF_ = std::make_unique<TMainF>(c_, principal);
    ordre_ << QStringLiteral("TMainF");
}

void Application::CreerSplash() {
    splashF_ = std::make_unique<TSplashF>(TitrePrincipal());
    ordre_ << QStringLiteral("TSplashF");
    if (c_.prefs.SplashFlag) {
        splashF_->show();
        // repaint paints at once instead of waiting for the event loop, so the splash appears
        // while the remaining windows are still being built.
        splashF_->repaint();
    }
}

void Application::CreerScope() {
    ServicesScope scope;
    scope.horloge = options_.horloge;
    scope.ouvrirAide = [this](const QString& sujet) { aide_->OuvrirAide(sujet); };
    scope.fermerAide = [this] { aide_->FermerAide(); };
    // Any non-zero EtatVoltmetre counts as a connected voltmeter.
    scope.voltmetreBranche = [this] { return c_.banc.Connexion.EtatVoltmetre != 0; };
    scope.majVoltmetre = [this] {
        // The scope is created before the multimeter, so this callback checks that multiF_ exists
        // before asking it for a measurement. It measures only while the window is visible.
        if (multiF_ && multiF_->isVisible()) multiF_->Mesure();
    };
    // The scope asks for the settings to be written through SauverReglages, which silently skips
    // when no store opens.
    scope.sauverReglages = [this] { SauverReglages(); };
    // Unlike the other instruments, which also accept FermeInstrumentFlag, the scope may close
    // only once QuitteFlag is set.
    scope.fermetureAutorisee = [this] { return c_.QuitteFlag; };
    scopeF_ = std::make_unique<TScopeF>(c_.banc.Etat, scope);
    ordre_ << QStringLiteral("TScopeF");

    barF_ = std::make_unique<TBarF>();
    barF_->OuvrirAide = [this](const QString& sujet) { aide_->OuvrirAide(sujet); };
    // The bar is linked to the scope right after both exist, before any instrument is given
    // *barF_.
    scopeF_->LierReglage(*barF_);
    ordre_ << QStringLiteral("TBarF");
}

void Application::CreerOptions() {
    ServicesOptions options;
    options.messages = messages_;
    options.sons = sons_;
    options.ouvrirAide = [this](const QString& sujet) { aide_->OuvrirAide(sujet); };
    // couleurF_ is created later in Demarrer, so this callback works only after that point.
    options.choixCouleur = [this](Couleur c) { return couleurF_->ChoixCouleur(c); };
    options.appliqueOptions = [this] { mainF_->AppliqueOptions(); };
    options.fondListe = c_.CouleurFondListe;
    optionF_ = std::make_unique<TOptionF>(c_.banc.Etat, c_.prefs, options);
    ordre_ << QStringLiteral("TOptionF");
}

void Application::CreerEnonceEtEditeur() {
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
    // The course system gets the shared state and callbacks into the main window and the scope.
    // The statement window and the editor are registered with it as soon as each one is created.
    pilotage_ = std::make_unique<Pilotage>(
        EtatCours{c_.banc, c_.seance, c_.ModeCourant, c_.prefs, c_.RepLogiciel, c_.CouleurFondListe}, s);

    exoF_ = std::make_unique<TExoF>(c_.ModeCourant, c_.CouleurFondListe);
    pilotage_->LierEnonce(exoF_.get());
    ordre_ << QStringLiteral("TExoF");
    buildF_ = std::make_unique<TBuildF>(*pilotage_, options_.dialoguesExercice);
    pilotage_->LierEditeur(buildF_.get());
    ordre_ << QStringLiteral("TBuildF");
}

void Application::CreerEditeurSeances() {
    // Preview and uniformisation are the piloted mode's operations.
    ServicesSeance seance;
    seance.messages = messages_;
    seance.sonFichier = [this] { sons_->JoueSon(c_.prefs.IOSon); };
    seance.sonQuestion = [this] { sons_->JoueSon(c_.prefs.ConfirmeSon); };
    seance.ouvrirAide = [this](const QString& sujet) { aide_->OuvrirAide(sujet); };
    // Preview and exercise application are routed to pilotage_. The last callback of this group
    // reaches uniformeF_, which is created only after the session editor.
    seance.preparerApercu = [this] { pilotage_->PreparerEnonce(); };
    seance.appliquerExercice = [this](const QString& chemin) { pilotage_->AppliquerExercice(chemin); };
    seance.leverRestrictions = [this] { pilotage_->LeverRestrictions(); };
    seance.fermerEnonce = [this] { exoF_->close(); };
    seance.uniformiser = [this](const QString& modele) { uniformeF_->Uniformiser(modele); };
    seance.dialogues = options_.dialoguesSeance;
    seanceF_ =
        std::make_unique<TSeanceF>(c_.seance, c_.RepLogiciel, c_.ModeCourant, c_.prefs.VeriFileFlag, seance);
    ordre_ << QStringLiteral("TSeanceF");
}

void Application::CreerChrono() {
    ServicesChrono chrono;
    chrono.horloge = options_.horloge;
    chrono.jouerSon = [this](int son) { sons_->JoueSon(son); };
    chrono.sonAlarme = [this] { return static_cast<int>(c_.prefs.AlarmeSon); };
    chrono.intervalle = [this] { return c_.prefs.IntervalleAlarme; };
    // The alarm interval, in tenths, is written straight back into prefs, so the value that is
    // saved follows the chronometer's setting.
    chrono.intervalleChange = [this](std::int32_t dixiemes) { c_.prefs.IntervalleAlarme = dixiemes; };
    // Closing the chronometer refreshes the main window's tools, as the multimeter's callback
    // does.
    chrono.fermee = [this] { mainF_->MajOutils(); };
    chronoF_ = std::make_unique<TChronoF>(c_.banc.Connexion.ChronoFlag, c_.banc.Droits, Instrument(), chrono);
    ordre_ << QStringLiteral("TChronoF");
}

void Application::CreerRecherche() {
    ServicesRecherche recherche;
    recherche.messages = messages_;
    recherche.sonFichier = [this] { sons_->JoueSon(c_.prefs.IOSon); };
    recherche.ouvrirAide = [this](const QString& sujet) { aide_->OuvrirAide(sujet); };
    recherche.preparerApercu = [this] { pilotage_->PreparerEnonce(); };
    recherche.appliquerExercice = [this](const QString& chemin) { pilotage_->AppliquerExercice(chemin); };
    recherche.leverRestrictions = [this] { pilotage_->LeverRestrictions(); };
    recherche.fermerEnonce = [this] { exoF_->close(); };
    recherche.modifier = [this](const QString& chemin) { buildF_->Modifier(chemin); };
    // A search stops the scope's timer. It is restarted only when the bench is on (OnFlag), so a
    // search never starts a scope that was switched off.
    recherche.arreterTimer = [this] { scopeF_->Timer()->stop(); };
    recherche.relancerTimer = [this] {
        if (c_.banc.Etat.OnFlag) scopeF_->Timer()->start();
    };
    searchF_ = std::make_unique<TSearchF>(c_.RepLogiciel, c_.ModeCourant, recherche);
    ordre_ << QStringLiteral("TSearchF");
}

// Only the windows the main window drives directly are listed; after that, the exercise-editor
// menu entry gets data true and its button is enabled.
void Application::LierFenetresPrincipal() {
    FenetresBanc& f = mainF_->fenetres;
    f.scope = scopeF_.get();
    f.gbfA = gbfA_.get();
    f.gbfB = gbfB_.get();
    f.alimA = alimA_.get();
    f.alimB = alimB_.get();
    f.piles = pileF_.get();
    f.dynamo = dynamoF_.get();
    f.plaque = plaqueF_.get();
    f.multi = multiF_.get();
    f.chrono = chronoF_.get();
    f.exo = exoF_.get();
    f.build = buildF_.get();
    f.seance = seanceF_.get();
    mainF_->BuildMenu->setData(true);
    mainF_->BuildBout->setEnabled(true);
}

// When exec() is used, its result is discarded; callers look at the dialog's own state if they
// need an answer. In tests, montrerModal returns without waiting.
void Application::Executer(QDialog& fenetre) {
    if (options_.montrerModal)
        options_.montrerModal(fenetre);
    else
        fenetre.exec();
}

void Application::PiloterFenetres() {
    // Every bench window that the restriction flags reach, with its help button; a new window joins by
    // one line here.
    pilotage_->AjouterFenetre(Pilotee(scopeF_.get(), c_.banc.Droits, scopeF_->AideBout));
    pilotage_->AjouterFenetre(Pilotee(gbfA_.get(), gbfA_->AideBout));
    pilotage_->AjouterFenetre(Pilotee(gbfB_.get(), gbfB_->AideBout));
    pilotage_->AjouterFenetre(Pilotee(alimA_.get(), alimA_->AideBout));
    pilotage_->AjouterFenetre(Pilotee(alimB_.get(), alimB_->AideBout));
    pilotage_->AjouterFenetre(Pilotee(pileF_.get(), pileF_->AideBout));
    pilotage_->AjouterFenetre(Pilotee(dynamoF_.get(), dynamoF_->AideBout));
    pilotage_->AjouterFenetre(Pilotee(plaqueF_.get(), plaqueF_->AideBout));
    // The multimeter and the chronometer pass AideVerrouillee::Desactivee, where the other windows
    // keep Pilotee's default.
    pilotage_->AjouterFenetre(Pilotee(multiF_.get(), multiF_->AideBout, AideVerrouillee::Desactivee));
    pilotage_->AjouterFenetre(Pilotee(chronoF_.get(), chronoF_->AideBout, AideVerrouillee::Desactivee));
}

// This is the scope's sauverReglages callback. With no store it does nothing and shows nothing; a
// failed save shows the Resultat's message as an error box with an OK button.
void Application::SauverReglages() {
    const std::unique_ptr<QSettings> reglages = options_.ouvrirReglages();
    if (!reglages) return;
    const Resultat r = SauveReglages(*reglages, c_.banc, c_.prefs);
    if (!r) messages_->Afficher(GenreMessage::Erreur, r.message, ChoixBoutons::OK);
}

} // namespace ulka
