#pragma once
// The 16 fixed colours offered for the elements of the oscilloscope screen, and how the selection
// moves among them. Cells are numbered 1..16: 1..8 the top row, 9..16 the bottom row.

#include "engine/EtatBanc.h"

#include <array>

namespace ulka {

inline constexpr int NbCellules = 16, CellulesParLigne = 8;

inline constexpr std::array<Couleur, NbCellules> PaletteCouleurs{
    0x808080, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF, // grey .. white
    0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0xC0C0C0, // black .. silver
};

inline Couleur CouleurCellule(int cellule) {
    return PaletteCouleurs[static_cast<std::size_t>(cellule - 1)];
}

// The cell holding `c`, or 1 (grey) when the palette does not have it.
int CelluleDeCouleur(Couleur c);

enum class Direction { Droite, Gauche, Haut, Bas };

// The cell reached from `cellule` by an arrow key; the same cell at the edges of the palette.
// Right from 8 goes on to 9, left from 9 back to 8.
int Deplacer(int cellule, Direction d);

} // namespace ulka
