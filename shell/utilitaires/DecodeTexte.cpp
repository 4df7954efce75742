/*
 * Implements the keyed byte scrambling in both directions. Each direction walks the key table from
 * a start index through positions 1..110 and shifts each byte by the key byte, wrapping at 256.
 */
#include "DecodeTexte.h"

namespace ulka {

namespace {

// 1-based index into the table, wrapped into 1..110.
int IndexValide(int k) {
    // For example, k = 0 gives ((-1 % 110) + 110) % 110 + 1 = 110, k = 111 gives 1, and k = 5
    // stays 5; the second modulo brings a negative remainder back into range.
    return ((k - 1) % LongueurTableCle + LongueurTableCle) % LongueurTableCle + 1;
}

int Suivant(int j) {
    return j >= LongueurTableCle ? 1 : j + 1;
}

unsigned char Cle(int j) {
    return static_cast<unsigned char>(TableCle[static_cast<std::size_t>(j - 1)]);
}

} // namespace

QByteArray DecodeTexte(QByteArrayView brouille) {
    if (brouille.isEmpty()) return {};
    int j = IndexValide(static_cast<unsigned char>(brouille[0]));
    QByteArray clair;
    clair.reserve(brouille.size() - 1);
    for (qsizetype i = 1; i < brouille.size(); ++i) {
        const auto code = static_cast<unsigned char>(brouille[i]);
        // The cast back to unsigned char makes the subtraction wrap modulo 256, so 0x10 minus 0x30
        // gives 0xE0.
        clair.append(static_cast<char>(static_cast<unsigned char>(code - Cle(j))));
        j = Suivant(j);
    }
    return clair;
}

QByteArray EncodeTexte(QByteArrayView clair, std::uint8_t indexDepart) {
    QByteArray brouille;
    brouille.reserve(clair.size() + 1);
    brouille.append(static_cast<char>(indexDepart));
    int j = IndexValide(indexDepart);
    for (const char c : clair) {
        brouille.append(
            static_cast<char>(static_cast<unsigned char>(static_cast<unsigned char>(c) + Cle(j))));
        j = Suivant(j);
    }
    return brouille;
}

} // namespace ulka
