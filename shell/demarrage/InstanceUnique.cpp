/*
 * Wraps a QLockFile named after the instance. The constructor only builds the path and prepares
 * the lock; Acquerir takes it without waiting.
 */
#include "InstanceUnique.h"

#include <QDir>
#include <QLockFile>
#include <QStandardPaths>

namespace ulka {

InstanceUnique::InstanceUnique(const QString& nom, const QString& dossier) {
    QString ou = dossier;
    if (ou.isEmpty()) ou = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (ou.isEmpty()) ou = QDir::tempPath();
    QDir().mkpath(ou);
    chemin_ = QDir(ou).filePath(nom + QStringLiteral(".lock"));
    verrou_ = std::make_unique<QLockFile>(chemin_);
    verrou_->setStaleLockTime(0); // only a dead owner makes a lock stale, never its age
}

InstanceUnique::~InstanceUnique() = default;

bool InstanceUnique::Acquerir() {
    // Once held, later calls return true through isLocked without trying to lock again.
    return verrou_->isLocked() || verrou_->tryLock(0);
}

} // namespace ulka
