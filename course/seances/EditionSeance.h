#pragma once
// Changes the session editor makes to the in-memory session (no widgets).

#include "course/files/Seance.h"

#include <QString>

namespace ulka {

enum class Ajout {
    Ajoute,
    Doublon,     // already in the session: nothing happens, nothing is said
    Pleine,      // 50 exercises already
    Extension,   // not a .exo file
    Introuvable, // no such file
    Dehors,      // not in the course folder nor below it
    TropLong,    // its full path would be cut, and the cut path would name no file
};

// Adds the file at the end of the session, after the checks in this order: room left, extension,
// existence, place. The entry stored is RepLogiciel + the file's path relative to it, so that a link in
// the way the dialog resolved does not matter.
Ajout AjouterExercice(Seance& seance, const QString& repLogiciel, const QString& chemin);

// Removes entry i (0-based); the entries after it move up.
void SupprimerExercice(Seance& seance, int i);
// Swaps entry i with the one above (or below); false when it is already first (or last).
bool MonterExercice(Seance& seance, int i);
bool DescendreExercice(Seance& seance, int i);

// Caption of the editor: " Editeur de séances d'exercices - " + file name + the number of exercises.
QString TitreEditeurSeances(const Seance& seance);

} // namespace ulka
