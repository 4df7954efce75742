/*
 * Walks a folder tree depth-first and collects the exercise files that meet the search criteria.
 * Parcours holds the canonical root, the set of folders already entered and the running
 * BilanRecherche. Lancer starts the walk, Dossier recurses through folders, and Fichier tests each
 * file and records a match. The suivi callbacks fire as sub-folders are entered, after each file
 * and on each match. RechercherExercices builds one Parcours and runs it once.
 */
#include "RechercheExercices.h"

#include "course/files/Chemins.h"
#include "course/files/CheminsSurs.h"
#include "course/files/EnTeteExercice.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace ulka {

namespace {

class Parcours {
  public:
    Parcours(const QString& rep, const CriteresRecherche& c, const SuiviRecherche& s)
        : rep_(QDir::cleanPath(rep)), repCanonique_(QFileInfo(rep).canonicalFilePath()), c_(c), s_(s) {}

    BilanRecherche Lancer() {
        // An empty canonical root means rep cannot be resolved; the result then lists no files and
        // counts zero unreadable ones.
        if (!repCanonique_.isEmpty()) Dossier(rep_);
        return std::move(bilan_);
    }

  private:
    // Compares canonical paths, so links and ".." are resolved first; the added '/' keeps a
    // sibling such as /cours2 from passing for a child of /cours.
    bool Dedans(const QFileInfo& info) const {
        const QString canonique = info.canonicalFilePath();
        return !canonique.isEmpty() &&
               (canonique == repCanonique_ || canonique.startsWith(repCanonique_ + QLatin1Char('/')));
    }

    void Dossier(const QString& chemin) {
        const QFileInfo info(chemin);
        // Checking the canonical path stops loops: a link leading back to a folder already entered
        // is skipped.
        if (!Dedans(info) || visites_.contains(info.canonicalFilePath())) return;
        visites_.insert(info.canonicalFilePath());
        QDir dossier(chemin);
        const QDir::SortFlags tri = QDir::Name | QDir::IgnoreCase;
        for (const QFileInfo& f : dossier.entryInfoList({QStringLiteral("*.exo")},
                                                        QDir::Files | QDir::Hidden | QDir::System, tri)) {
            // A linked file is tested only when its target lies below the root, but the fichier
            // callback fires for every listed name, tested or not.
            if (!f.isSymLink() || Dedans(f)) Fichier(f.filePath());
            if (s_.fichier) s_.fichier();
        }
        for (const QFileInfo& sous :
             dossier.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, tri)) {
            if (s_.dossier) s_.dossier(sous.filePath());
            Dossier(sous.filePath());
        }
    }

    void Fichier(const QString& chemin) {
        const QString nom = QFileInfo(chemin).fileName();
        if (!c_.nom.isEmpty() && !nom.contains(c_.nom, Qt::CaseInsensitive)) return;
        const bool texte = !c_.texte.isEmpty();
        if (texte || c_.AvecConnexions()) {
            EnTeteExercice e;
            if (!LireEnTeteExercice(chemin, texte, c_.AvecConnexions(), e)) {
                ++bilan_.illisibles;
                return;
            }
            // Each failed criterion returns at once, so the criteria combine with "and".
            if (texte && !e.enonce.contains(c_.texte, Qt::CaseInsensitive)) return;
            // An accessory criterion needs one of the two saved channels to hold its source
            // number: 1 for Gbf, 2 for Alim, 3 for Piles, 4 for Dynamo.
            auto voie = [&e](int source) { return e.SauveVoieA == source || e.SauveVoieB == source; };
            if (c_.Gbf && !voie(1)) return;
            if (c_.Alim && !voie(2)) return;
            if (c_.Piles && !voie(3)) return;
            if (c_.Dynamo && !voie(4)) return;
            if (c_.Montage && e.SauveMontage != 1 && e.SauveMontage != 2) return;
            if (c_.Voltmetre && e.EtatVoltmetre != 1 && e.EtatVoltmetre != 2) return;
            if (c_.Chrono && !e.ChronoFlag) return;
        }
        // Made relative to rep_ as given, not to the canonical root.
        bilan_.trouves << CheminRelatif(rep_, chemin);
        if (s_.trouve) s_.trouve(bilan_.trouves.back());
    }

    QString rep_, repCanonique_;
    const CriteresRecherche& c_;
    const SuiviRecherche& s_;
    QSet<QString> visites_;
    BilanRecherche bilan_;
};

} // namespace

BilanRecherche RechercherExercices(const QString& rep, const CriteresRecherche& criteres,
                                   const SuiviRecherche& suivi) {
    return Parcours(rep, criteres, suivi).Lancer();
}

} // namespace ulka
