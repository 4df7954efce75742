/*
 * Plural and slice helpers; Pluriel keeps the singular for 0, 1 and any negative count.
 */
#include "Chaines.h"

namespace ulka {

QString Pluriel(const QString& mot, long long nombre) {
    return nombre >= 2 ? mot + QLatin1Char('s') : mot;
}

QString Gauche(const QString& texte, qsizetype n) {
    return n <= 0 ? QString() : texte.left(n);
}

QString Droite(const QString& texte, qsizetype n) {
    return n <= 0 ? QString() : texte.right(n);
}

} // namespace ulka
