#pragma once
// Where the settings live: the user's own store (the registry key
// "Software\Tamrick\Ulka\<NomLogiciel>" on Windows, ~/.config/Tamrick/Ulka/<NomLogiciel>.conf on
// Linux), or a given file for tests and tools.

#include <QSettings>
#include <QString>
#include <memory>

namespace ulka {

// The store's key path as messages name it: "Software\Tamrick\Ulka\" + NomLogiciel.
QString CleReglages();

// The key path of one section, for the write error message.
QString CleSection(const QString& section);

// The current user's store, in the platform's own format.
std::unique_ptr<QSettings> OuvrirReglagesUtilisateur();

// A store kept in the given INI file (created on the first write).
std::unique_ptr<QSettings> OuvrirReglagesFichier(const QString& chemin);

} // namespace ulka
