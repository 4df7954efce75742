/*
 * Reads the starter course from disk. LireCours goes through the root's sub-folders in name order.
 * Each sub-folder holding seance.txt is read by LireSeanceCours, which takes the session's title
 * and folder, then parses every other .txt file there as an exercise and checks its window layout.
 * The first fault stops the whole read and leaves a French message naming the file.
 */
#include "SourceCours.h"

#include "Dispositions.h"
#include "course/files/Seance.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace ulka {

namespace {

// Files larger than 64 KiB are refused with the same message as unreadable ones, before anything
// is read.
constexpr qint64 TailleMaxSource = 64 * 1024;
constexpr const char* NomSeance = "seance.txt";

bool LireTexte(const QString& chemin, QString& texte, QString& erreur) {
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly) || f.size() > TailleMaxSource) {
        erreur = QStringLiteral("%1 : illisible ou trop long").arg(chemin);
        return false;
    }
    texte = QString::fromUtf8(f.readAll());
    return true;
}

// Folder and file names stand in session files written in Windows-1252 and on every system: plain
// letters, digits, '-' and '_'.
bool NomSimple(const QString& nom) {
    static const QRegularExpression m(QStringLiteral("^[A-Za-z0-9_-]+$"));
    return m.match(nom).hasMatch();
}

bool LireSeanceCours(const QString& dossier, SeanceCours& s, QString& erreur) {
    QString texte;
    const QString chemin = QDir(dossier).filePath(QLatin1String(NomSeance));
    if (!LireTexte(chemin, texte, erreur)) return false;
    // Each non-blank, non-comment line must be titre or dossier; when a key repeats, the last
    // value wins.
    for (const QString& brute : texte.split(QLatin1Char('\n'))) {
        const QString ligne = brute.trimmed();
        if (ligne.isEmpty() || ligne.startsWith(QLatin1Char('#'))) continue;
        // A line without '=' gives -1 here, and a line starting with '=' gives 0; both fail the
        // egal > 0 tests and reach the error branch.
        const qsizetype egal = ligne.indexOf(QLatin1Char('='));
        const QString cle = ligne.left(egal).trimmed(), valeur = ligne.mid(egal + 1).trimmed();
        if (egal > 0 && cle == QLatin1String("titre")) {
            s.titre = valeur;
        } else if (egal > 0 && cle == QLatin1String("dossier")) {
            s.dossier = valeur;
        } else {
            erreur = QStringLiteral("%1 : « %2 » inattendu (titre = ..., dossier = ...)").arg(chemin, ligne);
            return false;
        }
    }
    // The title becomes the session's file name, so characters that Windows refuses in file names
    // are rejected.
    static const QRegularExpression interdits(QStringLiteral(R"([\\/:*?"<>|])"));
    if (s.titre.isEmpty() || s.titre.contains(interdits) || !NomSimple(s.dossier)) {
        erreur =
            QStringLiteral("%1 : un titre utilisable comme nom de fichier et un dossier en lettres simples "
                           "sont demandés")
                .arg(chemin);
        return false;
    }
    // Exercises follow file-name order, and seance.txt itself is skipped. For example, "ex1.txt"
    // in a session whose dossier is "s1" gives relatif "s1/ex1.exo".
    const QStringList fichiers = QDir(dossier).entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name);
    for (const QString& f : fichiers) {
        if (f == QLatin1String(NomSeance)) continue;
        const QString base = f.chopped(4);
        ExerciceCours e;
        e.source = QDir(dossier).filePath(f);
        e.relatif = s.dossier + QLatin1Char('/') + base + QStringLiteral(".exo");
        if (!NomSimple(base)) {
            erreur = QStringLiteral("%1 : nom de fichier en lettres simples demandé").arg(e.source);
            return false;
        }
        // texte is reused here, so it now holds the exercise rather than seance.txt.
        if (!LireTexte(e.source, texte, erreur)) return false;
        QString pourquoi;
        // Both the parse and the layout check must pass; either failure is prefixed with the
        // exercise's path.
        if (!LireSourceExercice(texte, e.contenu, pourquoi) ||
            !VerifierDisposition(e.contenu.banc, pourquoi)) {
            erreur = QStringLiteral("%1 : %2").arg(e.source, pourquoi);
            return false;
        }
        s.exercices.push_back(std::move(e));
    }
    // The exercise count is checked only after every file is read, so an empty folder fails here.
    if (s.exercices.empty() || static_cast<int>(s.exercices.size()) > NbExosMax) {
        erreur = QStringLiteral("%1 : une séance compte de 1 à %2 exercices").arg(dossier).arg(NbExosMax);
        return false;
    }
    return true;
}

} // namespace

// Sub-folders without seance.txt are skipped silently. On failure, seances keeps the sessions read
// before the fault.
bool LireCours(const QString& racine, std::vector<SeanceCours>& seances, QString& erreur) {
    seances.clear();
    const QDir dir(racine);
    for (const QString& sous : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QString dossier = dir.filePath(sous);
        if (!QFile::exists(QDir(dossier).filePath(QLatin1String(NomSeance)))) continue;
        SeanceCours s;
        if (!LireSeanceCours(dossier, s, erreur)) return false;
        seances.push_back(std::move(s));
    }
    if (seances.empty()) {
        erreur = QStringLiteral("%1 : aucune séance (dossier avec seance.txt)").arg(racine);
        return false;
    }
    return true;
}

} // namespace ulka
