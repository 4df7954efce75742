#include "Trait.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace ulka {

namespace {

constexpr int LargeurMax = LargeurMaxTrait;

struct Cible {
    QRgb* bits;
    std::int64_t ligne; // pixels per scan line
    int w, h;
    void Poser(std::int64_t x, std::int64_t y, QRgb c) const {
        if (x >= 0 && x < w && y >= 0 && y < h) bits[y * ligne + x] = c;
    }
};

// Offsets of a round spot of the given width (centred between pixels for even widths).
struct Spot {
    std::array<QPoint, LargeurMax * LargeurMax> offsets{};
    int nb = 0, rayon = 0;
    explicit Spot(int largeur) {
        const int bas = -largeur / 2, haut = (largeur - 1) / 2;
        const double centre = (largeur % 2 == 0) ? 0.5 : 0.0, r2 = largeur * largeur / 4.0;
        for (int dy = bas; dy <= haut; ++dy)
            for (int dx = bas; dx <= haut; ++dx)
                if ((dx + centre) * (dx + centre) + (dy + centre) * (dy + centre) <= r2)
                    offsets[static_cast<std::size_t>(nb++)] = QPoint(dx, dy);
        rayon = -bas;
    }
};

// Steps k = 0 .. n-1 along the major axis of the segment; the minor coordinate is the one nearest to the
// exact line (Bresenham's choice). Only the steps whose major coordinate can touch the picture, widened
// by `marge`, are taken. `poser(x, y)` paints one position of the path.
template <typename Poser> void Segment(const Cible& c, QPoint de, QPoint a, int marge, Poser poser) {
    const std::int64_t dx = std::int64_t{a.x()} - de.x(), dy = std::int64_t{a.y()} - de.y();
    const bool xMajeur = std::llabs(dx) >= std::llabs(dy);
    const std::int64_t n = xMajeur ? std::llabs(dx) : std::llabs(dy);
    if (n == 0) return; // a line to its own start paints nothing
    const std::int64_t sMaj = (xMajeur ? dx : dy) > 0 ? 1 : -1;
    const std::int64_t dMin = xMajeur ? dy : dx;
    const std::int64_t maj0 = xMajeur ? de.x() : de.y();
    const std::int64_t min0 = xMajeur ? de.y() : de.x();
    const std::int64_t bas = -marge, haut = (xMajeur ? c.w : c.h) + marge; // visible: [bas, haut)

    std::int64_t kDebut = 0, kFin = n;
    if (sMaj > 0) {
        kDebut = std::max(kDebut, bas - maj0);
        kFin = std::min(kFin, haut - maj0);
    } else {
        kDebut = std::max(kDebut, maj0 - (haut - 1));
        kFin = std::min(kFin, maj0 - bas + 1);
    }
    if (kDebut >= kFin) return;

    // minor(k) = min0 + floor((2 k dMin + n) / 2n), followed incrementally from kDebut.
    const std::int64_t deuxN = 2 * n, pas = 2 * dMin;
    const std::int64_t num = kDebut * pas + n;
    std::int64_t q = num >= 0 ? num / deuxN : -((-num + deuxN - 1) / deuxN);
    std::int64_t r = num - q * deuxN;
    for (std::int64_t k = kDebut; k < kFin; ++k) {
        const std::int64_t maj = maj0 + sMaj * k, mineur = min0 + q;
        if (xMajeur)
            poser(maj, mineur);
        else
            poser(mineur, maj);
        r += pas;
        if (r >= deuxN)
            r -= deuxN, ++q;
        else if (r < 0)
            r += deuxN, --q;
    }
}

} // namespace

void Polyligne(QImage& image, const QPoint* points, int nb, QRgb couleur, int largeur) {
    if (image.isNull() || image.depth() != 32 || nb < 2) return;
    const Cible c{reinterpret_cast<QRgb*>(image.bits()), image.bytesPerLine() / 4, image.width(),
                  image.height()};
    largeur = std::clamp(largeur, 1, LargeurMax);
    if (largeur == 1) {
        auto poser = [&](std::int64_t x, std::int64_t y) { c.Poser(x, y, couleur); };
        for (int i = 0; i + 1 < nb; ++i)
            Segment(c, points[i], points[i + 1], 0, poser);
        return;
    }
    const Spot spot(largeur);
    auto tamponner = [&](std::int64_t x, std::int64_t y) {
        for (int s = 0; s < spot.nb; ++s) {
            const QPoint& o = spot.offsets[static_cast<std::size_t>(s)];
            c.Poser(x + o.x(), y + o.y(), couleur);
        }
    };
    for (int i = 0; i + 1 < nb; ++i)
        Segment(c, points[i], points[i + 1], spot.rayon, tamponner);
    tamponner(points[nb - 1].x(), points[nb - 1].y()); // round end cap
}

PlanBandes PreparerBandes(const QImage& image, int xDebut, int* haut, int* bas, int nb, QRgb couleur,
                          int largeur) {
    PlanBandes plan;
    if (image.isNull() || image.depth() != 32 || nb <= 0) return plan;
    largeur = std::clamp(largeur, 1, LargeurMax);
    const int w = image.width(), h = image.height();
    if (largeur > 1) {
        // Rows the spot reaches in each of its columns (offset dx from the centre).
        const Spot spot(largeur);
        std::array<int, LargeurMax> dessus{}, dessous{};
        dessus.fill(LargeurMax);
        dessous.fill(-LargeurMax);
        for (int s = 0; s < spot.nb; ++s) {
            const QPoint& o = spot.offsets[static_cast<std::size_t>(s)];
            const auto c = static_cast<std::size_t>(o.x() + spot.rayon);
            dessus[c] = std::min(dessus[c], o.y());
            dessous[c] = std::max(dessous[c], o.y());
        }
        const int bas0 = -spot.rayon, haut0 = (largeur - 1) / 2;
        // Column k receives the run of column k - dx; the runs already overwritten are kept in a ring.
        constexpr int Anneau = 16;
        std::array<int, Anneau> anciensHaut{}, anciensBas{};
        for (int k = 0; k < nb; ++k) {
            int nh = std::numeric_limits<int>::max(), nbas = std::numeric_limits<int>::min();
            for (int dx = bas0; dx <= haut0; ++dx) {
                const int src = k - dx;
                if (src < 0 || src >= nb) continue;
                const int sh = src < k ? anciensHaut[static_cast<std::size_t>(src % Anneau)] : haut[src];
                const int sb = src < k ? anciensBas[static_cast<std::size_t>(src % Anneau)] : bas[src];
                if (sh > sb) continue;
                const auto c = static_cast<std::size_t>(dx + spot.rayon);
                nh = std::min(nh, sh + dessus[c]);
                nbas = std::max(nbas, sb + dessous[c]);
            }
            anciensHaut[static_cast<std::size_t>(k % Anneau)] = haut[k];
            anciensBas[static_cast<std::size_t>(k % Anneau)] = bas[k];
            haut[k] = nh;
            bas[k] = nbas;
        }
    }
    // Clip to the picture; find the rows every column covers.
    const int k1 = std::max(0, -xDebut), k2 = std::min(nb, w - xDebut); // columns [k1, k2)
    int premier = -1, dernier = -1, yMin = h, yMax = -1, coeurHaut = 0, coeurBas = h - 1;
    bool trou = false;
    for (int k = k1; k < k2; ++k) {
        haut[k] = std::max(haut[k], 0);
        bas[k] = std::min(bas[k], h - 1);
        if (haut[k] > bas[k]) continue;
        if (premier < 0) premier = k;
        trou = trou || (dernier >= 0 && dernier != k - 1);
        dernier = k;
        yMin = std::min(yMin, haut[k]);
        yMax = std::max(yMax, bas[k]);
        coeurHaut = std::max(coeurHaut, haut[k]);
        coeurBas = std::min(coeurBas, bas[k]);
    }
    if (premier < 0) return plan;
    if (trou) coeurHaut = h, coeurBas = -1;
    plan.haut = haut, plan.bas = bas, plan.xDebut = xDebut, plan.premier = premier, plan.dernier = dernier;
    plan.yMin = yMin, plan.yMax = yMax, plan.coeurHaut = coeurHaut, plan.coeurBas = coeurBas;
    plan.couleur = couleur;
    return plan;
}

void PeindreBandes(QImage& image, const PlanBandes& plan, const PlanBandes* dessus) {
    if (plan.Vide() || image.isNull() || image.depth() != 32) return;
    auto* bits = reinterpret_cast<QRgb*>(image.bits());
    const std::int64_t parLigne = image.bytesPerLine() / 4;
    // The first core row is filled whole; the next ones copy it, which is faster than filling.
    const QRgb* modele = nullptr;
    for (int y = plan.yMin; y <= plan.yMax; ++y) {
        QRgb* ligne = bits + y * parLigne;
        const bool coeur = plan.DansCoeur(y);
        if (coeur && !modele) {
            std::fill(ligne + plan.Gauche(), ligne + plan.Droite() + 1, plan.couleur);
            modele = ligne + plan.Gauche();
            continue;
        }
        // At most two spans: what the band above leaves of [Gauche, Droite].
        int debuts[2] = {plan.Gauche(), 0}, fins[2] = {plan.Droite(), -1};
        if (dessus && dessus->DansCoeur(y)) {
            fins[0] = std::min(plan.Droite(), dessus->Gauche() - 1);
            debuts[1] = std::max(plan.Gauche(), dessus->Droite() + 1), fins[1] = plan.Droite();
        }
        for (int s = 0; s < 2; ++s) {
            if (debuts[s] > fins[s]) continue;
            if (coeur) {
                std::memcpy(ligne + debuts[s], modele + (debuts[s] - plan.Gauche()),
                            sizeof(QRgb) * static_cast<std::size_t>(fins[s] - debuts[s] + 1));
                continue;
            }
            for (int x = debuts[s]; x <= fins[s]; ++x) {
                const int k = x - plan.xDebut;
                if (plan.haut[k] <= y && y <= plan.bas[k]) ligne[x] = plan.couleur;
            }
        }
    }
}

} // namespace ulka
