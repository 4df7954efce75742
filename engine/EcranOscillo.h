#pragma once
// The oscilloscope screen drawn off-screen: the empty screen (background, border, graticule), drawn
// only when the size or colours change, and the picture of the current refresh, which starts as a
// copy of the empty screen and receives the traces. No widget here: the window copies the picture.

#include "EtatBanc.h"
#include "Trait.h"

#include <QImage>
#include <QPoint>

#include <array>
#include <vector>

namespace ulka {

class EcranOscillo {
  public:
    EcranOscillo();
    ~EcranOscillo();
    EcranOscillo(const EcranOscillo&) = delete;
    EcranOscillo& operator=(const EcranOscillo&) = delete;

    void CreerBitmaps();
    void LibererBitmaps();

    // Sizes both pictures to EcranW x EcranH and draws the empty screen. Not on the refresh path.
    void DessinerGraticule(const EtatBanc& e);

    void DessinerTraces(const EtatBanc& e);       // YA, YB, DUAL, ADD
    void DessinerTracesLentes(const EtatBanc& e); // slow sweep: the stretch covered since the last refresh
    void DessinerXY(const EtatBanc& e);

    const QImage& BitmapEcran() const { return ecran_; }
    const QImage& BitmapGraticule() const { return graticule_; }

  private:
    struct Abscisses;
    // Copies the empty screen into the picture, but for the cores of the given bands.
    void CopierGraticule(const PlanBandes* bandes, int nbBandes);
    void Tracer(Couleur c, int largeur, int nbPoints);
    // Plans the bands of one trace in the runs `runs` (0 or 1).
    template <typename H>
    PlanBandes PreparerBandesTrace(int runs, Couleur c, int largeur, const Abscisses& x, int zero,
                                   const H& hauteur);
    void TracerVoies(const EtatBanc& e, bool lent);

    QImage graticule_, ecran_;
    // Sized with the screen, so the refresh allocates nothing: polyline points, band runs per column
    // for the two traces.
    std::vector<QPoint> points_;
    std::array<std::vector<int>, 2> hauts_, bas_;
};

} // namespace ulka
