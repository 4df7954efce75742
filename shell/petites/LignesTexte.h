#pragma once
// The texts the program carries (tips, about text): one entry per line, the line "FIN" ends the text.

#include <QByteArrayView>
#include <QStringList>

namespace ulka {

// The lines of `donnees` (UTF-8, LF or CR LF line ends) up to the line "FIN", which is not part of the
// result; a text without that line stops at the end of its data.
QStringList LireLignes(QByteArrayView donnees);

// The compiled-in text ":/textes/<nom>.txt" read by LireLignes; empty when there is no such text.
QStringList TexteRessource(const QString& nom);

} // namespace ulka
