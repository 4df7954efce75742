/*
 * Turns text rows into pixel art, writes a tiny five-row capital font, and draws aliased lines and
 * sines. DepuisTexte sizes an image from its rows and hands them to Plaquer, which maps each
 * character to a colour. Sinus joins its samples through LignePixels. Every pixel write checks the
 * image bounds, so drawing past an edge is clipped.
 */
#include "Pixels.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <numbers>
#include <stdexcept>

namespace artwork {

namespace {

// Any unlisted character maps to the key colour; Plaquer never asks for '.'.
QRgb CouleurDe(char c) {
    switch (c) {
    case '#':
        return 0xFF000000;
    case '+':
        return 0xFF808080;
    case ':':
        return 0xFFC0C0C0;
    case 'o':
        return 0xFFFFFFFF;
    default:
        return CouleurCle;
    }
}

struct LettreMini {
    char lettre;
    const char* lignes[5];
};

// Widths vary: N needs four columns to read as such.
const LettreMini Lettres[] = {
    // clang-format off
    {'A', {".#.", "#.#", "###", "#.#", "#.#"}},
    {'C', {".##", "#..", "#..", "#..", ".##"}},
    {'D', {"##.", "#.#", "#.#", "#.#", "##."}},
    {'E', {"###", "#..", "##.", "#..", "###"}},
    {'G', {".##", "#..", "#.#", "#.#", ".##"}},
    {'L', {"#..", "#..", "#..", "#..", "###"}},
    {'N', {"#..#", "##.#", "#.##", "#..#", "#..#"}},
    {'O', {".#.", "#.#", "#.#", "#.#", ".#."}},
    {'T', {"###", ".#.", ".#.", ".#.", ".#."}},
    {'U', {"#.#", "#.#", "#.#", "#.#", "###"}},
    // clang-format on
};

// Linear search; a character outside the table throws std::invalid_argument, which LargeurMini and
// EcrireMini pass on.
const LettreMini& Lettre(QChar c) {
    for (const auto& l : Lettres)
        if (QChar(l.lettre) == c) return l;
    throw std::invalid_argument("lettre absente de la police mini");
}

} // namespace

QImage DepuisTexte(std::initializer_list<const char*> lignes) {
    const int h = static_cast<int>(lignes.size());
    // Width comes from the first row; no rows gives a 0 × 0 image.
    const int w = h > 0 ? static_cast<int>(std::strlen(*lignes.begin())) : 0;
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(CouleurCle);
    Plaquer(image, 0, 0, lignes);
    return image;
}

void Plaquer(QImage& image, int x, int y, std::initializer_list<const char*> lignes) {
    int j = 0;
    for (const char* ligne : lignes) {
        for (int i = 0; ligne[i] != '\0'; ++i)
            if (ligne[i] != '.' && image.valid(x + i, y + j))
                image.setPixel(x + i, y + j, CouleurDe(ligne[i]));
        ++j;
    }
}

// Each letter adds its width plus a one-pixel gap, and the last gap is dropped: "ON" is 3 + 1 + 4
// + 1 = 9, less 1, so 8; empty text gives 0.
int LargeurMini(const QString& texte) {
    int largeur = 0;
    for (QChar c : texte)
        largeur += static_cast<int>(std::strlen(Lettre(c).lignes[0])) + 1;
    return largeur > 0 ? largeur - 1 : 0;
}

void EcrireMini(QImage& image, int x, int y, const QString& texte, QRgb couleur) {
    for (QChar c : texte) {
        const LettreMini& l = Lettre(c);
        const int w = static_cast<int>(std::strlen(l.lignes[0]));
        for (int j = 0; j < 5; ++j)
            for (int i = 0; i < w; ++i)
                if (l.lignes[j][i] == '#' && image.valid(x + i, y + j)) image.setPixel(x + i, y + j, couleur);
        x += w + 1;
    }
}

// Integer line stepping in every direction. From (0,0) to (3,1): dx = 3, dy = -1, err = 2, setting
// (0,0), (1,0), (2,1) and (3,1), then stopping once the end is set.
void LignePixels(QImage& image, int x0, int y0, int x1, int y1, QRgb couleur) {
    const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        if (image.valid(x0, y0)) image.setPixel(x0, y0, couleur);
        if (x0 == x1 && y0 == y1) break;
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

void Sinus(QImage& image, int x0, int x1, int yc, double amplitude, double periode, double phase, QRgb c) {
    int xp = x0, yp = 0;
    for (int x = x0; x <= x1; ++x) {
        const int y = yc - static_cast<int>(std::lround(
                               amplitude * std::sin(2 * std::numbers::pi * (x - x0) / periode + phase)));
        // The first sample joins to itself, setting one pixel; later ones join to the previous
        // sample so steep slopes leave no gaps. y is subtracted from yc because image rows grow
        // downwards.
        if (x == x0) yp = y;
        LignePixels(image, xp, yp, x, y, c);
        xp = x;
        yp = y;
    }
}

} // namespace artwork
