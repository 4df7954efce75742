#pragma once
// Writing values into a QSettings store so that a failed write leaves the previous store whole.
//
// A file store is composed as a new file in the system's temporary folder, read back, and only then
// written over the store's file by the safe write that every file of the program uses. Reading back
// matters: Qt 6.4 reports success after a short write (a full disc, a file size limit), leaving a
// truncated file behind; and a QSettings reading the same path in the same process is served from
// Qt's cache, not from the disc, so the check reads the new file under another name.

#include <QSettings>
#include <QString>
#include <optional>
#include <vector>

namespace ulka {

struct ValeurStockee {
    QString cle; // "Section/Key"
    QString texte;
};

// Writes every value; the store's other keys are carried over. Returns nothing on success, else the key
// of the first value that could not be stored (the first one when nothing could be written).
// The store must have no group open.
std::optional<QString> EcrireValeurs(QSettings& magasin, const std::vector<ValeurStockee>& valeurs);

} // namespace ulka
