#pragma once
// Pixel-level drawing helpers for the panel pictures: pixel art from text rows, and a tiny font that
// stays legible at 1:1 on 10-pixel rows.

#include <QImage>
#include <QRgb>
#include <QString>
#include <initializer_list>

namespace artwork {

// Colour of the picture's background; the program turns it into the button face when loading.
inline constexpr QRgb CouleurCle = 0xFFFF00FF;

// A picture from rows of characters: '.' key colour, '#' black, '+' shadow grey, ':' light grey,
// 'o' white. Every row must have the same length.
QImage DepuisTexte(std::initializer_list<const char*> lignes);

// Copies rows of pixel art onto `image` at (x, y), leaving '.' untouched.
void Plaquer(QImage& image, int x, int y, std::initializer_list<const char*> lignes);

// Tiny capitals, 5 rows high, 1 pixel apart. Covers the letters the pictures need.
int LargeurMini(const QString& texte);
void EcrireMini(QImage& image, int x, int y, const QString& texte, QRgb couleur);

// Aliased line of single pixels between two points, both ends included.
void LignePixels(QImage& image, int x0, int y0, int x1, int y1, QRgb couleur);

// A sine of `periode` pixels from x0 to x1 around yc, peak `amplitude`, drawn as joined pixels.
void Sinus(QImage& image, int x0, int x1, int yc, double amplitude, double periode, double phase, QRgb c);

} // namespace artwork
