/*
 * Local clock reading; it drops back to zero at midnight.
 */
#include "Horloge.h"

#include <QTime>

namespace ulka {

double HorlogeJour::Maintenant() const {
    return QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
}

} // namespace ulka
