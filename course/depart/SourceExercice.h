#pragma once
// The readable source of one exercise of the starter course: a statement, bench settings by name,
// locked controls, window layout and the answers the teacher expects, each with the measurement
// that checks it against the program.

#include "instruments/models/Banc.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace ulka {

// What an answer measures; each kind has its unit and says whether it needs a channel.
enum class Grandeur {
    Periode,           // s, period of the channel's voltage
    Frequence,         // Hz
    PeriodeDivisions,  // div, one period on the screen
    Crete,             // V, highest point of the trace
    Minimum,           // V, lowest point of the trace
    CreteACrete,       // V
    Milieu,            // V, halfway between the highest and the lowest point
    Niveau,            // V, a flat trace
    Hauteur,           // div, a flat trace above its zero line
    Depart,            // V, where the trace starts on the left edge
    Dephasage,         // degrees, B ahead of A
    DecalageTemporel,  // s, B ahead of A
    RapportFrequences, // fB / fA
    DureeBalayage,     // s, the spot crossing the ten divisions
    DivisionsHorizontales,
    DivisionsVerticales,
    VoltmetreContinu,   // V, the voltmeter's DC reading
    VoltmetreAlternatif // V, its AC reading
};

struct DescriptionGrandeur {
    Grandeur grandeur;
    const char* nom;   // as written in a source
    const char* unite; // base unit of its value ("" for a plain number)
    bool voie;         // needs a channel (A or B)
};

const std::vector<DescriptionGrandeur>& Grandeurs();
const DescriptionGrandeur& Decrire(Grandeur g);

// One expected answer and how it is checked.
struct ReponseAttendue {
    QString question;
    Grandeur grandeur = Grandeur::Periode;
    int voie = 0;            // 1 channel A, 2 channel B, 0 none
    double valeur = 0.0;     // in the kind's base unit
    QString valeurTexte;     // as the source writes it, e.g. "4 ms"
    QString detail;          // how the pupil gets there, for the teacher
    QStringList avec;        // "key = value" settings the pupil makes before this measurement
    QString toleranceTexte;  // as the source writes it, empty for the kind's own
    double tolerance = -1.0; // base unit; negative: the kind's own
};

struct SourceExercice {
    QString titre;
    QString enonce; // lines end with '\n'
    Banc banc;
    std::vector<ReponseAttendue> reponses;
};

// The bench before an exercise's own settings: a first-run bench, nothing connected, every control
// allowed, the oscilloscope at 1 ms/div and 1 V/div with both traces on the centre line, and the
// general window layout.
Banc BancDeDepart();

// Reads the text of a source file. On a fault returns false with a French message naming the line.
bool LireSourceExercice(const QString& texte, SourceExercice& source, QString& erreur);

// Sets one bench setting by name ("gbfA.frequence", "250 Hz"). `pourMesure` also accepts what an
// exercise cannot store but the pupil does on the bench (the rectifier board's probes).
bool AppliquerReglage(Banc& banc, const QString& cle, const QString& valeur, QString& erreur,
                      bool pourMesure = false);

// Checks what the settings of a whole exercise must agree on (one source per accessory, the
// rectifier board alone on the channels).
bool VerifierConnexions(const Banc& banc, QString& erreur);

// A number with its unit ("4 ms", "0,5 V", "1,2 kHz", "45°") in the base unit `unite`.
bool LireMesure(const QString& texte, const QString& unite, double& valeur);

} // namespace ulka
