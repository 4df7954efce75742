#pragma once
// Window uniformisation as plain file work: every exercise of a session gets the statement-window
// place and size of a model exercise (and, if asked, its oscilloscope place); every other stored
// value of each file is kept.

#include "course/files/Resultat.h"
#include "course/files/Seance.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace ulka {

struct GeometrieModele {
    std::int32_t ExoX = 0, ExoY = 0, ExoW = 0, ExoH = 0;
    std::int32_t ScopeX = 0, ScopeY = 0;
};

// The first entry of the session that names no file.
std::optional<QString> PremierExerciceManquant(const Seance& seance);

// Same file for the session's purpose: paths compared without regard to letter case.
bool MemeExercice(const QString& a, const QString& b);

// Rewrites one exercise file with the model's geometry. The file is read whole, decoded, changed and
// written back atomically: on any failure it stays as it was and the message names it.
Resultat UniformiserExercice(const QString& chemin, const GeometrieModele& modele, bool avecOscilloscope);

// "k exercice(s) traité(s) sur total".
QString TexteCompteur(int traites, int total);

} // namespace ulka
