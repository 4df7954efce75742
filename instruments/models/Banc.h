#pragma once
// The whole bench as plain data: the engine's record plus every instrument setting, the
// restriction flags, the window layout and the connections. The windows show and edit it; the
// exercise file reads and writes it without any window.

#include "Connexions.h"
#include "ModeleAlim.h"
#include "ModeleDynamo.h"
#include "ModeleGBF.h"
#include "ModelePiles.h"
#include "ModelePlaquette.h"
#include "PositionsFenetres.h"
#include "Restrictions.h"
#include "engine/EtatBanc.h"

namespace ulka {

struct Banc {
    EtatBanc Etat;
    ModeleGBF GbfA, GbfB;
    ModeleAlim AlimA, AlimB;
    ModelePiles Piles;
    ModeleDynamo Dynamo;
    ModelePlaquette Plaquette;
    Restrictions Droits;
    PositionsFenetres Positions;
    Connexions Connexion;
};

} // namespace ulka
