#include "EcritureFichier.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace ulka {

namespace {

// Working files get a short name of their own: one built from the target's name could pass the
// system's 255-byte limit.
const QString ModeleProvisoire = QStringLiteral("/ulka-XXXXXX.tmp");

bool Echec(QString* raison, const QString& texte) {
    if (raison) *raison = texte;
    return false;
}

// Writes the bytes over the open file from its start, cuts it to their length, closes it and reads
// it back: a short write (full disc, size limit) can pass unnoticed by the write calls.
bool EcrireEtRelire(QFileDevice& f, const QByteArray& octets, QString* raison) {
    const QString incomplet =
        QStringLiteral("le fichier écrit ne correspond pas aux données (disque plein ?)");
    // A write cut short by the system leaves no useful reason of its own ("Unknown error").
    const bool complet = f.seek(0) && f.write(octets) == octets.size() && f.flush();
    const bool coupe = complet && f.resize(octets.size());
    const QString erreur = !complet ? incomplet : f.errorString();
    f.close();
    if (!coupe) return Echec(raison, erreur);
    QFile relu(f.fileName());
    if (!relu.open(QIODevice::ReadOnly) || relu.readAll() != octets) return Echec(raison, incomplet);
    return true;
}

enum class Issue { Fait, Echoue, DossierRefuse };

Issue RemplacerParRenommage(const QString& chemin, const QByteArray& octets, QString* raison) {
    QFileDevice::Permissions droits = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                      QFileDevice::ReadUser | QFileDevice::WriteUser |
                                      QFileDevice::ReadGroup | QFileDevice::ReadOther;
    if (FichierExiste(chemin)) {
        // Like an "archive only" reset: a read-only file is replaced like any other.
        droits = QFile::permissions(chemin) | QFileDevice::WriteOwner | QFileDevice::WriteUser;
    }
    QTemporaryFile nouveau(QFileInfo(chemin).absolutePath() + ModeleProvisoire);
    if (!nouveau.open()) {
        Echec(raison, nouveau.errorString());
        return Issue::DossierRefuse;
    }
    if (!EcrireEtRelire(nouveau, octets, raison)) return Issue::Echoue;
    nouveau.setPermissions(droits);
    std::error_code erreur;
    std::filesystem::rename(QFile::encodeName(nouveau.fileName()).toStdString(),
                            QFile::encodeName(chemin).toStdString(), erreur);
    if (erreur) {
        Echec(raison, QString::fromLocal8Bit(erreur.message().c_str()));
        return Issue::Echoue;
    }
    nouveau.setAutoRemove(false); // it is the file now
    return Issue::Fait;
}

bool EcrireSurPlace(const QString& chemin, const QByteArray& octets, QString* raison) {
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadWrite)) return Echec(raison, fichier.errorString());
    const QByteArray ancien = fichier.readAll();
    if (fichier.error() != QFileDevice::NoError) return Echec(raison, fichier.errorString());

    // A copy of the old contents elsewhere, made before the file is touched: if the write fails and
    // so does putting them back, they are still on the disc.
    QTemporaryFile copie(QDir::tempPath() + ModeleProvisoire);
    QString pourquoi;
    if (!copie.open() || !EcrireEtRelire(copie, ancien, &pourquoi))
        return Echec(raison, QStringLiteral("aucune copie de l'ancien contenu n'a pu être faite : ") +
                                 (pourquoi.isEmpty() ? copie.errorString() : pourquoi));

    if (EcrireEtRelire(fichier, octets, raison)) return true;
    QString ignore;
    if (fichier.open(QIODevice::ReadWrite) && EcrireEtRelire(fichier, ancien, &ignore)) return false;
    copie.setAutoRemove(false);
    if (raison)
        *raison += QStringLiteral("\nL'ancien contenu est conservé dans") + LigneChemin(copie.fileName());
    return false;
}

} // namespace

bool FichierExiste(const QString& chemin) {
    return !chemin.isEmpty() && QFileInfo(chemin).isFile();
}

bool EcrireFichierAtomique(const QString& chemin, const QByteArray& octets, QString* raison) {
    QString refus;
    switch (RemplacerParRenommage(chemin, octets, &refus)) {
    case Issue::Fait:
        return true;
    case Issue::Echoue:
        return Echec(raison, refus);
    case Issue::DossierRefuse:
        break;
    }
    // The folder takes no new file; a writable file can still be rewritten where it is.
    if (FichierExiste(chemin) && QFileInfo(chemin).isWritable())
        return EcrireSurPlace(chemin, octets, raison);
    return Echec(raison, refus);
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
