#pragma once
// The stopwatch's count, in tenths of a second, measured against the time of day rather than by
// counting timer ticks, so that late ticks never lose time. Its periodic alarm and the red flash
// that follows an alarm are counted here too; the window only draws and plays the sound.

#include <cstdint>

namespace ulka {

struct ModeleChrono {
    static constexpr std::int32_t DixiemesMax = 59999; // 99 min 59.9 s
    static constexpr int ClignoteFin = 4;              // the red lasts until this count has passed

    std::int32_t Dixiemes = 0;          // elapsed time shown
    double Depart = 0.0;                // time of day (seconds) at which Dixiemes was 0
    std::int32_t IntervalleAlarme = 50; // tenths of a second
    std::int32_t ProchaineAlarme = 50;  // elapsed time of the next alarm
    bool Marche = false;                // running (MARCHE lit); stopped (STOP lit) otherwise
    bool Alarme = false;                // alarm enabled (ALARME lit)
    int Clignote = 0;                   // 0 idle, 1..4 while the window is red

    // The state of each opening: zero, stopped, alarm off.
    void Ouvrir(std::int32_t intervalle);

    // One tick at `maintenant` (seconds since midnight): recomputes the count, restarts it after
    // midnight or after 99 min 59.9 s, and passes the alarm times. True when the alarm rings (the
    // window turns red and plays the alarm sound).
    bool Avance(double maintenant);

    // After each drawing of the display: the flash counts down and ends.
    void FinDessin();

    void Demarrer(double maintenant); // resumes from the time shown
    void Arreter();                   // only while running
    void Raz();
    void BasculerAlarme() { Alarme = !Alarme; }
    // The interval steps by one second between 1 s and 100 s; every press resets the stopwatch.
    void IntervallePlus();
    void IntervalleMoins();

    bool Rouge() const { return Clignote != 0; }
    int Minutes() const { return Dixiemes / 600; }
    int Secondes() const { return (Dixiemes / 10) % 60; }
    int DixiemeSeul() const { return Dixiemes % 10; }
};

} // namespace ulka
