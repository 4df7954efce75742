/*
 * CopierCoursDepart lists the .sea files of the installed folder, skips those named in the memory
 * file or already present in the course folder, and copies the rest one at a time. For each
 * session, PreparerExercices first reads the session and all its exercises and collects what to
 * write, so a missing or conflicting exercise stops the session before anything is written.
 * CopierSeance then writes the exercises, removes the ones it wrote if a later write fails, and
 * writes the session file last. The memory file is rewritten only when its list has changed.
 */
#include "CopieCours.h"

#include "course/files/Chemins.h"
#include "course/files/EcritureFichier.h"
#include "course/files/FichierExercice.h"
#include "course/files/Seance.h"

#include <QDir>
#include <QFileInfo>

namespace ulka {

namespace {

// 1 << 20 bytes (1 MiB) caps the session files and the memory file read here.
constexpr qint64 TailleMaxSeance = 1 << 20;

QStringList LireMemoire(const QString& chemin) {
    QByteArray octets;
    if (!LireFichier(chemin, TailleMaxSeance, octets)) return {};
    // A missing or unreadable memory file gives an empty list, so every session counts as never
    // offered; blank lines are dropped.
    return QString::fromUtf8(octets).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

struct Copie {
    QString source, cible;
    QByteArray octets;
};

// The exercise files of a session to copy; false with a message when the session must be left out.
bool PreparerExercices(const QString& source, const QString& repLogiciel, const QString& seanceSource,
                       std::vector<Copie>& copies, QString& erreur) {
    Seance s;
    LireSeance(seanceSource, source, s);
    for (int k = 1; k <= s.NbExos; ++k) {
        const QString entree = s.Chemin(k);
        const QString relatif = CheminRelatif(source, entree);
        QByteArray octets;
        // An empty relative path leaves the session out, as does a missing or unreadable exercise
        // file.
        if (relatif.isEmpty() || !FichierExiste(entree) || !LireFichier(entree, TailleMaxExercice, octets)) {
            erreur = QStringLiteral("L'exercice %1 de la séance installée est introuvable.").arg(k) +
                     LigneChemin(entree);
            return false;
        }
        const QString cible = CheminComplet(repLogiciel, relatif);
        if (FichierExiste(cible)) {
            QByteArray present;
            // An identical file already in place is neither copied nor treated as a conflict.
            if (LireFichier(cible, TailleMaxExercice + 1, present) && present == octets) continue;
            erreur =
                QStringLiteral("Un autre exercice porte déjà ce nom dans le dossier des séances : la séance "
                               "n'a pas été copiée.") +
                LigneChemin(cible);
            return false;
        }
        // The bytes already read are stored, so the copy writes exactly what was compared.
        copies.push_back({entree, cible, octets});
    }
    return true;
}

bool CopierSeance(const QString& source, const QString& repLogiciel, const QString& nom, QString& erreur) {
    const QString seanceSource = CheminComplet(source, nom);
    QByteArray seance;
    if (!LireFichier(seanceSource, TailleMaxSeance, seance)) {
        erreur = QStringLiteral("La séance installée ne peut pas être lue.") + LigneChemin(seanceSource);
        return false;
    }
    std::vector<Copie> copies;
    if (!PreparerExercices(source, repLogiciel, seanceSource, copies, erreur)) return false;
    QStringList ecrits;
    // Only the files this call wrote are removed; exercises found identical were never added to
    // ecrits.
    auto defaire = [&ecrits] {
        for (const QString& f : ecrits)
            QFile::remove(f);
    };
    for (const Copie& c : copies) {
        QString raison;
        if (!QDir().mkpath(QFileInfo(c.cible).absolutePath()) ||
            !EcrireFichierAtomique(c.cible, c.octets, &raison)) {
            defaire();
            erreur =
                QStringLiteral("L'exercice ne peut pas être copié : %1").arg(raison) + LigneChemin(c.cible);
            return false;
        }
        ecrits << c.cible;
    }
    // The session file is written last: if it cannot be written, the exercises written for it are
    // removed as well.
    const QString cible = CheminComplet(repLogiciel, nom);
    QString raison;
    if (!EcrireFichierAtomique(cible, seance, &raison)) {
        defaire();
        erreur = QStringLiteral("La séance ne peut pas être copiée : %1").arg(raison) + LigneChemin(cible);
        return false;
    }
    return true;
}

} // namespace

QString DossierCoursInstalle(const QString& dossierProgramme) {
    return QDir::cleanPath(dossierProgramme + QStringLiteral("/../share/ulka/cours"));
}

BilanCopie CopierCoursDepart(const QString& source, const QString& repLogiciel) {
    BilanCopie bilan;
    const QDir dossier(source);
    // Nothing is copied without a source, or when the source is the course folder itself, where
    // each file would be copied onto itself.
    if (source.isEmpty() || !dossier.exists() || QDir::cleanPath(source) == QDir::cleanPath(repLogiciel))
        return bilan;
    const QString cheminMemoire = CheminComplet(repLogiciel, QLatin1String(NomMemoireCours));
    QStringList memoire = LireMemoire(cheminMemoire);
    const QStringList avant = memoire;
    const QStringList seances =
        dossier.entryList({QStringLiteral("*.sea")}, QDir::Files | QDir::Readable, QDir::Name);
    for (const QString& nom : seances) {
        if (memoire.contains(nom)) continue;
        // A session file already in the course folder is recorded as offered and left untouched.
        if (QFileInfo::exists(CheminComplet(repLogiciel, nom))) {
            memoire << nom; // the teacher's own session of that name stays
            continue;
        }
        QString erreur;
        if (CopierSeance(source, repLogiciel, nom, erreur)) {
            bilan.copiees << nom;
            memoire << nom;
        } else {
            // A failed session is not added to the memory, so the next start tries it again.
            bilan.erreurs << erreur;
        }
    }
    if (memoire != avant) {
        QString raison;
        // Names are joined one per line with a final newline, which matches the split in
        // LireMemoire.
        if (!EcrireFichierAtomique(cheminMemoire, memoire.join(QLatin1Char('\n')).toUtf8() + '\n', &raison))
            bilan.erreurs << QStringLiteral(
                                 "La liste des séances déjà proposées ne peut pas être écrite : %1")
                                     .arg(raison) +
                                 LigneChemin(cheminMemoire);
    }
    return bilan;
}

} // namespace ulka
