#include "EcritureFichier.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>

namespace ulka {

bool FichierExiste(const QString& chemin) {
    return !chemin.isEmpty() && QFileInfo(chemin).isFile();
}

bool EcrireFichierAtomique(const QString& chemin, const QByteArray& octets, QString* raison) {
    if (FichierExiste(chemin)) {
        // Like an "archive only" reset: a read-only file is replaced like any other.
        const auto droits = QFile::permissions(chemin);
        if (!(droits & QFileDevice::WriteOwner))
            QFile::setPermissions(chemin, droits | QFileDevice::WriteOwner | QFileDevice::WriteUser);
    }
    QSaveFile fichier(chemin);
    if (fichier.open(QIODevice::WriteOnly) && fichier.write(octets) == octets.size() && fichier.commit())
        return true;
    if (raison) *raison = fichier.errorString();
    fichier.cancelWriting();
    return false;
}

bool LireFichier(const QString& chemin, qint64 maxOctets, QByteArray& octets, QString* raison) {
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly)) {
        if (raison) *raison = fichier.errorString();
        return false;
    }
    octets = fichier.read(std::min(maxOctets, fichier.size()));
    if (fichier.error() != QFileDevice::NoError) {
        if (raison) *raison = fichier.errorString();
        return false;
    }
    return true;
}

} // namespace ulka
