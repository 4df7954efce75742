#pragma once
// Colour values of the bench (0x00BBGGRR) and the spot-intensity tables.

#include "EtatBanc.h"

#include <QRgb>

namespace ulka {

inline constexpr int Rouge(Couleur c) {
    return static_cast<int>(c & 0xFFu);
}
inline constexpr int Vert(Couleur c) {
    return static_cast<int>((c >> 8) & 0xFFu);
}
inline constexpr int Bleu(Couleur c) {
    return static_cast<int>((c >> 16) & 0xFFu);
}
inline constexpr Couleur FaireCouleur(int r, int v, int b) {
    return static_cast<Couleur>((r & 0xFF) | ((v & 0xFF) << 8) | ((b & 0xFF) << 16));
}
inline QRgb VersQRgb(Couleur c) {
    return qRgb(Rouge(c), Vert(c), Bleu(c));
}

// Entry k (0..9) of the table of colour t on background f: entry 9 is t, each entry below it one
// tenth (truncated) of the way back towards the background.
std::array<Couleur, NbIntensites> TableIntensites(Couleur t, Couleur f);

// Rebuilds CouleursA and CouleursB from TAColor, TBColor and FColor.
void CalculerCouleurs(EtatBanc& e);

} // namespace ulka
