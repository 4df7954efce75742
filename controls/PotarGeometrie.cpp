/*
 * Maps a knob value to a pixel by turning its share of the range into an angle, measured clockwise
 * from the start angle. It also lists the values that carry a tick dot, stepping with a 64-bit
 * counter so that huge ranges still end.
 */
#include "PotarGeometrie.h"

#include "engine/Arrondi.h"

#include <cmath>
#include <cstdint>
#include <numbers>

namespace ulka {

QPoint PointPotar(int largeur, int startAngleDeg, int plageAngle, int min, int max, int valeur, int rayon) {
    const double depart = startAngleDeg / 360.0 * 2.0 * std::numbers::pi;
    const double etendue = static_cast<double>(max) - static_cast<double>(min);
    // Example: min 0, max 100, value 25 and plage 270 give a fraction of 0.25, which is 67.5
    // degrees clockwise, so a start of 270 lands at 202.5 degrees.
    const double fraction = etendue > 0 ? (static_cast<double>(valeur) - min) / etendue : 0.0;
    const double a = depart - fraction * plageAngle * std::numbers::pi / 180.0;
    const std::int64_t c = largeur / 2;
    const std::int64_t x = c + Nint(std::cos(a) * rayon);
    // Screen y grows downward, so the sine is subtracted to keep counter-clockwise angles going
    // up.
    const std::int64_t y = c - Nint(std::sin(a) * rayon);
    return {Sature32(x), Sature32(y)};
}

QVector<int> ValeursTicks(int min, int max, int tickValue, bool showTick, bool multiples, int pas) {
    QVector<int> valeurs;
    if (!showTick) return valeurs;
    if (!multiples) {
        valeurs.append(tickValue);
        return valeurs;
    }
    // 64-bit counter: a step past a max near the top of the int range must end the loop, not wrap.
    const std::int64_t pas64 = pas < 1 ? 1 : pas;
    for (std::int64_t v = min; v <= max && valeurs.size() < NbTicksMax; v += pas64)
        valeurs.append(static_cast<int>(v));
    return valeurs;
}

} // namespace ulka
