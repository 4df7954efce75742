#pragma once
// One Ulka at a time: a lock file in the user's runtime folder, taken before any window exists. A lock
// left by a program that crashed is taken over.

#include <QString>

#include <memory>

class QLockFile;

namespace ulka {

class InstanceUnique {
  public:
    // `dossier`: where the lock lives (the user's runtime folder when empty).
    explicit InstanceUnique(const QString& nom, const QString& dossier = QString());
    ~InstanceUnique();
    // True when this process holds the lock; false when another instance runs.
    bool Acquerir();
    QString Chemin() const { return chemin_; }

  private:
    QString chemin_;
    std::unique_ptr<QLockFile> verrou_;
};

} // namespace ulka
