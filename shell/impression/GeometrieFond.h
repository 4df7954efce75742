#pragma once
// The printed oscilloscope graticule at true size: a screen of 10 x 8 divisions of 10 mm (20 mm at
// double size) centred on an A4 sheet in landscape, its centre axes cut into 5 ticks per division.
// Lengths are whole millimetres on the sheet, turned into device pixels relative to the printable area.

#include <QLine>
#include <QRect>

#include <vector>

class QPaintDevice;
class QPainter;

namespace ulka {

struct MesuresImprimante {
    int largeurMM = 0, hauteurMM = 0;     // printable area, as the device reports it
    int resolutionX = 0, resolutionY = 0; // device pixels per inch
};

struct FondEcran {
    QRect cadre;                    // the screen's outline
    std::vector<QLine> lignes;      // 9 vertical, then 7 horizontal division lines
    std::vector<QLine> graduations; // 49 ticks on the horizontal axis, then 39 on the vertical one
};

inline constexpr int FeuilleLargeurMM = 297, FeuilleHauteurMM = 210; // A4, landscape
inline constexpr const char* TitreTacheFond = "Ulka - Fond d'écran";

MesuresImprimante MesurerImprimante(const QPaintDevice& peripherique);

// A point of the sheet in millimetres, in device pixels. The unprintable margin is taken as the same on
// both sides of each axis.
QPoint VersPixels(const MesuresImprimante& m, int xMM, int yMM);

FondEcran CalculerFond(const MesuresImprimante& m, bool doubleTaille);

// Black pen 2 pixels wide, white inside the outline.
void DessinerFond(QPainter& p, const FondEcran& fond);

} // namespace ulka
