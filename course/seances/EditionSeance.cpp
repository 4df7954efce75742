/*
 * Edits the fixed-size path array of a Seance in place. NbExos counts the used entries, which are
 * the first NbExos slots. Adding checks a file against the size limit, its extension, its
 * existence, its place and its path length before storing it; removing shifts later entries up and
 * clears the freed slot; moving swaps neighbours.
 */
#include "EditionSeance.h"

#include "course/files/Chemins.h"
#include "course/files/CheminsSurs.h"
#include "course/files/EcritureFichier.h"

#include <QDir>
#include <QFileInfo>

#include <utility>

namespace ulka {

Ajout AjouterExercice(Seance& seance, const QString& repLogiciel, const QString& chemin) {
    if (seance.NbExos >= NbExosMax) return Ajout::Pleine;
    if (QFileInfo(chemin).suffix().toLower() != QLatin1String("exo")) return Ajout::Extension;
    if (!FichierExiste(chemin)) return Ajout::Introuvable;
    const QString repCanonique = QFileInfo(repLogiciel).canonicalFilePath();
    const QString canonique = QFileInfo(chemin).canonicalFilePath();
    // A root that cannot be resolved refuses every file, and the root folder itself is refused as
    // well.
    if (repCanonique.isEmpty() || !ResteDans(repLogiciel, chemin) || canonique == repCanonique)
        return Ajout::Dehors;
    // Rebuilt from the path relative to the canonical root, so two ways of reaching the same file
    // through links store the same entry.
    const QString entree = CheminComplet(repLogiciel, QDir(repCanonique).relativeFilePath(canonique));
    // The length is checked on the stored form, not on the path the dialog returned.
    if (entree.size() > LongueurCheminMax) return Ajout::TropLong;
    // File names differ by case on this system: only the same path is a duplicate.
    for (int k = 0; k < seance.NbExos; ++k)
        if (seance.ExoChemins[static_cast<std::size_t>(k)] == entree) return Ajout::Doublon;
    // NbExos < NbExosMax was checked first, so this slot exists.
    seance.ExoChemins[static_cast<std::size_t>(seance.NbExos)] = entree;
    ++seance.NbExos;
    return Ajout::Ajoute;
}

void SupprimerExercice(Seance& seance, int i) {
    if (i < 0 || i >= seance.NbExos) return;
    // With 4 entries and i = 1, entries 2 and 3 move to slots 1 and 2, NbExos becomes 3, and slot
    // 3 is cleared.
    for (int k = i; k + 1 < seance.NbExos; ++k)
        seance.ExoChemins[static_cast<std::size_t>(k)] = seance.ExoChemins[static_cast<std::size_t>(k + 1)];
    --seance.NbExos;
    seance.ExoChemins[static_cast<std::size_t>(seance.NbExos)].clear();
}

bool MonterExercice(Seance& seance, int i) {
    // Entry 0 cannot move up, and an index past the used entries is refused.
    if (i <= 0 || i >= seance.NbExos) return false;
    std::swap(seance.ExoChemins[static_cast<std::size_t>(i)],
              seance.ExoChemins[static_cast<std::size_t>(i - 1)]);
    return true;
}

bool DescendreExercice(Seance& seance, int i) {
    if (i < 0 || i + 1 >= seance.NbExos) return false;
    std::swap(seance.ExoChemins[static_cast<std::size_t>(i)],
              seance.ExoChemins[static_cast<std::size_t>(i + 1)]);
    return true;
}

QString TitreEditeurSeances(const Seance& seance) {
    const int n = seance.NbExos;
    const QString nombre = n == 0   ? QStringLiteral(" - Aucun exercice")
                           : n == 1 ? QStringLiteral(" - 1 exercice")
                                    : QStringLiteral(" - %1 exercices").arg(n);
    return QStringLiteral(" Editeur de séances d'exercices - ") + QFileInfo(seance.FichierSeance).fileName() +
           nombre;
}

} // namespace ulka
