/*
 * Pure rules mapping the mode of use to the statement window's preparation, and an exercise
 * position to its buttons and caption. There is no state; Pilotage applies the results.
 */
#include "ReglesMode.h"

#include "instruments/models/ModeCourant.h"

namespace ulka {

bool EnonceFermable(std::uint8_t mode) {
    return mode != ModeConstruction && mode != ModePilote;
}

PreparationEnonce PreparationPourMode(std::uint8_t mode) {
    PreparationEnonce p;
    switch (mode) {
    // The free mode gets only a caption; the text stays empty.
    case ModeLibre:
        p.titre = QStringLiteral(" Enoncé d'un exercice");
        break;
    case ModeConstruction:
        p.titre = QStringLiteral(" Construction d'un exercice");
        p.texte =
            QStringLiteral("Mode construction d'exercices\n\nCette fenêtre est destinée à recevoir l'énoncé "
                           "de l'exercice en mode piloté.\nVous pouvez la positionner et la "
                           "redimensionner à votre guise. Les caractéristiques de la fenêtre seront "
                           "conservées.");
        break;
    case ModePilote:
        p.chargerSeance = true;
        break;
    case ModeUniformisation:
        p.agir = false;
        break;
    default: // session editor, search
        p.titre = QStringLiteral(" Aperçu de l'exercice");
        break;
    }
    return p;
}

NavigationExercice NavigationPour(int n, int total) {
    NavigationExercice nav;
    // With n 1 and total 3, only Suivant is on. With n 3 and total 3, Précédent and Autre séance
    // are on. With n 1 and total 1, only Autre séance is on.
    nav.precedent = n != 1;
    nav.suivant = n != total;
    nav.autreSeance = n == total;
    nav.titre = QStringLiteral(" Exercice %1 sur %2").arg(n).arg(total);
    // Overrides the above. With n 1 and total 0, as Pilotage's clamp produces, autreSeance is
    // already false, so all three buttons are off.
    if (total <= 0) {
        nav.precedent = nav.suivant = false;
        nav.titre = QStringLiteral(" Aucun exercice dans cette séance");
        nav.vide = true;
    }
    return nav;
}

QString TexteSeanceVide() {
    return QStringLiteral("Cette séance ne comporte aucun exercice...\n\nChoisissez une autre séance.");
}

QString TexteExerciceIntrouvable(const QString& chemin) {
    return QStringLiteral("L'exercice choisi est introuvable.\n ( ") + chemin + QStringLiteral(" )");
}

QString TexteExerciceIllisible(const QString& message) {
    return QStringLiteral("L'exercice choisi ne peut pas être lu.\n") + message;
}

} // namespace ulka
