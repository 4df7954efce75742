#pragma once
// Compacted sessions (.sec): a session file and every exercise file it names, packed into one file
// to carry them to another computer. Compaction packs every session of the course folder into
// "Compact"; decompaction unpacks every .sec lying in the course folder, then moves it into "Compact".
//
// A .sec comes from elsewhere and is checked whole before anything is written: its tags, the sizes
// adding up to its length, every record inside it, the session's NbExos matching the records, and
// every exercise path staying below the course folder. A refused file is moved into "Compact" too,
// so that it is not tried again at every start.

#include "Resultat.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace ulka {

inline const QString DossierCompact = QStringLiteral("Compact");
// The sizes are 24-bit fields: a packed file cannot be longer.
inline constexpr qsizetype TailleMaxCompact = 0xFFFFFF;
inline constexpr qsizetype TailleEnteteCompact = 16; // "SEC ", total, "SEA ", S

// One packed exercise: its path as the session stores it (relative, native separators) and its bytes.
struct ExerciceCompacte {
    QString relatif;
    QByteArray octets;
};

struct SeanceCompactee {
    QByteArray sea;
    std::vector<ExerciceCompacte> exercices;
};

// The image of a session and its exercises, in session order. Empty when the whole would pass the
// 24-bit size (erreur then says so).
QByteArray EncoderCompact(const QByteArray& sea, const std::vector<QByteArray>& exercices,
                          QString* erreur = nullptr);

// Checks the whole image and splits it. On failure `contenu` is left as it was and the message says
// what is wrong (in French, without the file's name).
Resultat DecoderCompact(const QByteArray& image, SeanceCompactee& contenu);

// Progress and messages of the two operations; every member may stay empty.
struct SuiviCompactage {
    std::function<void(int nbSeances)> debut;     // before the first session
    std::function<void(int max)> exercicesDebut;  // the exercise bar of one session runs 0..max
    std::function<void(int valeur)> exercicesPas; // and reached this value
    std::function<void(int faites)> seanceFaite;  // sessions handled so far
    std::function<void(const QString&)> avertir;  // a session that cannot be handled (French text)
};

struct BilanCompactage {
    int faites = 0;   // compacted, or unpacked
    int refusees = 0; // .sec files refused (decompaction)
    int total = 0;    // session files found
};

// Packs every session file (*.sea) lying directly in rep into rep/Compact/<name>.sec. A session that
// names a missing exercise, or one outside the folder, is not packed (a warning names it).
BilanCompactage CompacterSeances(const QString& rep, const SuiviCompactage& suivi = {});

// Unpacks one .sec lying in rep, then moves it into rep/Compact. A refused file is moved there too
// and nothing of it is written. `nom` is the session's name (the file name without ".sec").
Resultat DecompacterFichier(const QString& rep, const QString& cheminSec, const SuiviCompactage& suivi = {});

// Unpacks every *.sec lying directly in rep (none: nothing happens, debut is not called).
BilanCompactage DecompacterSeances(const QString& rep, const SuiviCompactage& suivi = {});

// The *.sea or *.sec files lying directly in the folder (any letter case), sorted by name.
QStringList FichiersDuDossier(const QString& rep, const QString& extension);

} // namespace ulka
