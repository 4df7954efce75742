/*
 * Packs a session file and the exercise files it names into one tagged image, and unpacks such
 * images back into the course folder. The image starts with a "SEC " head holding the total length
 * and a "SEA " record with the session bytes. One "EXO " record follows per exercise, and each
 * record is a 4-byte tag, a size field, then its bytes. Unpacking checks the whole image and every
 * destination before writing, writes the session and then its exercises in order, and moves the
 * .sec into "Compact". Progress and warnings go through the optional SuiviCompactage callbacks.
 */
#include "Compactage.h"

#include "Chemins.h"
#include "CheminsSurs.h"
#include "EcritureFichier.h"
#include "FichierProfil.h"
#include "ImageBinaire.h"
#include "Seance.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <system_error>

namespace ulka {

namespace {

// NbExos sits under General, and each exercise's Chemin under its own EXO<k> section, counted from
// 1.
const QString SectionGeneral = QStringLiteral("General");
const QString CleNbExos = QStringLiteral("NbExos");
const QString CleChemin = QStringLiteral("Chemin");

QString SectionExo(int k) {
    return QStringLiteral("EXO") + QString::number(k);
}

// A tag running past the end of the image is false, never read short.
bool Tag(const QByteArray& image, qsizetype pos, const char (&tag)[5]) {
    return image.size() >= pos + 4 && image.mid(pos, 4) == QByteArray(tag, 4);
}

// A size24 field at pos; -1 when its fourth byte, always zero, is not.
qsizetype Taille(const QByteArray& image, qsizetype pos) {
    // Also -1 when the four bytes do not fit, so callers test one value for every malformed size.
    if (image.size() < pos + 4 || image[pos + 3] != '\0') return -1;
    LectureImage lu(image);
    lu.Sauter(pos);
    return lu.Taille24();
}

void Appeler(const std::function<void(int)>& f, int v) {
    if (f) f(v);
}

// Moves the file into the folder under its own name, or under "name (2).sec" and so on when
// `remplacer` is false and the name is taken.
bool Ranger(const QString& rep, const QString& chemin, bool remplacer, QString& destination,
            QString& raison) {
    const QString dossier = CheminComplet(rep, DossierCompact);
    // Testing a name inside the folder makes EcritureResteDans judge where the folder resolves, so
    // a "Compact" that is a link leading out of rep is refused.
    if (!QDir().mkpath(dossier) || !EcritureResteDans(rep, dossier + QStringLiteral("/x"))) {
        raison = QStringLiteral("le dossier « Compact » ne peut pas être créé dans le dossier du logiciel.");
        return false;
    }
    // completeBaseName keeps inner dots: for "a.b.sec" a taken name becomes "a.b (2).sec", then
    // "a.b (3).sec".
    const QString nom = QFileInfo(chemin).completeBaseName();
    destination = dossier + QLatin1Char('/') + QFileInfo(chemin).fileName();
    for (int n = 2; !remplacer && QFileInfo(destination).exists(); ++n)
        destination = dossier + QLatin1Char('/') + nom + QStringLiteral(" (%1).sec").arg(n);
    // The error_code form of rename throws nothing; its message becomes raison.
    std::error_code erreur;
    std::filesystem::rename(QFile::encodeName(chemin).toStdString(),
                            QFile::encodeName(destination).toStdString(), erreur);
    if (erreur) raison = QString::fromLocal8Bit(erreur.message().c_str());
    return !erreur;
}

// A file can be written at `chemin`: it is not a folder, no part of its folder is a file (on disk or
// another file of the same session), and no name is longer than the system takes.
bool Ecrivable(const QString& rep, const QString& chemin, const QStringList& destinations) {
    const QFileInfo info(chemin);
    // A link to a folder passes here; where a link leads is judged by EcritureResteDans.
    if (info.isDir() && !info.isSymLink()) return false;
    for (const QString& nom : CheminRelatif(rep, chemin).split(QLatin1Char('/')))
        if (QFile::encodeName(nom).size() > 255) return false;
    // Climbs parent by parent while longer than rep, so rep itself is not checked. Example: for
    // "/c/a.exo/b.exo" under rep "/c", "/c/a.exo" is refused if it is a file on disc or another
    // destination of the session.
    for (QString p = info.path(); p.size() > rep.size(); p = QFileInfo(p).path()) {
        const QFileInfo partie(p);
        if ((partie.exists() && !partie.isDir()) || destinations.contains(p)) return false;
    }
    return true;
}

QString NomSeance(const QString& chemin) {
    // Drops the four-character extension: "Lundi.sec" or "Lundi.sea" both give "Lundi".
    return QFileInfo(chemin).fileName().chopped(4);
}

} // namespace

QStringList FichiersDuDossier(const QString& rep, const QString& extension) {
    QDir dossier(rep);
    dossier.setNameFilters({QStringLiteral("*.") + extension});
    // Regular files only, hidden ones included; sorting ignores case, so the order is the same
    // from run to run.
    dossier.setFilter(QDir::Files | QDir::Hidden);
    dossier.setSorting(QDir::Name | QDir::IgnoreCase);
    QStringList chemins;
    for (const QString& nom : dossier.entryList())
        chemins << dossier.filePath(nom);
    return chemins;
}

QByteArray EncoderCompact(const QByteArray& sea, const std::vector<QByteArray>& exercices, QString* erreur) {
    // Each exercise adds 8 bytes of tag and size. Example: a 100-byte session with exercises of 50
    // and 70 bytes gives 16 + 100 + 58 + 78 = 252.
    qsizetype total = TailleEnteteCompact + sea.size();
    for (const QByteArray& e : exercices)
        total += 8 + e.size();
    // Once the total fits in 24 bits every size field does, so the casts below cut no value.
    if (total > TailleMaxCompact) {
        if (erreur)
            *erreur =
                QStringLiteral("La séance et ses exercices dépassent %1 octets, la taille la plus grande "
                               "qu'un fichier compacté puisse décrire.")
                    .arg(TailleMaxCompact);
        return {};
    }
    EcritureImage im;
    im.Reserver(total);
    im.Tag("SEC ");
    // This total is the image's final length, which DecoderCompact compares with the file's size.
    im.Taille24(static_cast<std::uint32_t>(total));
    im.Tag("SEA ");
    im.Taille24(static_cast<std::uint32_t>(sea.size()));
    im.Octets(sea);
    for (const QByteArray& e : exercices) {
        im.Tag("EXO ");
        im.Taille24(static_cast<std::uint32_t>(e.size()));
        im.Octets(e);
    }
    return im.Image();
}

Resultat DecoderCompact(const QByteArray& image, SeanceCompactee& contenu) {
    auto refus = [](const QString& texte) { return Resultat::Echec(texte); };
    if (image.size() < TailleEnteteCompact) return refus(QStringLiteral("le fichier est trop court."));
    if (!Tag(image, 0, "SEC ") || !Tag(image, 8, "SEA "))
        return refus(QStringLiteral("ce n'est pas un fichier de séance compactée."));
    // The size at 4 must equal the length exactly: a truncated file or one with trailing bytes is
    // refused.
    if (Taille(image, 4) != image.size())
        return refus(QStringLiteral("la longueur annoncée ne correspond pas à celle du fichier."));
    const qsizetype s = Taille(image, 12);
    if (s < 0 || TailleEnteteCompact + s > image.size())
        return refus(QStringLiteral("la séance annoncée dépasse la fin du fichier."));

    SeanceCompactee lu;
    lu.sea = image.mid(TailleEnteteCompact, s);
    std::vector<QByteArray> enregistrements;
    qsizetype pos = TailleEnteteCompact + s;
    // Every byte after the session must belong to an EXO record; the loop ends exactly at the end
    // or refuses.
    while (pos < image.size()) {
        if (image.size() - pos < 8 || !Tag(image, pos, "EXO "))
            return refus(QStringLiteral("un exercice est mal repéré ou tronqué."));
        const qsizetype e = Taille(image, pos + 4);
        // e is compared with the bytes left after this record's 8-byte head, so the record cannot
        // reach past the end.
        if (e < 0 || e > image.size() - pos - 8)
            return refus(QStringLiteral("un exercice annonce plus d'octets que le fichier n'en contient."));
        enregistrements.push_back(image.mid(pos + 8, e));
        pos += 8 + e;
    }

    const FichierProfil profil = FichierProfil::DepuisOctets(lu.sea);
    const std::optional<int> nb = EntierProfil(profil.Lire(SectionGeneral, CleNbExos));
    // A session without NbExos counts as none, and then no EXO record may follow.
    const int nbExos = nb.value_or(0);
    if (nbExos < 0 || nbExos > NbExosMax)
        return refus(QStringLiteral("la séance annonce %1 exercices (50 au plus).").arg(nbExos));
    if (static_cast<std::size_t>(nbExos) != enregistrements.size())
        return refus(QStringLiteral("la séance annonce %1 exercices mais le fichier en contient %2.")
                         .arg(nbExos)
                         .arg(enregistrements.size()));
    // Record k - 1 pairs with section EXO<k>; its Chemin must pass the length limit and
    // EstCheminExerciceSur.
    for (int k = 1; k <= nbExos; ++k) {
        const QString valeur = profil.Lire(SectionExo(k), CleChemin);
        if (valeur.size() > LongueurValeurMax || !EstCheminExerciceSur(valeur))
            return refus(
                QStringLiteral("le chemin de l'exercice %1 sort du dossier du logiciel ou ne nomme pas "
                               "un fichier d'exercice :")
                    .arg(k) +
                LigneChemin(valeur));
        lu.exercices.push_back({QDir::cleanPath(VersFormeNative(valeur)), enregistrements[k - 1]});
    }
    // contenu is replaced only here, so every refusal above leaves it untouched.
    contenu = std::move(lu);
    return Resultat::Reussi();
}

Resultat DecompacterFichier(const QString& rep, const QString& cheminSec, const SuiviCompactage& suivi) {
    const QString nom = NomSeance(cheminSec);
    // A refusal moves the .sec into "Compact" under a fresh name, so it is not tried again and no
    // earlier file there is overwritten.
    auto refuser = [&](const QString& raison) {
        QString destination, raisonRangement;
        const bool range = Ranger(rep, cheminSec, false, destination, raisonRangement);
        return Resultat::Echec(
            QStringLiteral("Le fichier de séance compactée suivant est refusé :") + LigneChemin(cheminSec) +
            QStringLiteral("\n\n") + raison.left(1).toUpper() + raison.mid(1) + QStringLiteral("\n\n") +
            (range ? QStringLiteral("Rien n'en a été écrit ; il a été rangé dans le dossier « Compact ».")
                   : QStringLiteral("Rien n'en a été écrit ; il n'a pas pu être rangé dans le dossier "
                                    "« Compact » : ") +
                         raisonRangement));
    };

    const QFileInfo info(cheminSec);
    // A name of spaces only, as in " .sec", would give a session file with a blank name.
    if (nom.isEmpty() || nom.trimmed().isEmpty())
        return refuser(QStringLiteral("le nom de la séance est vide."));
    if (info.size() > TailleMaxCompact) return refuser(QStringLiteral("le fichier est trop long."));
    QByteArray image;
    QString raison;
    // Reading one byte past the limit means a file grown since the size check fails
    // DecoderCompact's length test. A read failure returns without moving the file, so it is tried
    // again at the next run.
    if (!LireFichier(cheminSec, TailleMaxCompact + 1, image, &raison))
        return Resultat::Echec(QStringLiteral("Impossible de lire la séance compactée.") +
                               LigneChemin(cheminSec) + QStringLiteral("\n") + raison);
    SeanceCompactee contenu;
    const Resultat decode = DecoderCompact(image, contenu);
    if (!decode) return refuser(decode.message);

    // Every destination is checked before the first byte is written.
    const QString cheminSea = CheminComplet(rep, nom + QStringLiteral(".sea"));
    // Index 0 is the session file and index k + 1 the k-th exercise; the write loop relies on this
    // order.
    QStringList destinations{cheminSea};
    for (const ExerciceCompacte& e : contenu.exercices)
        destinations << CheminComplet(rep, e.relatif);
    for (const QString& d : destinations) {
        if (!EcritureResteDans(rep, d))
            return refuser(QStringLiteral("un de ses fichiers serait écrit hors du dossier du logiciel, "
                                          "au travers d'un lien :") +
                           LigneChemin(d));
        // Ecrivable gets the whole list so one file of the session cannot be the folder of
        // another.
        if (!Ecrivable(rep, d, destinations))
            return refuser(
                QStringLiteral("un de ses fichiers ne peut pas être écrit à cet endroit (un dossier "
                               "ou un fichier l'en empêche, ou un nom est trop long) :") +
                LigneChemin(d));
    }

    const int n = static_cast<int>(contenu.exercices.size());
    // The bar covers the session file plus n exercises: values 1 to n + 1.
    if (suivi.exercicesDebut) suivi.exercicesDebut(n + 1);
    auto ecrire = [&](const QString& chemin, const QByteArray& octets) {
        QString pourquoi;
        // Missing folders are made only now, after every check has passed.
        if (QDir().mkpath(QFileInfo(chemin).path()) && EcrireFichierAtomique(chemin, octets, &pourquoi))
            return Resultat::Reussi();
        return Resultat::Echec(QStringLiteral("Impossible d'écrire un fichier de la séance compactée") +
                               LigneChemin(cheminSec) + QStringLiteral("\n\n") + chemin +
                               QStringLiteral("\n") + pourquoi);
    };
    // A failed write returns without moving the .sec, which stays in rep; files already written
    // stay as they are.
    if (Resultat r = ecrire(cheminSea, contenu.sea); !r) return r;
    Appeler(suivi.exercicesPas, 1);
    for (int k = 0; k < n; ++k) {
        if (Resultat r = ecrire(destinations[k + 1], contenu.exercices[static_cast<std::size_t>(k)].octets);
            !r)
            return r;
        Appeler(suivi.exercicesPas, k + 2);
    }
    QString destination;
    // With remplacer true, an earlier .sec of the same name in "Compact" gives way to this one.
    if (!Ranger(rep, cheminSec, true, destination, raison))
        return Resultat::Echec(QStringLiteral("La séance a été décompactée mais son fichier n'a pas pu être "
                                              "rangé dans le dossier « Compact » :") +
                               LigneChemin(cheminSec) + QStringLiteral("\n") + raison);
    return Resultat::Reussi();
}

BilanCompactage DecompacterSeances(const QString& rep, const SuiviCompactage& suivi) {
    BilanCompactage bilan;
    const QStringList fichiers = FichiersDuDossier(rep, QStringLiteral("sec"));
    bilan.total = static_cast<int>(fichiers.size());
    // With no .sec, debut is never called.
    if (fichiers.isEmpty()) return bilan;
    Appeler(suivi.debut, bilan.total);
    for (int i = 0; i < bilan.total; ++i) {
        // A read failure, a refusal and a failed write all count as refused.
        const Resultat r = DecompacterFichier(rep, fichiers[i], suivi);
        if (r) {
            ++bilan.faites;
        } else {
            ++bilan.refusees;
            if (suivi.avertir) suivi.avertir(r.message);
        }
        Appeler(suivi.seanceFaite, i + 1);
    }
    return bilan;
}

BilanCompactage CompacterSeances(const QString& rep, const SuiviCompactage& suivi) {
    BilanCompactage bilan;
    const QStringList fichiers = FichiersDuDossier(rep, QStringLiteral("sea"));
    bilan.total = static_cast<int>(fichiers.size());
    // Unlike decompaction, debut is called even when no session is found.
    Appeler(suivi.debut, bilan.total);
    auto avertir = [&](const QString& texte) {
        if (suivi.avertir) suivi.avertir(texte);
    };
    for (int i = 0; i < bilan.total; ++i) {
        const QString& cheminSea = fichiers[i];
        const QString nom = NomSeance(cheminSea);
        const QString introuvable = QStringLiteral("Un des fichiers utilisés par la séance\n\"") + nom +
                                    QStringLiteral(".sea\" est introuvable.\n\nLe compactage de cette séance "
                                                   "est impossible.     \n");
        const QString impossible =
            QStringLiteral("La séance \"") + nom + QStringLiteral(".sea\" ne peut pas être compactée :\n");

        QByteArray sea;
        QString raison;
        // A .sea that is a link leading out of rep is not read.
        if (!ResteDans(rep, cheminSea)) {
            avertir(impossible +
                    QStringLiteral("son fichier est un lien qui mène hors du dossier du logiciel."));
            Appeler(suivi.seanceFaite, i + 1);
            continue;
        }
        if (QFileInfo(cheminSea).size() > TailleMaxCompact ||
            !LireFichier(cheminSea, TailleMaxCompact, sea, &raison)) {
            avertir(impossible + QStringLiteral("son fichier ne peut pas être lu. ") + raison);
            Appeler(suivi.seanceFaite, i + 1);
            continue;
        }
        const FichierProfil profil = FichierProfil::DepuisOctets(sea);
        const int nbExos = EntierProfil(profil.Lire(SectionGeneral, CleNbExos)).value_or(0);
        bool bon = true;
        // An out-of-range count stops this session, but its bar is still started with one step.
        if (nbExos < 0 || nbExos > NbExosMax) {
            avertir(impossible + QStringLiteral("elle annonce %1 exercices (50 au plus).").arg(nbExos));
            bon = false;
        }
        if (suivi.exercicesDebut) suivi.exercicesDebut(bon ? nbExos + 1 : 1);
        Appeler(suivi.exercicesPas, 1);
        std::vector<QByteArray> exercices;
        // Stops at the first exercise that fails, so a session gives at most one warning.
        for (int k = 1; bon && k <= nbExos; ++k) {
            const QString valeur = profil.Lire(SectionExo(k), CleChemin);
            // Built before the check but used only once EstCheminExerciceSur has accepted the
            // value.
            const QString chemin = CheminComplet(rep, QDir::cleanPath(VersFormeNative(valeur)));
            if (!EstCheminExerciceSur(valeur)) {
                avertir(impossible +
                        QStringLiteral("son exercice %1 n'est pas un fichier d'exercice du dossier "
                                       "du logiciel :")
                            .arg(k) +
                        LigneChemin(valeur));
                bon = false;
            } else if (!FichierExiste(chemin) || !ResteDans(rep, chemin)) {
                avertir(introuvable);
                bon = false;
            } else if (QByteArray octets; LireFichier(chemin, TailleMaxCompact, octets, &raison)) {
                exercices.push_back(std::move(octets));
                Appeler(suivi.exercicesPas, k + 1);
            } else {
                avertir(impossible + QStringLiteral("un de ses exercices ne peut pas être lu.") +
                        LigneChemin(chemin) + QStringLiteral("\n") + raison);
                bon = false;
            }
        }
        if (bon) {
            const QByteArray image = EncoderCompact(sea, exercices, &raison);
            // An empty image means the whole passes the 24-bit size; raison then holds
            // EncoderCompact's message.
            if (image.isEmpty()) {
                avertir(impossible + raison);
            } else {
                const QString dossier = CheminComplet(rep, DossierCompact);
                // Named after the session, so compacting again replaces an earlier .sec there.
                const QString cible = dossier + QLatin1Char('/') + nom + QStringLiteral(".sec");
                if (!QDir().mkpath(dossier) || !EcritureResteDans(rep, cible)) {
                    avertir(impossible +
                            QStringLiteral(
                                "le dossier « Compact » ne peut pas être créé dans le dossier du logiciel."));
                    Appeler(suivi.seanceFaite, i + 1);
                    break; // every other session would fail the same way
                }
                if (!EcrireFichierAtomique(cible, image, &raison)) {
                    avertir(impossible + QStringLiteral("le fichier compacté ne peut pas être écrit.") +
                            LigneChemin(cible) + QStringLiteral("\n") + raison);
                    Appeler(suivi.seanceFaite, i + 1);
                    break; // a disk that fails stops the compaction
                }
                ++bilan.faites;
            }
        }
        // Sessions stopped early call seanceFaite themselves and skip this line, so it runs once
        // per session.
        Appeler(suivi.seanceFaite, i + 1);
    }
    return bilan;
}

} // namespace ulka
