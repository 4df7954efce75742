#pragma once
// Small text routines shared by the windows.

#include <QString>

namespace ulka {

// The word, with an "s" added when the count is 2 or more.
QString Pluriel(const QString& mot, long long nombre);

// The first / last n characters; the whole text when n is at least its length, empty when n <= 0.
QString Gauche(const QString& texte, qsizetype n);
QString Droite(const QString& texte, qsizetype n);

} // namespace ulka
