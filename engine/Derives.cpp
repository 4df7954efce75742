/*
 * Derives working values from stored settings: each step clamps its index, writes it back, then
 * reads its table. MicroVoltsPixelA/B divide by DemiH, so a screen resize leaves them stale until
 * CalculerSensA/B run again.
 */
#include "Derives.h"

#include "Tables.h"

#include <algorithm>
#include <cstdlib>

namespace ulka {

namespace {
std::int32_t Borne(std::int32_t v, std::int32_t lo, std::int32_t hi) {
    return std::clamp(v, lo, hi);
}
} // namespace

void CalculerBDT(EtatBanc& e) {
    e.BDTIndex = Borne(e.BDTIndex, 0, NbBasesTemps - 1);
    e.BdtVarPC = Borne(e.BdtVarPC, 40, 100);
    // Example: 0,02 s/div at 50 % gives 0.01 s/div; EcranW 250 then makes PasTemps 0.1/250 =
    // 0.0004 s per pixel.
    e.SecParDiv = e.BdtVarPC * TableBasesTemps[static_cast<std::size_t>(e.BDTIndex)].secParDiv * 0.01;
    e.PasTemps = e.SecParDiv * 10 / e.EcranW;
    // A ten-division sweep lasting 0.1 s or more is slow; RelancerBalayageFlag is set here but
    // never cleared here.
    e.BalayageLentFlag = 10 * e.SecParDiv >= 0.1;
    if (e.BalayageLentFlag) e.RelancerBalayageFlag = true;
}

void CalculerSensA(EtatBanc& e) {
    e.SensAIndex = Borne(e.SensAIndex, 0, NbSensibilites - 1);
    e.MicroVoltsDivA = TableSensibilites[static_cast<std::size_t>(e.SensAIndex)].microVoltsDiv;
    // Four divisions span half the height: 2 V/div over DemiH 100 gives 8e6/100 = 80000 µV per
    // pixel.
    e.MicroVoltsPixelA = 4.0 * e.MicroVoltsDivA / e.DemiH;
}

void CalculerSensB(EtatBanc& e) {
    e.SensBIndex = Borne(e.SensBIndex, 0, NbSensibilites - 1);
    e.MicroVoltsDivB = TableSensibilites[static_cast<std::size_t>(e.SensBIndex)].microVoltsDiv;
    e.MicroVoltsPixelB = 4.0 * e.MicroVoltsDivB / e.DemiH;
}

void CalculerSpot(EtatBanc& e) {
    e.IndexIntensity = Borne(e.IndexIntensity, 1, NbIntensites);
    e.IndexFocus = Borne(e.IndexFocus, -4, 4);
    e.EpaisseurTrait = std::abs(e.IndexFocus) + 1;
}

void CalculerTousDerives(EtatBanc& e) {
    CalculerBDT(e);
    CalculerSensA(e);
    CalculerSensB(e);
    CalculerSpot(e);
}

void FixerDimensionEcran(EtatBanc& e, int w, int h) {
    // The smallest screen keeps every division at least one pixel wide.
    e.EcranW = std::max(w, 10);
    e.EcranH = std::max(h, 8);
    e.DemiW = e.EcranW / 2;
    e.DemiH = e.EcranH / 2;
    const auto besoin = static_cast<std::size_t>(std::max(e.EcranW, NbEchantillonsMin));
    for (auto* tampon : {&e.EchantillonsA, &e.EchantillonsB, &e.MinA, &e.MaxA, &e.MinB, &e.MaxB})
        if (tampon->size() < besoin) tampon->resize(besoin, 0);
}

void AppliquerDimensionIndex(EtatBanc& e) {
    e.DimensionIndex = Borne(e.DimensionIndex, 0, NbDimensions - 1);
    const auto& d = TableDimensions[static_cast<std::size_t>(e.DimensionIndex)];
    FixerDimensionEcran(e, d.ecranW, d.ecranH);
}

TailleEcran TaillePleinEcran(int sw, int sh) {
    // Example: 1366x768 gives w 1350 and h 1080, too tall, so h 760 and w 950, making 95-pixel
    // divisions.
    int w = (sw / 50) * 50;
    int h = (w / 10) * 8;
    if (sh < h) {
        h = (sh / 40) * 40;
        w = (h / 8) * 10;
    }
    return {w, h};
}

} // namespace ulka
