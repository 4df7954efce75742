/*
 * Holds the program's texts as scrambled byte arrays. Each array is exposed raw through a view,
 * and the plain forms pass through DecodeTexte and then a Windows-1252 conversion to QString. The
 * decoded strings are function-local statics, so each is decoded once, on its first call, and
 * shared after that. TitrePrincipal is rebuilt on every call from the two cached parts.
 */
#include "Constantes.h"

#include "DecodeTexte.h"
#include "course/files/Windows1252.h"

namespace ulka {

namespace {

// Produced with EncodeTexte; the tests check that they decode to the values of the header.
constexpr unsigned char NomBrouille[] = {0x25, 0xAE, 0xBB, 0xB9, 0x99, 0x99,
                                         0xA4, 0xA7, 0xC2, 0xAE, 0xC2, 0xA6};
constexpr unsigned char SuffixeBrouille[] = {0x68, 0x76, 0x7F, 0x79, 0xBA, 0x91, 0xB5, 0xB6, 0x76,
                                             0xB5, 0xAF, 0x78, 0xC5, 0xBB, 0xB5, 0xC4, 0xC6, 0xAD};
constexpr unsigned char MotDePasseBrouille[] = {0x47, 0x8D, 0x80, 0x8F, 0x8D};

// Wraps the array in a view without copying it; N counts every byte, because these
// brace-initialised arrays carry no terminator.
template <std::size_t N> QByteArrayView Vue(const unsigned char (&octets)[N]) {
    return QByteArrayView(reinterpret_cast<const char*>(octets), static_cast<qsizetype>(N));
}

QString Decode(QByteArrayView brouille) {
    return DepuisWindows1252(DecodeTexte(brouille));
}

} // namespace

QByteArrayView NomLogicielBrouille() {
    return Vue(NomBrouille);
}
QByteArrayView SuffixeTitreBrouille() {
    return Vue(SuffixeBrouille);
}
QByteArrayView MotDePasseDefautBrouille() {
    return Vue(MotDePasseBrouille);
}

QString NomLogiciel() {
    static const QString nom = Decode(NomLogicielBrouille());
    return nom;
}

QString SuffixeTitre() {
    static const QString suffixe = Decode(SuffixeTitreBrouille());
    return suffixe;
}

QString TitrePrincipal() {
    return QLatin1Char(' ') + NomLogiciel() + SuffixeTitre();
}

QString MotDePasseDefaut() {
    static const QString motDePasse = Decode(MotDePasseDefautBrouille());
    return motDePasse;
}

} // namespace ulka
