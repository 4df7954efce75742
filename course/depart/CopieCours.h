#pragma once
// First start: the sessions installed with the program are copied into the course folder, so that
// the piloted mode offers them, without ever replacing a teacher's file.

#include <QString>
#include <QStringList>

namespace ulka {

// Where the installed sessions lie for a program in `dossierProgramme`: share/ulka/cours beside the
// program's bin folder (the build tree mirrors it).
QString DossierCoursInstalle(const QString& dossierProgramme);

// Names of the sessions offered once already, kept in the course folder: a session a teacher
// deleted is not brought back.
inline constexpr const char* NomMemoireCours = ".ulka-cours-depart";

struct BilanCopie {
    QStringList copiees; // session file names copied this time
    QStringList erreurs; // French messages, one per session left out
};

// Copies every session of `source` that the course folder does not hold and never received, with the
// exercises it names (same relative paths). An exercise already there with other contents leaves
// the whole session out; one with the same contents is kept as it is. Exercises are copied before
// their session, so a failure never leaves a session naming missing files.
BilanCopie CopierCoursDepart(const QString& source, const QString& repLogiciel);

} // namespace ulka
