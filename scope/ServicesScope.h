#pragma once
// What the oscilloscope window needs from the rest of the program, handed in at creation so that a
// test can build the window alone. Empty functions do nothing.

#include <QString>

#include <functional>

namespace ulka {

class Horloge;

struct ServicesScope {
    const Horloge* horloge = nullptr;               // simulation clock; the time of day when null
    std::function<void(const QString&)> ouvrirAide; // help topic by name
    std::function<void()> fermerAide;               // close the help viewer if open
    std::function<bool()> voltmetreBranche;         // the voltmeter measures a channel
    std::function<void()> majVoltmetre;             // update the voltmeter's display if shown
    std::function<void()> sauverReglages;           // write every setting (at the window's end)
    std::function<bool()> fermetureAutorisee;       // the program is ending: the window may close
};

} // namespace ulka
