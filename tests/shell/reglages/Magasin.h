#pragma once
// A settings store in a temporary folder, never the user's own.

#include "shell/reglages/MagasinReglages.h"

#include <QFile>
#include <QTemporaryDir>

namespace ulka::test {

struct MagasinTemporaire {
    QTemporaryDir dossier;
    QString chemin = dossier.filePath(QStringLiteral("reglages.ini"));

    std::unique_ptr<QSettings> Ouvrir() const { return OuvrirReglagesFichier(chemin); }

    // Writes the given INI text as the whole store.
    void Ecrire(const QByteArray& texte) const {
        QFile f(chemin);
        if (f.open(QIODevice::WriteOnly)) f.write(texte);
    }

    QByteArray Contenu() const {
        QFile f(chemin);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

} // namespace ulka::test
