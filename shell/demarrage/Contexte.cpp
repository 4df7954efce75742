#include "Contexte.h"

namespace ulka {

void InitGlobales(Contexte& c) {
    c.ModeCourant = ModeLibre;
    c.banc.Connexion.SourceA = c.banc.Connexion.SourceB = SourceRien;
    c.banc.Connexion.PilesVoie = c.banc.Connexion.DynamoVoie = 0;
    c.banc.Connexion.EtatVoltmetre = 0;
    c.banc.Etat.OnFlag = false;
    c.banc.Etat.EpaisseurTrait = 1;
    c.FermeInstrumentFlag = c.QuitteFlag = false;
    c.ModeContinu = true;
    c.PremiereActivationFlag = true;
    c.banc.Droits.VgbfLCD = c.banc.Droits.VDynamoLCD = true;
}

} // namespace ulka
