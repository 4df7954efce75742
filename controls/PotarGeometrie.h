#pragma once
// Geometry of the rotary knob, kept apart from the widget so it can be checked without a display.

#include <QPoint>
#include <QVector>

namespace ulka {

// Point of value `valeur` at radius `rayon` on a square knob `largeur` pixels wide. `Min` sits at
// startAngleDeg (counter-clockwise from 3 o'clock) and larger values turn clockwise, `plageAngle`
// degrees from min to max. The centre is largeur / 2 on both axes; offsets round halves to even.
// A range with max <= min puts every value on the start angle.
QPoint PointPotar(int largeur, int startAngleDeg, int plageAngle, int min, int max, int valeur, int rayon);

// Values that carry a tick: none when showTick is false, every `pas` from min to max when `multiples`,
// otherwise `tickValue` alone. The count is capped at NbTicksMax: beyond that the dots overlap into a
// solid ring anyway, and a huge range must not stall the drawing.
inline constexpr int NbTicksMax = 1000;
QVector<int> ValeursTicks(int min, int max, int tickValue, bool showTick, bool multiples, int pas);

} // namespace ulka
