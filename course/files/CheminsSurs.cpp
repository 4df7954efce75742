/*
 * Path checks for values read from foreign files. One check is purely textual and keeps an
 * exercise path relative. Two others compare canonical, link-resolved paths against a folder: one
 * for existing files, one for files about to be written.
 */
#include "CheminsSurs.h"

#include "Chemins.h"

#include <QDir>
#include <QFileInfo>

namespace ulka {

namespace {

// The separator is appended, so "/c/ab" never counts as lying in "/c/a". An empty canonical path,
// from a missing file or a broken link, always fails.
bool DansCanonique(const QString& repCanonique, const QString& canonique) {
    return !repCanonique.isEmpty() && !canonique.isEmpty() &&
           (canonique == repCanonique || canonique.startsWith(repCanonique + QLatin1Char('/')));
}

QString Canonique(const QString& chemin) {
    return QFileInfo(chemin).canonicalFilePath();
}

} // namespace

bool EstCheminExerciceSur(const QString& valeurFichier) {
    const QString v = VersFormeNative(valeurFichier);
    if (v.isEmpty() || v.startsWith(QLatin1Char('/')) || v.contains(QLatin1Char(':'))) return false;
    for (QChar c : v)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F) return false;
    for (const QString& partie : v.split(QLatin1Char('/'))) {
        const QString p = partie.trimmed();
        // A trimmed part of two or more dots, such as ".." or " ...", is refused; a single "."
        // passes.
        if (p.size() >= 2 && p.count(QLatin1Char('.')) == p.size()) return false;
    }
    if (!v.endsWith(QLatin1String(".exo"), Qt::CaseInsensitive)) return false;
    const QString nom = v.section(QLatin1Char('/'), -1);
    // The last part must be longer than ".exo" itself: "a.exo" passes, ".exo" does not.
    return nom.size() > 4;
}

bool ResteDans(const QString& rep, const QString& chemin) {
    return DansCanonique(Canonique(rep), Canonique(chemin));
}

bool EcritureResteDans(const QString& rep, const QString& chemin) {
    if (!EstDansRepLogiciel(rep, chemin)) return false;
    const QString repCanonique = Canonique(rep);
    if (repCanonique.isEmpty()) return false;
    QString partie = QDir::cleanPath(chemin);
    const QString racine = QDir::cleanPath(rep);
    // Climb to the deepest part that exists; a link met on the way (even a broken one) is judged by
    // where it leads.
    while (partie.size() > racine.size()) {
        const QFileInfo info(partie);
        if (info.isSymLink() || info.exists()) return DansCanonique(repCanonique, info.canonicalFilePath());
        partie = info.path();
    }
    // No part below rep exists yet, so nothing on the way can redirect the write.
    return true;
}

} // namespace ulka
