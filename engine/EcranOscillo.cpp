#include "EcranOscillo.h"

#include "Arrondi.h"
#include "Couleurs.h"
#include "Trait.h"

#include <QPainter>

#include <algorithm>
#include <cstring>

namespace ulka {

namespace {

int LigneZero(int demiH, int decalPC) {
    return static_cast<int>(std::int64_t{demiH} * (1000 - decalPC) / 1000);
}

int Decalage(const EtatBanc& e) {
    return static_cast<int>(std::int64_t{e.DecalBDTPC} * e.DemiW / 1000);
}

std::size_t Indice(int i) {
    return static_cast<std::size_t>(i);
}

// Height above its zero line of sample i of the trace being drawn (sum of both channels in ADD).
struct Hauteur {
    const EtatBanc& e;
    bool voieA, somme;
    int operator()(int i) const {
        const double a = e.EchantillonsA[Indice(i)] / e.MicroVoltsPixelA;
        const double b = e.EchantillonsB[Indice(i)] / e.MicroVoltsPixelB;
        return Nint(somme ? a + b : (voieA ? a : b));
    }
};

} // namespace

EcranOscillo::EcranOscillo() = default;
EcranOscillo::~EcranOscillo() = default;

void EcranOscillo::CreerBitmaps() {
    LibererBitmaps();
    graticule_ = QImage();
    ecran_ = QImage();
}

void EcranOscillo::LibererBitmaps() {
    graticule_ = QImage();
    ecran_ = QImage();
}

void EcranOscillo::DessinerGraticule(const EtatBanc& e) {
    const int w = e.EcranW, h = e.EcranH;
    const int dx = w / 10, dy = h / 8;
    graticule_ = QImage(w, h, QImage::Format_RGB32);
    ecran_ = QImage(w, h, QImage::Format_RGB32);
    points_.assign(Indice(std::max(w, NbPositionsLentes + 1)), QPoint());

    QPainter p(&graticule_);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(0, 0, w, h, QColor(VersQRgb(e.FColor)));
    p.setPen(QPen(QColor(VersQRgb(e.BColor)), 1, Qt::SolidLine, Qt::FlatCap));
    p.drawRect(0, 0, w - 1, h - 1);
    p.end();

    const QRgb g = VersQRgb(e.GColor);
    auto ligne = [this, g](int x1, int y1, int x2, int y2) { Trait(graticule_, {x1, y1}, {x2, y2}, g); };
    for (int k = 1; k <= 9; ++k)
        ligne(k * dx, 1, k * dx, h - 1);
    for (int k = 1; k <= 7; ++k)
        ligne(1, k * dy, w - 1, k * dy);
    ligne(e.DemiW, 1, e.DemiW, h - 1);
    ligne(1, e.DemiH, w - 1, e.DemiH);
    const int sx = dx / 5, sy = dy / 5;
    for (int x = sx; sx > 0 && x < w; x += sx)
        ligne(x, e.DemiH + 2, x, e.DemiH - 3);
    for (int y = sy; sy > 0 && y < h; y += sy)
        ligne(e.DemiW - 2, y, e.DemiW + 3, y);

    ecran_ = graticule_.copy();
}

void EcranOscillo::CopierGraticule() {
    if (ecran_.isNull() || ecran_.size() != graticule_.size()) return;
    std::memcpy(ecran_.bits(), graticule_.constBits(), static_cast<std::size_t>(graticule_.sizeInBytes()));
}

void EcranOscillo::Tracer(Couleur c, int largeur, int nbPoints) {
    Polyligne(ecran_, points_.data(), nbPoints, VersQRgb(c), largeur);
}

// The traces of the displayed channels (B over A in DUAL, the sum in A's colour in ADD); `placer` fills
// points_ for one trace and returns how many points it holds.
template <typename Placer> void EcranOscillo::TracerVoies(const EtatBanc& e, Placer placer) {
    CopierGraticule();
    if (ecran_.isNull() || (!e.AutoTriggerFlag && !e.DeclencheFlag) || !e.OnFlag) return;
    const int intensite = std::clamp(e.IndexIntensity, 1, NbIntensites) - 1;
    const Couleur couleurA = e.CouleursA[Indice(intensite)];
    const Couleur couleurB = e.CouleursB[Indice(intensite)];
    const int xo = Decalage(e);
    auto trace = [&](Couleur c, int decal, Hauteur hauteur) {
        Tracer(c, e.EpaisseurTrait, placer(xo, LigneZero(e.DemiH, decal), hauteur));
    };
    if (e.ChoixCanal == CanalYA || e.ChoixCanal == CanalDual)
        trace(couleurA, e.DecalAPC, Hauteur{e, true, false});
    if (e.ChoixCanal == CanalYB || e.ChoixCanal == CanalDual)
        trace(couleurB, e.DecalBPC, Hauteur{e, false, false});
    if (e.ChoixCanal == CanalAdd) trace(couleurA, e.DecalAPC + e.DecalBPC, Hauteur{e, true, true});
}

void EcranOscillo::DessinerTraces(const EtatBanc& e) {
    const int n =
        std::min({e.EcranW, static_cast<int>(points_.size()), static_cast<int>(e.EchantillonsA.size()),
                  static_cast<int>(e.EchantillonsB.size())});
    // Samples 0 .. n-2 at x = xo+1 .. xo+n-1.
    TracerVoies(e, [&](int xo, int zero, const Hauteur& hauteur) {
        for (int i = 0; i + 1 < n; ++i)
            points_[Indice(i)] = QPoint(xo + 1 + i, zero - hauteur(i));
        return n - 1;
    });
}

void EcranOscillo::DessinerTracesLentes(const EtatBanc& e) {
    TracerVoies(e, [&](int xo, int zero, const Hauteur& hauteur) {
        // The one-pixel step at the start keeps a still spot visible.
        points_[0] = QPoint(e.PositionsX[0] - 1 + xo, zero - hauteur(0));
        for (int i = 1; i < NbPositionsLentes; ++i)
            points_[Indice(i)] = QPoint(e.PositionsX[Indice(i)] + xo, zero - hauteur(i));
        return NbPositionsLentes;
    });
}

void EcranOscillo::DessinerXY(const EtatBanc& e) {
    CopierGraticule();
    if (ecran_.isNull()) return;
    const int intensite = std::clamp(e.IndexIntensity, 1, NbIntensites) - 1;
    const int x0 = static_cast<int>(std::int64_t{e.DemiH} * e.DecalAPC / 1000) + e.DemiW;
    const int y0 = LigneZero(e.DemiH, e.DecalBPC);
    if (!e.OnFlag) return;

    const Hauteur hx{e, true, false}, hy{e, false, false};
    const int n = e.XYLentFlag ? 40 : NbPositionsLentes;
    for (int i = 0; i < n; ++i)
        points_[Indice(i)] = QPoint(x0 + hx(i), y0 - hy(i));
    const QPoint premier = points_[0];
    points_[0].ry() -= 1;
    int nb = n;
    if (!e.XYLentFlag) points_[Indice(nb++)] = premier; // closed figure
    Tracer(e.CouleursA[Indice(intensite)], e.EpaisseurTrait, nb);
}

} // namespace ulka
