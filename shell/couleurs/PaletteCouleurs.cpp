/*
 * Maps colours to palette cells (first match, 1-based) and moves the selection cell with the arrow
 * keys.
 */
#include "PaletteCouleurs.h"

#include <algorithm>

namespace ulka {

int CelluleDeCouleur(Couleur c) {
    const auto* i = std::find(PaletteCouleurs.begin(), PaletteCouleurs.end(), c);
    return i == PaletteCouleurs.end() ? 1 : static_cast<int>(i - PaletteCouleurs.begin()) + 1;
}

int Deplacer(int cellule, Direction d) {
    switch (d) {
    case Direction::Droite:
        // Right and left run through all 16 cells in order, so 8 goes on to 9. Down only adds 8 in
        // the top row, and up only takes 8 away in the bottom row.
        return cellule <= NbCellules - 1 ? cellule + 1 : cellule;
    case Direction::Gauche:
        return cellule >= 2 ? cellule - 1 : cellule;
    case Direction::Haut:
        return cellule > CellulesParLigne ? cellule - CellulesParLigne : cellule;
    case Direction::Bas:
        return cellule <= CellulesParLigne ? cellule + CellulesParLigne : cellule;
    }
    return cellule;
}

} // namespace ulka
