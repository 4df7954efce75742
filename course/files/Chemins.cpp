/*
 * Converts between full paths, paths relative to the program folder and the backslash form used in
 * files, and checks that a path stays inside that folder.
 */
#include "Chemins.h"

#include <QDir>

namespace ulka {

QString CheminComplet(const QString& repLogiciel, const QString& nom) {
    return repLogiciel + QLatin1Char('/') + nom;
}

QString CheminRelatif(const QString& repLogiciel, const QString& chemin) {
    // Drops the folder and its separator: "/prog" with "/prog/exos/a.exo" gives "exos/a.exo".
    return chemin.mid(repLogiciel.size() + 1);
}

bool EstDansRepLogiciel(const QString& repLogiciel, const QString& chemin) {
    const QString rep = QDir::cleanPath(repLogiciel);
    const QString propre = QDir::cleanPath(chemin);
    // The appended separator stops "/prog2/x" from matching "/prog", and the folder itself never
    // matches.
    return propre.startsWith(rep + QLatin1Char('/')) && propre.size() > rep.size() + 1;
}

QString VersFormeFichier(const QString& relatif) {
    QString r = relatif;
    return r.replace(QLatin1Char('/'), QLatin1Char('\\'));
}

QString VersFormeNative(const QString& valeurFichier) {
    QString r = valeurFichier;
    return r.replace(QLatin1Char('\\'), QLatin1Char('/'));
}

bool EstRelatifSur(const QString& valeurFichier) {
    const QString v = VersFormeNative(valeurFichier);
    if (v.startsWith(QLatin1Char('/'))) return false;
    if (v.size() >= 2 && v[1] == QLatin1Char(':')) return false; // drive letter
    const auto parties = v.split(QLatin1Char('/'));
    for (const QString& partie : parties)
        if (partie.trimmed() == QLatin1String("..")) return false;
    return true;
}

} // namespace ulka
