#pragma once
// Values derived from the oscilloscope settings. The front panel's apply operations call these;
// each one clamps the index it reads into its table first, so a stray stored value never reads
// outside a table.

#include "EtatBanc.h"

namespace ulka {

void CalculerBDT(EtatBanc& e);   // SecParDiv, PasTemps, BalayageLentFlag (+ RelancerBalayageFlag)
void CalculerSensA(EtatBanc& e); // MicroVoltsDivA, MicroVoltsPixelA
void CalculerSensB(EtatBanc& e);
void CalculerSpot(EtatBanc& e); // EpaisseurTrait from IndexFocus (IndexIntensity clamped to 1..10)
void CalculerTousDerives(EtatBanc& e);

// Sets the screen area to w x h pixels (DemiW, DemiH too) and grows the sample buffers when the width
// needs more than they hold, so no sweep ever writes past them. Call outside the refresh path.
void FixerDimensionEcran(EtatBanc& e, int w, int h);
// Screen area of DimensionIndex (clamped to 0..3).
void AppliquerDimensionIndex(EtatBanc& e);

struct TailleEcran {
    int w = 0, h = 0;
    bool operator==(const TailleEcran&) const = default;
};
// Full-screen area on a monitor of sw x sh pixels: ten by eight square divisions of whole pixels.
TailleEcran TaillePleinEcran(int sw, int sh);

} // namespace ulka
