/*
 * Defines the two ordered tables behind Restrictions: member pointers that let an index from 0 to
 * 20 read or write a flag through operator[], and the name and editor caption of each flag. Entry
 * i of one table must describe the same flag as entry i of the other. Adding a flag means changing
 * NbDrapeaux and both lists together.
 */
#include "Restrictions.h"

namespace ulka {

// Index i selects the member Ordre[i], so index 0 is Vfoin and index 20 is VContAll. operator[]
// reads the table with at(), so an index of 21 or more throws std::out_of_range.
const std::array<bool Restrictions::*, Restrictions::NbDrapeaux> Restrictions::Ordre{
    &Restrictions::Vfoin,    &Restrictions::Vlevel,      &Restrictions::Vsource,    &Restrictions::Vbdt,
    &Restrictions::Vbdtvar,  &Restrictions::VCanal,      &Restrictions::Vcouple,    &Restrictions::VMoinsYB,
    &Restrictions::VAide,    &Restrictions::VConnect,    &Restrictions::VEdition,   &Restrictions::VVolt,
    &Restrictions::VgbfLCD,  &Restrictions::VgbfSynchro, &Restrictions::VgbfDecal,  &Restrictions::VgbfAll,
    &Restrictions::VDiode,   &Restrictions::VTension,    &Restrictions::VDynamoLCD, &Restrictions::VDynamoAll,
    &Restrictions::VContAll,
};

// The same caption, "Toutes les commandes", serves three flags; only the name tells them apart.
const std::array<DescriptionDrapeau, Restrictions::NbDrapeaux> DescriptionsDrapeaux{{
    {"Vfoin", "Focus et intensité"},
    {"Vlevel", "Niveau (déclenchement)"},
    {"Vsource", "Source (déclenchement)"},
    {"Vbdt", "Base de temps"},
    {"Vbdtvar", "Base de temps variable"},
    {"VCanal", "Choix du canal"},
    {"Vcouple", "Sélecteurs de couplage "},
    {"VMoinsYB", "Commande \"Moins YB\""},
    {"VAide", "Accès à l'aide"},
    {"VConnect", "Choix des accessoires"},
    {"VEdition", "Plein écran et copie"},
    {"VVolt", "Outils accessibles"},
    {"VgbfLCD", "Affichage des fréquences"},
    {"VgbfSynchro", "Synchronisation"},
    {"VgbfDecal", " Décalage "},
    {"VgbfAll", "Toutes les commandes"},
    {"VDiode", "Diodes (caractéristiques)"},
    {"VTension", "Choix de la tension"},
    {"VDynamoLCD", "Affichage de la vitesse"},
    {"VDynamoAll", "Toutes les commandes"},
    {"VContAll", "Toutes les commandes"},
}};

} // namespace ulka
