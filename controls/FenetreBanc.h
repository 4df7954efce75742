#pragma once
// What every window of the bench shares, set once when the window is built.

class QWidget;

namespace ulka {

// Hints show over the window even while another window of the bench is the active one (a pupil hovers
// the scope's knobs while a generator has the focus).
void PreparerFenetreBanc(QWidget& fenetre);

} // namespace ulka
