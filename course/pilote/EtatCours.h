#pragma once
// The part of the program's shared state that the course windows read and write: the bench, the
// current session, the mode of use, the stored preferences and the course folder. Built over the
// start-up context so that a test can hand in its own.

#include "course/files/Seance.h"
#include "instruments/models/Banc.h"
#include "instruments/models/ModeCourant.h"
#include "shell/reglages/Preferences.h"

#include <QString>

#include <cstdint>

namespace ulka {

struct EtatCours {
    Banc& banc;
    Seance& seance;
    std::uint8_t& ModeCourant;
    Preferences& prefs;
    const QString& RepLogiciel;
    const Couleur& CouleurFondListe; // lists and statement boxes, 0x00BBGGRR
};

} // namespace ulka
