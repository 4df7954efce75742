#pragma once
// Measures an expected answer of the starter course on the program itself: the engine's channel
// voltages, its drawn screen, its sweep and the voltmeter's own reading.

#include "course/depart/SourceExercice.h"

#include <QString>

#include <optional>

namespace ulka::test {

// Brings the bench up as the windows do once an exercise is applied and the pupil has made the
// answer's settings: the scope switched on, derived values computed, every connected source's signal
// on its channel through the instrument models.
void MettreEnService(Banc& banc);

struct Mesure {
    double valeur = 0.0;    // in the kind's base unit
    double tolerance = 0.0; // what a reading on that screen may be off by
};

// The measurement of the answer on the bench of its exercise (as loaded from its file), or nothing
// with the reason when one of the answer's settings is refused.
std::optional<Mesure> Mesurer(const Banc& exercice, const ReponseAttendue& r, QString& pourquoiPas);

// Period of a channel's voltage measured on the engine's own signal (rising crossings of the middle
// level), in seconds; 0 when the voltage does not vary.
double PeriodeMesuree(const EtatBanc& e, bool voieA);

} // namespace ulka::test
