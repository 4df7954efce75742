#pragma once
// Helpers shared by the file tests (course files and the settings store).

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtGlobal>

#include <csignal>
#include <initializer_list>

#include <sys/resource.h>
#include <unistd.h>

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

// Folder and file permissions do not bind the superuser: tests of them skip when run as root.
inline bool SuperUtilisateur() {
    return geteuid() == 0;
}
inline constexpr const char* RaisonSuperUtilisateur =
    "permissions do not bind the superuser: run this test as an ordinary user";

// Points the system's temporary folder (TMPDIR) at the given folder, so a test sees every working
// file left there; restores it on exit.
class TemporairesDans {
  public:
    explicit TemporairesDans(const QString& dossier)
        : avait_(qEnvironmentVariableIsSet("TMPDIR")), avant_(qgetenv("TMPDIR")) {
        qputenv("TMPDIR", QFile::encodeName(dossier));
    }
    ~TemporairesDans() {
        if (avait_)
            qputenv("TMPDIR", avant_);
        else
            qunsetenv("TMPDIR");
    }
    TemporairesDans(const TemporairesDans&) = delete;
    TemporairesDans& operator=(const TemporairesDans&) = delete;

  private:
    bool avait_;
    QByteArray avant_;
};

// Makes every write of this process fail past the given size, the way a full disc does; restores on exit.
class LimiteEcriture {
  public:
    explicit LimiteEcriture(rlim_t octets) {
        getrlimit(RLIMIT_FSIZE, &avant_);
        ancien_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit r = avant_;
        r.rlim_cur = octets;
        setrlimit(RLIMIT_FSIZE, &r);
    }
    ~LimiteEcriture() {
        setrlimit(RLIMIT_FSIZE, &avant_);
        std::signal(SIGXFSZ, ancien_);
    }
    LimiteEcriture(const LimiteEcriture&) = delete;
    LimiteEcriture& operator=(const LimiteEcriture&) = delete;

  private:
    rlimit avant_{};
    void (*ancien_)(int) = nullptr;
};

} // namespace ulka::test
