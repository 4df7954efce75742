/*
 * Reads the program's embedded texts: TexteRessource registers the resource, opens the named file
 * and hands its bytes to LireLignes, which splits them into lines.
 */
#include "LignesTexte.h"

#include <QFile>

// Outside any namespace: the resource's registration function is a global one.
static void ChargerTextes() {
    Q_INIT_RESOURCE(textes);
}

namespace ulka {

QStringList LireLignes(QByteArrayView donnees) {
    QStringList lignes;
    qsizetype debut = 0;
    while (debut < donnees.size()) {
        qsizetype fin = donnees.indexOf('\n', debut);
        // The next start is fixed before fin takes its default, so a last line without LF still
        // ends at the end of the data.
        const qsizetype suivant = fin < 0 ? donnees.size() : fin + 1;
        if (fin < 0) fin = donnees.size();
        QByteArrayView ligne = donnees.sliced(debut, fin - debut);
        if (ligne.endsWith('\r')) ligne.chop(1);
        // Compared after the CR is dropped, so "FIN" ending in CR LF also stops the reading.
        if (ligne == "FIN") break;
        lignes.append(QString::fromUtf8(ligne));
        debut = suivant;
    }
    return lignes;
}

QStringList TexteRessource(const QString& nom) {
    ChargerTextes();
    QFile fichier(QStringLiteral(":/textes/%1.txt").arg(nom));
    if (!fichier.open(QIODevice::ReadOnly)) return {};
    return LireLignes(fichier.readAll());
}

} // namespace ulka
