/*
 * Runs one refresh: the engine step fills the samples, then the drawing that matches the mode.
 */
#include "Rafraichissement.h"

#include "Balayage.h"
#include "EcranOscillo.h"

namespace ulka {

void DessinerRafraichissement(EtatBanc& e, EcranOscillo& ecran) {
    const bool xy = e.ChoixCanal == CanalXY;
    // The normal sweep draws on every refresh; SauterTraceFlag is neither read nor cleared on this
    // path.
    if (!xy && !e.BalayageLentFlag) {
        ecran.DessinerTraces(e);
        return;
    }
    if (e.SauterTraceFlag) {
        e.SauterTraceFlag = false;
        return;
    }
    if (xy)
        ecran.DessinerXY(e);
    else
        ecran.DessinerTracesLentes(e);
}

void CalculerEtDessiner(EtatBanc& e, EcranOscillo& ecran, double maintenant) {
    EtapeMoteur(e, maintenant);
    DessinerRafraichissement(e, ecran);
}

} // namespace ulka
