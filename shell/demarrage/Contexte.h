#pragma once
// The program's shared state, created once at start-up and handed to every window: the bench with every
// instrument setting, the stored preferences, the current session and the run-time globals.

#include "course/files/Seance.h"
#include "instruments/models/Banc.h"
#include "instruments/models/ModeCourant.h"
#include "shell/reglages/Preferences.h"

#include "engine/EtatBanc.h"

#include <QString>

#include <cstdint>

namespace ulka {

struct Contexte {
    Banc banc;
    Preferences prefs;
    Seance seance;

    std::uint8_t ModeCourant = ModeLibre;
    bool FermeInstrumentFlag = false; // the main window is closing an accessory window itself
    bool QuitteFlag = false;          // the main window has closed: the program ends
    bool PremiereActivationFlag = true;
    bool ModeContinu = true; // the voltmeter measures DC

    QString RepLogiciel; // the course folder, without a trailing separator (ChoisirRepLogiciel)
    int NbCouleurs = 16777216;
    Couleur CouleurFondListe = 0xEBFFFF;

    // Accessory windows close only when the main window closes them, or at the end.
    bool FermetureInstrumentAutorisee() const { return FermeInstrumentFlag || QuitteFlag; }
};

// Start-up values of the globals, set before any window exists.
void InitGlobales(Contexte& c);

// The course folder (sessions and exercises): the program's folder when it can be written to (a
// portable or classroom-share install), else "Ulka" in the user's documents folder, created here.
QString ChoisirRepLogiciel(const QString& dossierProgramme, const QString& dossierDocuments);

} // namespace ulka
