#include "EcranOscillo.h"

#include "Arrondi.h"
#include "Couleurs.h"
#include "Trait.h"

#include <QPainter>

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>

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

// Heights above its zero line of the trace being drawn (sum of both channels in ADD): of sample i, and
// of the top and bottom of band i.
struct Hauteur {
    const EtatBanc& e;
    bool voieA, somme;
    int operator()(int i) const { return Echelle(e.EchantillonsA, e.EchantillonsB, i); }
    int Haut(int i) const { return Echelle(e.MaxA, e.MaxB, i); }
    int Bas(int i) const { return Echelle(e.MinA, e.MinB, i); }
    bool Bande() const { return voieA ? e.BandeA : e.BandeB; }
    int Echelle(const std::vector<std::int32_t>& va, const std::vector<std::int32_t>& vb, int i) const {
        const double a = va[Indice(i)] / e.MicroVoltsPixelA;
        const double b = vb[Indice(i)] / e.MicroVoltsPixelB;
        return Nint(somme ? a + b : (voieA ? a : b));
    }
};

// Columns left empty at both ends of the band runs for the pen's width.
constexpr int MargeBandes = LargeurMaxTrait;

// Row of a height above a zero line, kept within a few pens of the picture so sums cannot overflow.
int Rangee(int zero, int hauteur, int h) {
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{zero} - hauteur, -2 * MargeBandes,
                                                     std::int64_t{h} + 2 * MargeBandes));
}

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
    for (auto* runs : {&hauts_[0], &hauts_[1], &bas_[0], &bas_[1]})
        runs->assign(Indice(w + 2 * MargeBandes), 0);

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

void EcranOscillo::CopierGraticule(const PlanBandes* bandes, int nbBandes) {
    if (ecran_.isNull() || ecran_.size() != graticule_.size()) return;
    if (nbBandes == 0) {
        std::memcpy(ecran_.bits(), graticule_.constBits(),
                    static_cast<std::size_t>(graticule_.sizeInBytes()));
        return;
    }
    // The cores of the bands are painted over whatever lies there: copy only the rest of each row.
    auto* vers = reinterpret_cast<QRgb*>(ecran_.bits());
    const auto* de = reinterpret_cast<const QRgb*>(graticule_.constBits());
    const std::int64_t lv = ecran_.bytesPerLine() / 4, ld = graticule_.bytesPerLine() / 4;
    const int w = ecran_.width();
    auto copier = [](QRgb* v, const QRgb* d, int de, int a) { // columns [de, a)
        if (a > de) std::memcpy(v + de, d + de, sizeof(QRgb) * static_cast<std::size_t>(a - de));
    };
    for (int y = 0; y < ecran_.height(); ++y) {
        QRgb* v = vers + y * lv;
        const QRgb* d = de + y * ld;
        int gauche[2], droite[2], nb = 0;
        for (int b = 0; b < nbBandes; ++b)
            if (bandes[b].DansCoeur(y)) gauche[nb] = bandes[b].Gauche(), droite[nb++] = bandes[b].Droite();
        if (nb == 2 && gauche[1] < gauche[0])
            std::swap(gauche[0], gauche[1]), std::swap(droite[0], droite[1]);
        int x = 0;
        for (int b = 0; b < nb; ++b) {
            copier(v, d, x, gauche[b]);
            x = std::max(x, droite[b] + 1);
        }
        copier(v, d, x, w);
    }
}

void EcranOscillo::Tracer(Couleur c, int largeur, int nbPoints) {
    Polyligne(ecran_, points_.data(), nbPoints, VersQRgb(c), largeur);
}

// Points i = 0 .. nb-1 of a trace stand at x(i): xo + 1 + i in the normal sweep, PositionsX[i] + xo in
// the slow one, where the polyline starts one pixel to the left so that a still spot shows.
struct EcranOscillo::Abscisses {
    const EtatBanc& e;
    int xo, nb;
    bool lent;
    int operator()(int i) const { return lent ? e.PositionsX[Indice(i)] + xo : xo + 1 + i; }
};

template <typename H>
PlanBandes EcranOscillo::PreparerBandesTrace(int runs, Couleur c, int largeur, const Abscisses& x, int zero,
                                             const H& hauteur) {
    auto& hauts = hauts_[Indice(runs)];
    auto& bass = bas_[Indice(runs)];
    const int nbColonnes = static_cast<int>(hauts.size()), xDebut = -MargeBandes, h = ecran_.height();
    std::fill(hauts.begin(), hauts.end(), 1);
    std::fill(bass.begin(), bass.end(), 0);
    // Band i covers its span; the columns a fast slow-sweep step jumps over get both neighbours' bands.
    auto poser = [&](int colonne, int haut, int bas) {
        const int k = colonne - xDebut;
        if (k < MargeBandes / 2 || k >= nbColonnes - MargeBandes / 2) return;
        auto& kh = hauts[Indice(k)];
        auto& kb = bass[Indice(k)];
        if (kh > kb) {
            kh = haut, kb = bas;
        } else {
            kh = std::min(kh, haut), kb = std::max(kb, bas);
        }
    };
    int precX = 0, precHaut = 0, precBas = 0;
    for (int i = 0; i < x.nb; ++i) {
        const int xi = x(i);
        const int haut = Rangee(zero, hauteur.Haut(i), h), bas = Rangee(zero, hauteur.Bas(i), h);
        poser(xi, haut, bas);
        if (i > 0) {
            const int de = std::max(precX + 1, xDebut), a = std::min(xi, xDebut + nbColonnes);
            for (int col = de; col < a; ++col)
                poser(col, std::min(haut, precHaut), std::max(bas, precBas));
        }
        precX = xi, precHaut = haut, precBas = bas;
    }
    return PreparerBandes(ecran_, xDebut, hauts.data(), bass.data(), nbColonnes, VersQRgb(c), largeur);
}

// The traces of the displayed channels (B over A in DUAL, the sum in A's colour in ADD), as polylines
// through the samples or, where the signal aliases, as bands between its extremes. The bands are planned
// first so that neither the empty screen nor a band below is painted where a band's core will lie.
void EcranOscillo::TracerVoies(const EtatBanc& e, bool lent) {
    if (ecran_.isNull() || (!e.AutoTriggerFlag && !e.DeclencheFlag) || !e.OnFlag ||
        (lent &&
         e.AttenteDeclenchement)) { // in the slow sweep, the clock may not have reached the trigger yet
        CopierGraticule(nullptr, 0);
        return;
    }
    const int intensite = std::clamp(e.IndexIntensity, 1, NbIntensites) - 1;
    const Couleur couleurA = e.CouleursA[Indice(intensite)];
    const Couleur couleurB = e.CouleursB[Indice(intensite)];
    int nb = NbPositionsLentes;
    if (!lent) {
        // Samples 0 .. n-2 at x = xo+1 .. xo+n-1.
        std::size_t capacite = points_.size();
        for (const auto* tampon : {&e.EchantillonsA, &e.EchantillonsB, &e.MinA, &e.MaxA, &e.MinB, &e.MaxB})
            capacite = std::min(capacite, tampon->size());
        nb = std::min(e.EcranW, static_cast<int>(capacite)) - 1;
    }
    const Abscisses x{e, Decalage(e), nb, lent};

    struct Voie {
        Couleur couleur;
        int zero;
        Hauteur hauteur;
    };
    std::array<std::optional<Voie>, 2> voies; // in drawing order
    if (e.ChoixCanal == CanalYA || e.ChoixCanal == CanalDual)
        voies[0].emplace(Voie{couleurA, LigneZero(e.DemiH, e.DecalAPC), Hauteur{e, true, false}});
    if (e.ChoixCanal == CanalYB || e.ChoixCanal == CanalDual)
        voies[1].emplace(Voie{couleurB, LigneZero(e.DemiH, e.DecalBPC), Hauteur{e, false, false}});
    if (e.ChoixCanal == CanalAdd)
        voies[0].emplace(Voie{couleurA, LigneZero(e.DemiH, e.DecalAPC + e.DecalBPC), Hauteur{e, true, true}});

    std::array<PlanBandes, 2> plans{}; // of the voies drawn as bands, in the same order
    std::array<bool, 2> bande{};
    int nbBandes = 0;
    for (std::size_t v = 0; v < voies.size(); ++v) {
        if (!voies[v] || !voies[v]->hauteur.Bande()) continue;
        bande[v] = true;
        plans[Indice(nbBandes++)] = PreparerBandesTrace(
            static_cast<int>(v), voies[v]->couleur, e.EpaisseurTrait, x, voies[v]->zero, voies[v]->hauteur);
    }
    CopierGraticule(plans.data(), nbBandes);

    int plan = 0;
    for (std::size_t v = 0; v < voies.size(); ++v) {
        if (!voies[v]) continue;
        if (bande[v]) {
            // Only a band drawn right after this one hides part of it.
            const bool dessus = v + 1 < voies.size() && bande[v + 1];
            PeindreBandes(ecran_, plans[Indice(plan)], dessus ? &plans[Indice(plan + 1)] : nullptr);
            ++plan;
            continue;
        }
        const Voie& voie = *voies[v];
        for (int i = 0; i < x.nb; ++i)
            points_[Indice(i)] = QPoint(x(i), voie.zero - voie.hauteur(i));
        if (lent) points_[0].rx() -= 1;
        Tracer(voie.couleur, e.EpaisseurTrait, x.nb);
    }
}

void EcranOscillo::DessinerTraces(const EtatBanc& e) {
    TracerVoies(e, false);
}

void EcranOscillo::DessinerTracesLentes(const EtatBanc& e) {
    TracerVoies(e, true);
}

void EcranOscillo::DessinerXY(const EtatBanc& e) {
    CopierGraticule(nullptr, 0);
    if (ecran_.isNull()) return;
    const int intensite = std::clamp(e.IndexIntensity, 1, NbIntensites) - 1;
    const int x0 = static_cast<int>(std::int64_t{e.DemiH} * e.DecalAPC / 1000) + e.DemiW;
    const int y0 = LigneZero(e.DemiH, e.DecalBPC);
    if (!e.OnFlag) return;

    const Hauteur hx{e, true, false}, hy{e, false, false}; // XY never draws bands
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
