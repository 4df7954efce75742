#pragma once
// The standard file dialogs of the session editor, behind functions so that tests answer them.

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace ulka {

struct DialoguesSeance {
    // Several existing .exo files, starting in `dossier` (the system's choice when empty); empty: cancelled.
    std::function<QStringList(const QString& dossier)> choisirExercices;
    // One existing .sea file, starting in `dossier`.
    std::function<QString(const QString& dossier)> ouvrirSeance;
    // The name to save under, proposing `propose` in its folder.
    std::function<QString(const QString& propose)> enregistrerSeance;
};

// The program's own dialogs, with the editor's titles, filters and default extensions.
DialoguesSeance DialoguesFichiers(QWidget* parent);

} // namespace ulka
