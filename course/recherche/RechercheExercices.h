#pragma once
// The exercise search: walks the course folder and keeps the exercise files that pass every active
// criterion (part of the file name, a piece of the statement, accessories connected), combined with
// "and". A file is read at most once, and only as far as the criteria need; the bench is not touched.

#include <QString>
#include <QStringList>

#include <functional>

namespace ulka {

struct CriteresRecherche {
    QString nom;   // active when not empty
    QString texte; // active when not empty
    bool Gbf = false, Alim = false, Piles = false, Dynamo = false, Montage = false, Voltmetre = false,
         Chrono = false;

    bool AvecConnexions() const { return Gbf || Alim || Piles || Dynamo || Montage || Voltmetre || Chrono; }
};

struct BilanRecherche {
    QStringList trouves; // paths relative to the course folder, native separators, in the order found
    int illisibles = 0;  // files that could not be read, or were refused, while a criterion needed them
};

struct SuiviRecherche {
    std::function<void(const QString& dossier)> dossier; // entering a sub-folder (full path)
    std::function<void()> fichier;                       // after each file
    std::function<void(const QString& relatif)> trouve;  // a file passed every criterion
};

// Walks rep: in each folder its *.exo files by name first, then its sub-folders by name. Links are
// followed only while they lead to a place below rep not visited yet.
BilanRecherche RechercherExercices(const QString& rep, const CriteresRecherche& criteres,
                                   const SuiviRecherche& suivi = {});

} // namespace ulka
