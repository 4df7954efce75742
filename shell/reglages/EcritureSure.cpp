#include "EcritureSure.h"

#include "course/files/EcritureFichier.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>

namespace ulka {

namespace {

bool StockeDansUnFichier(const QSettings& s) {
#if defined(Q_OS_WIN) || defined(Q_OS_DARWIN)
    return s.format() == QSettings::IniFormat;
#else
    return s.format() == QSettings::IniFormat || s.format() == QSettings::NativeFormat;
#endif
}

bool MemeValeur(const QVariant& lue, const QString& attendue) {
    if (!lue.isValid()) return false;
    // An INI line holding commas comes back as a list.
    if (lue.metaType().id() == QMetaType::QStringList)
        return lue.toStringList().join(QLatin1Char(',')) == attendue;
    return lue.toString() == attendue;
}

std::optional<QString> PremiereDifference(const QSettings& relu, const std::vector<ValeurStockee>& valeurs) {
    for (const ValeurStockee& v : valeurs)
        if (!MemeValeur(relu.value(v.cle), v.texte)) return v.cle;
    return std::nullopt;
}

std::optional<QString> EcrireDirectement(QSettings& s, const std::vector<ValeurStockee>& valeurs) {
    for (const ValeurStockee& v : valeurs)
        s.setValue(v.cle, v.texte);
    s.sync();
    if (s.status() == QSettings::AccessError) return valeurs.front().cle;
    const QSettings relu(s.fileName(), s.format());
    return PremiereDifference(relu, valeurs);
}

std::optional<QString> EcrireParRemplacement(QSettings& s, const std::vector<ValeurStockee>& valeurs) {
    const QString premiere = valeurs.front().cle;
    const QString chemin = s.fileName();
    QDir().mkpath(QFileInfo(chemin).absolutePath());

    // Keys of the store that are not ours are carried over as well as Qt can; only ours are
    // checked, since a damaged store may hold keys that cannot be written back as they were read.
    QMap<QString, QVariant> contenu;
    for (const QString& cle : s.allKeys())
        contenu[cle] = s.value(cle);
    for (const ValeurStockee& v : valeurs)
        contenu[v.cle] = v.texte;

    // The new store is composed in the system's temporary folder and checked there; only its bytes
    // then go to the store's file, by the program's one safe write.
    const QTemporaryDir travail(QDir::tempPath() + QStringLiteral("/ulka-XXXXXX"));
    if (!travail.isValid()) return premiere;
    const QString nouveau = travail.filePath(QStringLiteral("n.ini"));
    {
        QSettings ecrit(nouveau, QSettings::IniFormat);
        for (auto it = contenu.cbegin(); it != contenu.cend(); ++it)
            ecrit.setValue(it.key(), it.value());
        ecrit.sync();
        if (ecrit.status() == QSettings::AccessError) return premiere;
    }
    const QString controle = travail.filePath(QStringLiteral("c.ini"));
    if (!QFile::copy(nouveau, controle)) return premiere;
    {
        const QSettings relu(controle, QSettings::IniFormat);
        if (const auto cle = PremiereDifference(relu, valeurs)) return cle;
    }
    QByteArray octets;
    if (!LireFichier(nouveau, QFileInfo(nouveau).size(), octets) || !EcrireFichierAtomique(chemin, octets))
        return premiere;
    s.sync(); // the store now sees the new file
    return std::nullopt;
}

} // namespace

std::optional<QString> EcrireValeurs(QSettings& magasin, const std::vector<ValeurStockee>& valeurs) {
    if (valeurs.empty()) return std::nullopt;
    if (!magasin.isWritable()) return valeurs.front().cle;
    return StockeDansUnFichier(magasin) ? EcrireParRemplacement(magasin, valeurs)
                                        : EcrireDirectement(magasin, valeurs);
}

} // namespace ulka
