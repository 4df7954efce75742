/*
 * Uniformisation as file work. The helpers find a missing session file, compare paths, and rewrite
 * one exercise through a separate bench. They also build the counter text.
 */
#include "Uniformisation.h"

#include "course/files/EcritureFichier.h"
#include "course/files/FichierExercice.h"
#include "shell/utilitaires/Chaines.h"

namespace ulka {

std::optional<QString> PremierExerciceManquant(const Seance& seance) {
    // Checks entries in session order, from 1 to NbExos, and returns the first missing path.
    // Returns nothing when every file exists.
    for (int k = 1; k <= seance.NbExos; ++k)
        if (!FichierExiste(seance.Chemin(k))) return seance.Chemin(k);
    return std::nullopt;
}

bool MemeExercice(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

Resultat UniformiserExercice(const QString& chemin, const GeometrieModele& m, bool avecOscilloscope) {
    // A bench of its own: the live bench and the windows are not touched.
    Banc banc;
    QString enonce;
    const Resultat lu = ChargerExercice(chemin, banc, enonce);
    // A missing file gets its own message, which ends with the path.
    if (lu.statut == Resultat::Absent)
        return Resultat::Echec(QStringLiteral("L'exercice est introuvable.") + LigneChemin(chemin));
    // Any other read failure is returned unchanged, before anything is written.
    if (!lu) return lu;
    PositionsFenetres& p = banc.Positions;
    p.ExoX = m.ExoX;
    p.ExoY = m.ExoY;
    p.ExoW = m.ExoW;
    p.ExoH = m.ExoH;
    // Without the option, the file keeps its own oscilloscope place.
    if (avecOscilloscope) {
        p.ScopeX = m.ScopeX;
        p.ScopeY = m.ScopeY;
    }
    Resultat ecrit = EnregistrerExercice(chemin, banc, enonce);
    // The path is appended only when the message does not already contain it, so it never shows up
    // twice.
    if (!ecrit && !ecrit.message.contains(chemin)) ecrit.message += LigneChemin(chemin);
    return ecrit;
}

QString TexteCompteur(int traites, int total) {
    return QString::number(traites) + Pluriel(QStringLiteral(" exercice"), traites) +
           Pluriel(QStringLiteral(" traité"), traites) + QStringLiteral(" sur ") + QString::number(total);
}

} // namespace ulka
