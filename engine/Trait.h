#pragma once
// Polylines painted straight into a 32-bit picture.
//
// One-pixel pen, in the manner of the classic GDI pen: every point but the last is painted, whatever
// the direction (QPainter's aliased lines leave out the end with the larger coordinate instead, which
// would lose the lowest pixel of every trough of a trace).
// Wider pens (defocused spot): a round spot of the pen's width is stamped along the same path, the
// last point included, which gives the round caps and joins of a geometric pen.
// Everything is clipped to the picture, so a trace far off the screen costs no more than the screen,
// and nothing is allocated.

#include <QImage>
#include <QPoint>

namespace ulka {

// Widest pen drawn; wider ones are drawn at this width.
inline constexpr int LargeurMaxTrait = 9;

void Polyligne(QImage& image, const QPoint* points, int nb, QRgb couleur, int largeur);

// Vertical runs, one per column, ready to paint: column xDebut + k gets rows haut[k] to bas[k], both
// included (none when haut[k] > bas[k]), with the pen's round spot stamped all along, the same spot as
// Polyligne's, clipped to the picture. Rows coeurHaut to coeurBas are covered by every column from
// Gauche() to Droite() (the core, filled as whole spans).
struct PlanBandes {
    const int* haut = nullptr;
    const int* bas = nullptr;
    int xDebut = 0, premier = -1, dernier = -1, yMin = 0, yMax = -1, coeurHaut = 0, coeurBas = -1;
    QRgb couleur = 0;

    bool Vide() const { return premier < 0; }
    int Gauche() const { return xDebut + premier; }
    int Droite() const { return xDebut + dernier; }
    bool DansCoeur(int y) const { return !Vide() && y >= coeurHaut && y <= coeurBas; }
};

// Plans the runs of columns xDebut .. xDebut + nb - 1 in `image`. The runs of neighbouring columns are
// meant to touch or overlap (as the bands of a trace do), so each column of the result is painted as the
// one run covering what reaches it. The pen widens the runs by up to LargeurMaxTrait / 2 columns on each
// side: leave that many empty columns at both ends. `haut` and `bas` are overwritten and must outlive
// the plan. Nothing is allocated.
PlanBandes PreparerBandes(const QImage& image, int xDebut, int* haut, int* bas, int nb, QRgb couleur,
                          int largeur);

// Paints a plan row by row, free to leave out the core of `dessus` (a band painted next, which covers
// it anyway; may be null): a wide band costs about what a fill of it does.
void PeindreBandes(QImage& image, const PlanBandes& plan, const PlanBandes* dessus);

inline void Trait(QImage& image, QPoint de, QPoint a, QRgb couleur, int largeur = 1) {
    const QPoint p[2] = {de, a};
    Polyligne(image, p, 2, couleur, largeur);
}

} // namespace ulka
