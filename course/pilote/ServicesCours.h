#pragma once
// What the course windows need from the rest of the program, handed in at start-up so that a test
// builds them without the main window. Empty functions do nothing.

#include "instruments/models/Restrictions.h"

#include <QString>

#include <functional>

namespace ulka {

class ServiceAide;
class ServiceMessages;
class ServiceSon;

struct ServicesCours {
    ServiceMessages* messages = nullptr;
    ServiceSon* sons = nullptr;
    ServiceAide* aide = nullptr;

    // The main window.
    std::function<void()> afficheMode;         // caption, menus and buttons for the mode
    std::function<void()> memoriseDisposition; // window places and lists into the bench
    std::function<void()> restaureDisposition; // the bench's places and connections applied
    std::function<void(const Restrictions&)> restrictionsPrincipal; // its own permission groups
    std::function<void()> suivreOutils; // stopwatch and voltmeter shown as ChronoFlag and EtatVoltmetre say

    // The oscilloscope.
    std::function<void()> afficherReglages; // every control set from the bench
    std::function<void()> rafraichir;       // one new trace

    // The free mode's password; MotDePasseAccepte against the preferences when empty.
    std::function<bool(const QString& saisie)> motDePasseAccepte;
};

} // namespace ulka
