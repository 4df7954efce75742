// ulka-cours: writes the starter course from its sources: one exercise file per source, one session
// file per session, through the program's own codecs, and the teacher's answer sheet.
//   ulka-cours <sources folder> <output folder>

#include "Corrige.h"
#include "course/depart/SourceCours.h"
#include "course/files/Chemins.h"
#include "course/files/EcritureFichier.h"
#include "course/files/FichierExercice.h"
#include "course/files/Seance.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cstdio>

using namespace ulka;

namespace {

// Written last: its presence says the folder is ours to empty at the next run.
constexpr const char* Temoin = ".ulka-cours-genere";

int Echec(const QString& message) {
    std::fprintf(stderr, "ulka-cours : %s\n", qPrintable(message));
    return 1;
}

// Empties the output folder, but only one this tool made (or an empty one).
bool PreparerSortie(const QString& sortie, QString& erreur) {
    QDir d(sortie);
    if (d.exists() && !d.isEmpty() && !QFileInfo::exists(d.filePath(QLatin1String(Temoin)))) {
        erreur = QStringLiteral("%1 n'est pas vide et n'a pas été écrit par ulka-cours : rien n'est effacé")
                     .arg(sortie);
        return false;
    }
    if (d.exists() && !d.removeRecursively()) {
        erreur = QStringLiteral("%1 ne peut pas être vidé").arg(sortie);
        return false;
    }
    if (!QDir().mkpath(sortie)) {
        erreur = QStringLiteral("%1 ne peut pas être créé").arg(sortie);
        return false;
    }
    return true;
}

bool EcrireSeanceCours(const SeanceCours& s, const QString& sortie, QString& erreur) {
    Seance seance;
    seance.FichierSeance = CheminComplet(sortie, s.NomFichier());
    for (const ExerciceCours& e : s.exercices) {
        const QString chemin = CheminComplet(sortie, e.relatif);
        QDir().mkpath(QFileInfo(chemin).absolutePath());
        const Resultat r = EnregistrerExercice(chemin, e.contenu.banc, e.contenu.enonce);
        if (!r) {
            erreur = e.source + QStringLiteral(" : ") + r.message;
            return false;
        }
        seance.ExoChemins[static_cast<std::size_t>(seance.NbExos++)] = chemin;
    }
    const Resultat r = EcrireSeance(seance, sortie);
    if (!r) erreur = s.NomFichier() + QStringLiteral(" : ") + r.message;
    return r.ok();
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3)
        return Echec(QStringLiteral("usage : ulka-cours <dossier des sources> <dossier de sortie>"));
    const QString sources = args[1], sortie = QDir::cleanPath(QDir(args[2]).absolutePath());

    std::vector<SeanceCours> seances;
    QString erreur;
    if (!LireCours(sources, seances, erreur)) return Echec(erreur);
    if (!PreparerSortie(sortie, erreur)) return Echec(erreur);
    int nbExercices = 0;
    for (const SeanceCours& s : seances) {
        if (!EcrireSeanceCours(s, sortie, erreur)) return Echec(erreur);
        nbExercices += static_cast<int>(s.exercices.size());
    }
    QString raison;
    if (!EcrireFichierAtomique(CheminComplet(sortie, QStringLiteral("corrige.html")),
                               PageCorrige(seances).toUtf8(), &raison) ||
        !EcrireFichierAtomique(CheminComplet(sortie, QLatin1String(Temoin)), QByteArray(), &raison))
        return Echec(raison);
    std::printf("ulka-cours : %d séances, %d exercices écrits dans %s\n", static_cast<int>(seances.size()),
                nbExercices, qPrintable(sortie));
    return 0;
}
