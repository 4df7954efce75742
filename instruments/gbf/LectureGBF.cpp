#include "LectureGBF.h"

namespace ulka {

LectureGBF LireFrequence(double freq, int gamme) {
    LectureGBF l;
    const bool kilo = gamme >= 1000;
    const int rang = kilo ? gamme / 1000 : gamme; // 1, 10 or 100
    const int decimales = rang >= 100 ? 1 : rang >= 10 ? 2 : 3;
    l.point = 4 - decimales;
    l.unite = kilo ? QStringLiteral("kHz") : QStringLiteral("Hz");
    const double valeur = kilo ? freq * 0.001 : freq;
    QString texte = QString::number(valeur, 'f', decimales).rightJustified(5, QLatin1Char(' '));
    texte.remove(QLatin1Char(' ')).remove(QLatin1Char('.')).remove(QLatin1Char('-'));
    while (texte.size() < 4)
        texte.prepend(QLatin1Char('0'));
    for (int i = 0; i < 4; ++i)
        l.chiffres[static_cast<std::size_t>(i)] = texte.at(i).digitValue();
    return l;
}

} // namespace ulka
