#pragma once
// Where each battery lies in the picture of the three (BIT12, 150 x 84), and where it is drawn in the
// window's 80 x 84 box: centred, halves truncated.

#include <QImage>
#include <QPoint>
#include <QRect>

#include <array>
#include <cstdint>

namespace ulka {

inline constexpr int LargeurBoitePiles = 80, HauteurBoitePiles = 84;

// Left, top, right, bottom (right and bottom excluded) of each model in BIT12.
struct RectPile {
    int gauche, haut, droite, bas;
    int largeur() const { return droite - gauche; }
    int hauteur() const { return bas - haut; }
};
inline constexpr std::array<RectPile, 3> RectsPiles{{{0, 0, 74, 84}, {77, 11, 108, 84}, {110, 20, 150, 84}}};

// The model's rectangle (model clamped into 0..2) and its top-left corner in the box.
QRect SourcePile(std::int32_t modele);
QPoint PlacePile(std::int32_t modele);

// The box's content: the button face, then the model's picture centred.
QImage DessinerPile(const QImage& bit12, std::int32_t modele, QColor fond);

} // namespace ulka
