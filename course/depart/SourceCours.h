#pragma once
// The starter course as its sources describe it: one folder per session, holding seance.txt (title
// and folder of its exercises) and one text file per exercise, taken in the order of their names.

#include "SourceExercice.h"

#include <QString>

#include <vector>

namespace ulka {

struct ExerciceCours {
    QString source;  // path of the source file
    QString relatif; // path of the .exo relative to the course folder, native separators
    SourceExercice contenu;
};

struct SeanceCours {
    QString titre;   // also the session's file name, with ".sea"
    QString dossier; // sub-folder of the course folder holding its exercises
    std::vector<ExerciceCours> exercices;

    QString NomFichier() const { return titre + QStringLiteral(".sea"); }
};

// Reads every session folder under `racine` (sub-folders holding seance.txt, in name order).
// Returns false with a French message naming the file at the first fault.
bool LireCours(const QString& racine, std::vector<SeanceCours>& seances, QString& erreur);

} // namespace ulka
