#pragma once
// One refresh of the oscilloscope screen without any window: the engine step, then the drawing that
// goes with the display mode.

#include "EtatBanc.h"

namespace ulka {

class EcranOscillo;

// Draws the picture of the last engine step; the XY and slow drawings are skipped once when
// SauterTraceFlag is set (the picture keeps its previous content), clearing the flag.
void DessinerRafraichissement(EtatBanc& e, EcranOscillo& ecran);

// Engine step at clock time `maintenant`, then the drawing.
void CalculerEtDessiner(EtatBanc& e, EcranOscillo& ecran, double maintenant);

} // namespace ulka
