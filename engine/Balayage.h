#pragma once
// Trigger search and sampling: fills the sample buffers of the bench record for the normal sweep, the
// slow sweep (a spot travelling across the screen in real time) and the XY figure.

#include "EtatBanc.h"

namespace ulka {

// Searches 1.2 periods of the trigger channel from t0 (always TempsCourant); returns the first sample
// time past the crossing, or TempsCourant when there is none. Sets DeclencheFlag.
double ChercherDeclenchement(EtatBanc& e, double t0);

void CalculerBalayage(EtatBanc& e);     // EcranW samples per displayed channel
void CalculerBalayageLent(EtatBanc& e); // 100 samples per displayed channel and 100 x positions
void CalculerXY(EtatBanc& e);           // 40 or 100 samples of both channels

// The engine step of one refresh at clock time `maintenant`.
void EtapeMoteur(EtatBanc& e, double maintenant);

// Makes the next slow-sweep step see an elapsed time larger than any sweep (power-on).
void RelancerHorloge(EtatBanc& e);

} // namespace ulka
