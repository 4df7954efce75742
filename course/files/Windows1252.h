#pragma once
// The Windows-1252 character set of the stored files. Decoding maps every byte to one character
// (the five unassigned bytes to the control characters of the same number), so a decoded file
// encodes back to the same bytes.

#include <QByteArray>
#include <QString>

namespace ulka {

QString DepuisWindows1252(const QByteArray& octets);
QString DepuisWindows1252(const char* octets, qsizetype n);

// Characters outside the set become '?'.
QByteArray VersWindows1252(const QString& texte);

bool EstCodableWindows1252(const QString& texte);

} // namespace ulka
