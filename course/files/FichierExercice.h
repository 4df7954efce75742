#pragma once
// The exercise file (.exo): statement, restriction flags, window layout, connections, oscilloscope
// settings and the settings of every bench instrument, in tagged binary sections.

#include "Resultat.h"
#include "instruments/models/Banc.h"

#include <QByteArray>
#include <QString>

namespace ulka {

// Longest statement in bytes: its count is a signed 16-bit field.
inline constexpr qsizetype LongueurEnonceMax = 32767;
// A file is L + 195 bytes long for a statement of L bytes.
inline constexpr qsizetype TailleFixeExercice = 195;
inline constexpr qsizetype TailleMaxExercice = LongueurEnonceMax + TailleFixeExercice;

// Statement of the file: Windows-1252, CR LF line ends. In memory lines end with '\n'.
QByteArray EncoderEnonce(const QString& enonce);
QString DecoderEnonce(const QByteArray& octets);

// The file image of a bench and a statement. Fails (empty image, French text in erreur) only when the
// statement is longer than the count field can hold.
QByteArray EncoderExercice(const Banc& banc, const QString& enonce, QString* erreur = nullptr);

// Decodes an image into the bench and the statement. Tags and the size field are not compared, so
// a file with altered tags loads as usual; an image shorter than its layout is rejected and then
// nothing changes. Table indices and ranged settings are clamped into range.
Resultat DecoderExercice(const QByteArray& image, Banc& banc, QString& enonce);

// File I/O around the codec. The write is atomic and replaces a read-only file; the read of a path
// that names no file returns Resultat::Absent and changes nothing.
Resultat EnregistrerExercice(const QString& chemin, const Banc& banc, const QString& enonce);
Resultat ChargerExercice(const QString& chemin, Banc& banc, QString& enonce);

} // namespace ulka
