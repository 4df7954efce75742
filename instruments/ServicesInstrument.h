#pragma once
// What an instrument window needs from the rest of the program, handed in at creation so that a test
// builds the window alone. Empty functions do nothing.

#include <QPoint>
#include <QString>

#include <functional>

namespace ulka {

struct ServicesInstrument {
    std::function<void()> rafraichir;               // the oscilloscope's refresh
    std::function<void(const QString&)> ouvrirAide; // help topic by name
    std::function<bool()> fermetureAutorisee;       // the main window is closing this window (or the program)
};

} // namespace ulka
