/*
 * Keeps the stopwatch count from the time of day. Demarrer sets Depart, each Avance recomputes the
 * count from it and passes alarm times, and FinDessin advances the red flash that an alarm, a
 * stop, a reset or midnight starts.
 */
#include "ModeleChrono.h"

#include "engine/Arrondi.h"

namespace ulka {

void ModeleChrono::Ouvrir(std::int32_t intervalle) {
    IntervalleAlarme = intervalle;
    Dixiemes = 0;
    Marche = false;
    Alarme = false;
    ProchaineAlarme = IntervalleAlarme;
    Clignote = 0;
}

bool ModeleChrono::Avance(double maintenant) {
    Dixiemes = Nint((maintenant - Depart) * 10.0);
    if (Dixiemes < 0) { // the clock passed midnight
        Depart = maintenant;
        ProchaineAlarme = IntervalleAlarme;
        Clignote = ClignoteFin;
        Dixiemes = 0;
    }
    // Past 99 min 59.9 s the count restarts from zero without a flash.
    if (Dixiemes > DixiemesMax) {
        Dixiemes = 0;
        Depart = maintenant;
        ProchaineAlarme = IntervalleAlarme;
    }
    bool sonne = false;
    // Example: with interval 50, next alarm 50 and a count jumping to 170, the next alarm moves to
    // 200.
    if (Dixiemes >= ProchaineAlarme) {
        if (Alarme) {
            Clignote = 1;
            sonne = true;
        }
        // A late tick may have passed several alarm times: the next one lies ahead of the count.
        do
            ProchaineAlarme += IntervalleAlarme;
        while (ProchaineAlarme <= Dixiemes);
    }
    return sonne;
}

void ModeleChrono::FinDessin() {
    if (Clignote == 0) return;
    Clignote = Clignote >= ClignoteFin ? 0 : Clignote + 1;
}

void ModeleChrono::Demarrer(double maintenant) {
    // Backdating the start by the shown time resumes the count where it stopped: 12.5 s shown at
    // 1000 s gives Depart 987.5.
    Depart = maintenant - Dixiemes / 10.0;
    Marche = true;
}

void ModeleChrono::Arreter() {
    if (!Marche) return;
    Clignote = ClignoteFin;
    Marche = false;
}

void ModeleChrono::Raz() {
    Marche = false;
    ProchaineAlarme = IntervalleAlarme;
    Clignote = ClignoteFin;
    Dixiemes = 0;
}

void ModeleChrono::IntervallePlus() {
    if (IntervalleAlarme < 1000) IntervalleAlarme += 10;
    Raz();
}

void ModeleChrono::IntervalleMoins() {
    if (IntervalleAlarme > 10) IntervalleAlarme -= 10;
    Raz();
}

} // namespace ulka
