#pragma once
// Outcome of a file operation: done, nothing to do (the file does not exist), or failed with a
// French text for the calling window to show.

#include <QString>

namespace ulka {

struct Resultat {
    enum Statut { Ok, Absent, Erreur };

    Statut statut = Ok;
    QString message; // set when statut is Erreur

    static Resultat Reussi() { return {}; }
    static Resultat FichierAbsent() { return {Absent, {}}; }
    static Resultat Echec(const QString& texte) { return {Erreur, texte}; }

    bool ok() const { return statut == Ok; }
    explicit operator bool() const { return ok(); }
};

// The program's way of naming a file in a message: the path on a line of its own.
inline QString LigneChemin(const QString& chemin) {
    return QStringLiteral("\n( ") + chemin + QStringLiteral(" )");
}

} // namespace ulka
