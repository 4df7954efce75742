/*
 * Builds the key paths that error messages quote, and opens the settings store. The store is
 * either the current user's native store, under an application name made from NomLogiciel, or an
 * INI file at a given path.
 */
#include "MagasinReglages.h"

#include "shell/utilitaires/Constantes.h"

namespace ulka {

QString CleReglages() {
    return QStringLiteral("Software\\Tamrick\\Ulka\\") + NomLogiciel();
}

QString CleSection(const QString& section) {
    return CleReglages() + QLatin1Char('\\') + section;
}

std::unique_ptr<QSettings> OuvrirReglagesUtilisateur() {
#ifdef Q_OS_WIN
    const QString application = QStringLiteral("Ulka\\") + NomLogiciel();
#else
    const QString application = QStringLiteral("Ulka/") + NomLogiciel(); // one sub-folder, as on Windows
#endif
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                       QStringLiteral("Tamrick"), application);
}

std::unique_ptr<QSettings> OuvrirReglagesFichier(const QString& chemin) {
    return std::make_unique<QSettings>(chemin, QSettings::IniFormat);
}

} // namespace ulka
