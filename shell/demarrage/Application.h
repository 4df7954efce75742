#pragma once
// Start-up and shutdown: the shared state, the single-instance test, every window created once in a
// fixed order, and their destruction in the reverse order (the oscilloscope's writes the settings).

#include "Contexte.h"

#include "course/editeur/DialoguesFichier.h"
#include "course/seances/DialoguesSeance.h"
#include "instruments/ServicesInstrument.h"

#include <QSettings>
#include <QStringList>
#include <QTranslator>

#include <functional>
#include <memory>

class QDialog;

namespace ulka {

class ChoixFichier;
class Horloge;
class InstanceUnique;
class ServiceAide;
class ServiceImpression;
class ServiceMessages;
class ServiceSon;
class TAboutF;
class TBarF;
class TChronoF;
class TCouleurF;
class TFrimoF;
class TPEAvertF;
class TPrinterF;
class TSplashF;
class TTipF;
class TAlimF;
class TDynamoF;
class TCompactF;
class TSearchF;
class TSeanceF;
class Pilotage;
class TBuildF;
class TExoF;
class TGBF;
class TMainF;
class TMultiF;
class TOptionF;
class TPhaseF;
class TPileF;
class TPlaqueF;
class TPiloteF;
class TScopeF;
class TUniformeF;

struct OptionsDemarrage {
    // The settings store; the user's own when empty. Tests give a temporary file.
    std::function<std::unique_ptr<QSettings>()> ouvrirReglages;
    QString dossierVerrou; // where the single-instance lock lives; the runtime folder when empty
    ServiceMessages* messages = nullptr;     // the real message boxes when null
    ServiceAide* aide = nullptr;             // the help window when null
    ServiceSon* sons = nullptr;              // the sound player when null
    const Horloge* horloge = nullptr;        // the time of day when null
    ServiceImpression* impression = nullptr; // the default printer when null
    ChoixFichier* fichiers = nullptr;        // the standard save dialog when null
    // Shows a modal window; exec() when empty. Tests show it without waiting.
    std::function<void(QDialog&)> montrerModal;
    DialoguesSeance dialoguesSeance;    // the session editor's file dialogs; the standard ones when empty
    QString repLogiciel;                // the course folder; chosen at start-up when empty
    DialoguesFichier dialoguesExercice; // the exercise editor's dialogs; the desktop's when empty
};

class Application {
  public:
    explicit Application(OptionsDemarrage options = {});
    ~Application();

    // False when another Ulka runs: the warning has been shown and no window exists.
    bool Demarrer();

    Contexte& Ctx() { return c_; }
    ServiceMessages& Messages() { return *messages_; }
    TMainF* MainF() const { return mainF_.get(); }
    TScopeF* ScopeF() const { return scopeF_.get(); }
    TBarF* BarF() const { return barF_.get(); }
    TPhaseF* PhaseF() const { return phaseF_.get(); }
    TOptionF* OptionF() const { return optionF_.get(); }
    TCouleurF* CouleurF() const { return couleurF_.get(); }
    TMultiF* MultiF() const { return multiF_.get(); }
    TChronoF* ChronoF() const { return chronoF_.get(); }
    TGBF* GbfA() const { return gbfA_.get(); }
    TGBF* GbfB() const { return gbfB_.get(); }
    TSplashF* SplashF() const { return splashF_.get(); }
    TTipF* TipF() const { return tipF_.get(); }
    TAboutF* AboutF() const { return aboutF_.get(); }
    TFrimoF* FrimoF() const { return frimoF_.get(); }
    TPEAvertF* PEAvertF() const { return peAvertF_.get(); }
    TPrinterF* PrinterF() const { return printerF_.get(); }
    TPileF* PileF() const { return pileF_.get(); }
    TDynamoF* DynamoF() const { return dynamoF_.get(); }
    TPlaqueF* PlaqueF() const { return plaqueF_.get(); }
    TAlimF* AlimA() const { return alimA_.get(); }
    TAlimF* AlimB() const { return alimB_.get(); }
    TSeanceF* SeanceF() const { return seanceF_.get(); }
    TCompactF* CompactF() const { return compactF_.get(); }
    TSearchF* SearchF() const { return searchF_.get(); }
    Pilotage& Cours() const { return *pilotage_; }
    TExoF* ExoF() const { return exoF_.get(); }
    TBuildF* BuildF() const { return buildF_.get(); }
    TPiloteF* PiloteF() const { return piloteF_.get(); }
    TUniformeF* UniformeF() const { return uniformeF_.get(); }
    // Class names of the windows in the order they were created.
    const QStringList& OrdreCreation() const { return ordre_; }

  private:
    void SauverReglages();
    void Executer(QDialog& fenetre);
    ServicesInstrument Instrument();
    void CreerMainF();
    void CreerSplash();
    void CreerScope();
    void CreerOptions();
    void CreerEnonceEtEditeur();
    void CreerEditeurSeances();
    void CreerChrono();
    void CreerRecherche();
    void LierFenetresPrincipal();
    void PiloterFenetres();

    OptionsDemarrage options_;
    Contexte c_;
    // Services made here when none is given; the sounds first, the message boxes beep with them.
    std::unique_ptr<ServiceSon> sonsPropres_;
    std::unique_ptr<ServiceMessages> messagesPropres_;
    std::unique_ptr<ServiceAide> aidePropre_;
    ServiceMessages* messages_;
    ServiceAide* aide_;
    ServiceSon* sons_;
    std::unique_ptr<ServiceImpression> impressionPropre_;
    std::unique_ptr<ChoixFichier> fichiersPropres_;
    ServiceImpression* impression_;
    ChoixFichier* fichiers_;
    std::unique_ptr<InstanceUnique> instance_;
    QTranslator traductionQt_; // Qt's own texts (standard dialogs) in French
    QStringList ordre_;
    // Windows, declared in creation order so that they are destroyed in the reverse order; the course
    // system's operations outlive the windows that call them.
    std::unique_ptr<TMainF> mainF_;
    std::unique_ptr<TSplashF> splashF_;
    std::unique_ptr<TScopeF> scopeF_;
    std::unique_ptr<TBarF> barF_;
    std::unique_ptr<TPhaseF> phaseF_;
    std::unique_ptr<TPileF> pileF_;
    std::unique_ptr<TTipF> tipF_;
    std::unique_ptr<TAboutF> aboutF_;
    std::unique_ptr<TFrimoF> frimoF_;
    std::unique_ptr<TDynamoF> dynamoF_;
    std::unique_ptr<TPlaqueF> plaqueF_;
    std::unique_ptr<TOptionF> optionF_;
    std::unique_ptr<Pilotage> pilotage_;
    std::unique_ptr<TExoF> exoF_;
    std::unique_ptr<TBuildF> buildF_;
    std::unique_ptr<TCouleurF> couleurF_;
    std::unique_ptr<TPEAvertF> peAvertF_;
    std::unique_ptr<TMultiF> multiF_;
    std::unique_ptr<TSeanceF> seanceF_;
    std::unique_ptr<TPiloteF> piloteF_;
    std::unique_ptr<TCompactF> compactF_;
    std::unique_ptr<TChronoF> chronoF_;
    std::unique_ptr<TUniformeF> uniformeF_;
    std::unique_ptr<TSearchF> searchF_;
    std::unique_ptr<TPrinterF> printerF_;
    std::unique_ptr<TGBF> gbfA_, gbfB_;
    std::unique_ptr<TAlimF> alimA_, alimB_;
};

} // namespace ulka
