#pragma once
// Setting of the bicycle dynamo, its speed, and the wave it puts on its channel: frequency and
// amplitude both proportional to the speed.

#include "Bornes.h"

#include "engine/EtatBanc.h"

#include <cstdint>

namespace ulka {

struct ModeleDynamo {
    static constexpr std::int32_t VitesseMax = 2500; // rpm
    static constexpr std::int32_t PasSpin = 20;      // one spin click, rpm
    static constexpr double MicroVoltsParHertz = 53000.0;
    static constexpr double FrequenceArret = 0.00001; // Hz, stands for 0 so that the period stays finite

    std::int32_t VitesseDynamo = 0;

    void Borner() { VitesseDynamo = ulka::Borner(VitesseDynamo, 0, VitesseMax); }
    void Pas(int sens) { VitesseDynamo = ulka::Borner(VitesseDynamo + sens * PasSpin, 0, VitesseMax); }

    // Four poles: four periods per turn.
    double Frequence() const;
    std::int32_t Amplitude() const; // µV, 53 mV per hertz

    // Frequency, period, amplitude and wave 4 of channel A when `voie` is 1, otherwise of channel B.
    // The DC component is not touched.
    void EnvoieSignal(EtatBanc& e, std::int32_t voie) const;

    bool operator==(const ModeleDynamo&) const = default;
};

} // namespace ulka
