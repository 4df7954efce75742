#pragma once
// Window layouts of the starter course, laid out for an 800 x 600 desktop, and the check that the
// windows an exercise shows neither hide the oscilloscope nor each other nor leave the desktop.

#include "instruments/models/Banc.h"

#include <QRect>
#include <QString>

#include <vector>

namespace ulka {

inline constexpr int BureauL = 800, BureauH = 600;
// Under the main window's strip (caption, menus and tool bar).
inline constexpr int HautBureauLibre = 78;
// What a window manager adds around a client area: borders and a caption.
inline constexpr int CadreL = 4, CadreH = 28, CadreHaut = 26;

enum class Disposition { Banc, Redressement };

// Sets the 24 stored coordinates of a layout by name ("banc", "redressement"); false when unknown.
bool AppliquerDisposition(const QString& nom, PositionsFenetres& p);

struct FenetreMontree {
    QString nom; // French, for messages
    QRect cadre; // outer rectangle on the desktop
    bool enonce; // the statement window
};

// The windows an exercise shows (oscilloscope, statement, connected accessories, voltmeter,
// stopwatch) with their outer rectangles at the oscilloscope's smallest screen size.
std::vector<FenetreMontree> FenetresMontrees(const Banc& banc);

// False, with a French message, when a shown window leaves the desktop or covers another one.
bool VerifierDisposition(const Banc& banc, QString& erreur);

} // namespace ulka
