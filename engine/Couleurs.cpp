/*
 * Builds the per-intensity colour tables of both traces from the trace and background colours.
 */
#include "Couleurs.h"

namespace ulka {

std::array<Couleur, NbIntensites> TableIntensites(Couleur t, Couleur f) {
    const int dr = (Rouge(t) - Rouge(f)) / 10;
    const int dv = (Vert(t) - Vert(f)) / 10;
    const int db = (Bleu(t) - Bleu(f)) / 10;
    std::array<Couleur, NbIntensites> table{};
    for (int k = 0; k < NbIntensites; ++k) {
        // Example: t red 250, f red 0 give dr 25; k=0 takes pas 9 (red 25), k=9 red 250.
        const int pas = NbIntensites - 1 - k;
        table[static_cast<std::size_t>(k)] =
            FaireCouleur(Rouge(t) - pas * dr, Vert(t) - pas * dv, Bleu(t) - pas * db);
    }
    return table;
}

void CalculerCouleurs(EtatBanc& e) {
    e.CouleursA = TableIntensites(e.TAColor, e.FColor);
    e.CouleursB = TableIntensites(e.TBColor, e.FColor);
}

} // namespace ulka
