#include "EcritureFichier.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace ulka {

bool FichierExiste(const QString& chemin) {
    return !chemin.isEmpty() && QFileInfo(chemin).isFile();
}

bool EcrireFichierAtomique(const QString& chemin, const QByteArray& octets, QString* raison) {
    auto echec = [raison](const QString& texte) {
        if (raison) *raison = texte;
        return false;
    };
    QFileDevice::Permissions droits = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                      QFileDevice::ReadUser | QFileDevice::WriteUser |
                                      QFileDevice::ReadGroup | QFileDevice::ReadOther;
    if (FichierExiste(chemin)) {
        // Like an "archive only" reset: a read-only file is replaced like any other.
        droits = QFile::permissions(chemin) | QFileDevice::WriteOwner | QFileDevice::WriteUser;
    }
    // A new file beside the old one, read back before it replaces it: a short write (full disc, size
    // limit) can pass unnoticed by the write calls, and must never cost the old file.
    QTemporaryFile nouveau(QFileInfo(chemin).absoluteFilePath() + QStringLiteral(".XXXXXX"));
    if (!nouveau.open()) return echec(nouveau.errorString());
    const bool ecrit = nouveau.write(octets) == octets.size() && nouveau.flush();
    nouveau.close();
    if (!ecrit) return echec(nouveau.errorString());
    QFile relu(nouveau.fileName());
    if (!relu.open(QIODevice::ReadOnly) || relu.readAll() != octets)
        return echec(QStringLiteral("le fichier écrit ne correspond pas aux données (disque plein ?)"));
    relu.close();
    nouveau.setPermissions(droits);
    std::error_code erreur;
    std::filesystem::rename(QFile::encodeName(nouveau.fileName()).toStdString(),
                            QFile::encodeName(chemin).toStdString(), erreur);
    if (erreur) return echec(QString::fromLocal8Bit(erreur.message().c_str()));
    nouveau.setAutoRemove(false); // it is the file now
    return true;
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
