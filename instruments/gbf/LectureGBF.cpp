#include "LectureGBF.h"

#include "instruments/models/LectureVoltmetre.h"

namespace ulka {

LectureGBF LireFrequence(double freq, int gamme) {
    LectureGBF l;
    const bool kilo = gamme >= 1000;
    const int rang = kilo ? gamme / 1000 : gamme; // 1, 10 or 100
    const int decimales = rang >= 100 ? 1 : rang >= 10 ? 2 : 3;
    l.point = 4 - decimales;
    l.unite = kilo ? QStringLiteral("kHz") : QStringLiteral("Hz");
    // The same four-digit split as the voltmeter's display.
    l.chiffres = QuatreChiffres(kilo ? freq * 0.001 : freq, decimales);
    return l;
}

} // namespace ulka
