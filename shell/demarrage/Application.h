#pragma once
// Start-up and shutdown: the shared state, the single-instance test, every window created once in a
// fixed order, and their destruction in the reverse order (the oscilloscope's writes the settings).

#include "Contexte.h"

#include "course/editeur/DialoguesFichier.h"

#include <QSettings>
#include <QStringList>

#include <functional>
#include <memory>

namespace ulka {

class Horloge;
class InstanceUnique;
class ServiceAide;
class ServiceMessages;
class ServiceSon;
class Pilotage;
class TBarF;
class TBuildF;
class TExoF;
class TGBF;
class TMainF;
class TPhaseF;
class TPiloteF;
class TScopeF;
class TUniformeF;

struct OptionsDemarrage {
    // The settings store; the user's own when empty. Tests give a temporary file.
    std::function<std::unique_ptr<QSettings>()> ouvrirReglages;
    QString dossierVerrou; // where the single-instance lock lives; the runtime folder when empty
    ServiceMessages* messages = nullptr; // the real message boxes when null
    ServiceAide* aide = nullptr;         // the help window when null
    ServiceSon* sons = nullptr;          // the sound player when null
    const Horloge* horloge = nullptr;    // the time of day when null
    QString repLogiciel;                 // the course folder; chosen at start-up when empty
    DialoguesFichier
        dialoguesExercice; // the exercise editor's open and save dialogs; the desktop's when empty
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
    TGBF* GbfA() const { return gbfA_.get(); }
    TGBF* GbfB() const { return gbfB_.get(); }
    Pilotage& Cours() const { return *pilotage_; }
    TExoF* ExoF() const { return exoF_.get(); }
    TBuildF* BuildF() const { return buildF_.get(); }
    TPiloteF* PiloteF() const { return piloteF_.get(); }
    TUniformeF* UniformeF() const { return uniformeF_.get(); }
    // Class names of the windows in the order they were created.
    const QStringList& OrdreCreation() const { return ordre_; }

  private:
    void SauverReglages();
    void CreerCours();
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
    std::unique_ptr<InstanceUnique> instance_;
    QStringList ordre_;
    // Windows, declared in creation order so that they are destroyed in the reverse order.
    std::unique_ptr<TMainF> mainF_;
    std::unique_ptr<TScopeF> scopeF_;
    std::unique_ptr<TBarF> barF_;
    std::unique_ptr<TPhaseF> phaseF_;
    std::unique_ptr<Pilotage> pilotage_; // the course windows' operations; outlives them
    std::unique_ptr<TExoF> exoF_;
    std::unique_ptr<TBuildF> buildF_;
    std::unique_ptr<TPiloteF> piloteF_;
    std::unique_ptr<TUniformeF> uniformeF_;
    std::unique_ptr<TGBF> gbfA_, gbfB_;
};

} // namespace ulka
