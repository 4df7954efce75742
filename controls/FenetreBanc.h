#pragma once
// What every window of the bench shares, set once when the window is built, and how a window that
// opens at the cursor stays on the screen.

class QPoint;
class QWidget;

namespace ulka {

// Hints show over the window even while another window of the bench is the active one (a pupil hovers
// the scope's knobs while a generator has the focus).
void PreparerFenetreBanc(QWidget& fenetre);

// Moves the window to `coin`, or as near to it as keeps the whole window on the screen that holds
// `coin` (its part left free by the task bars).
void PlacerSurEcran(QWidget& fenetre, QPoint coin);

} // namespace ulka
