#pragma once
// Helpers shared by the course file tests.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <initializer_list>

namespace ulka::test {

inline QByteArray Octets(std::initializer_list<int> valeurs) {
    QByteArray b;
    for (int v : valeurs)
        b.append(static_cast<char>(v));
    return b;
}

inline QByteArray Contenu(const QString& chemin) {
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline bool Ecrire(const QString& chemin, const QByteArray& octets) {
    QFile f(chemin);
    return f.open(QIODevice::WriteOnly) && f.write(octets) == octets.size();
}

} // namespace ulka::test
