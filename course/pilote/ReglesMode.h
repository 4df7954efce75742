#pragma once
// What the mode of use decides for the statement window, as plain rules: whether the user may close
// it, how it is prepared, and the buttons and caption of the n-th exercise of a session.

#include <QString>

#include <cstdint>

namespace ulka {

// Closing by the user is refused while an exercise is built or a session is followed.
bool EnonceFermable(std::uint8_t mode);

struct PreparationEnonce {
    bool agir = true;           // false: the window is left as it stands
    bool chargerSeance = false; // piloted: exercise 1 of the session is loaded instead of a text
    QString titre;
    QString texte;
};

PreparationEnonce PreparationPourMode(std::uint8_t mode);

struct NavigationExercice {
    bool precedent = false, suivant = false, autreSeance = false;
    QString titre;
    bool vide = false; // no exercise: the text says so
};

// Buttons and caption for exercise n of a session of total exercises.
NavigationExercice NavigationPour(int n, int total);

// Texts of the statement window.
QString TexteSeanceVide();
QString TexteExerciceIntrouvable(const QString& chemin);
QString TexteExerciceIllisible(const QString& message);

} // namespace ulka
