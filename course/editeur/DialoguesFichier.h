#pragma once
// The open and save dialogs of the exercise editor, injected so that tests choose the file.
// Each returns the chosen path, or an empty text when the user cancels.

#include <QString>

#include <functional>

class QWidget;

namespace ulka {

struct DemandeFichier {
    QString titre;       // " Ouverture d'un fichier d'exercice"
    QString filtre;      // "Fichiers exercices (*.exo)"
    QString extension;   // default extension, without the dot
    QString proposition; // the last-used path: its name proposed, its folder opened
};

struct DialoguesFichier {
    std::function<QString(const DemandeFichier&)> ouvrir;
    std::function<QString(const DemandeFichier&)> enregistrer;
};

// The desktop's dialogs, children of parent. The save dialog does not ask about replacing: the
// editor asks itself.
DialoguesFichier DialoguesBureau(QWidget* parent);

} // namespace ulka
