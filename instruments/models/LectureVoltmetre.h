#pragma once
// The voltmeter's reading, derived from what the source puts on the channel rather than from the
// trace, the way a real meter behaves: a DC meter reads the mean and follows slow signals, an AC
// meter reads the RMS value and only within its bandwidth.

#include "engine/EtatBanc.h"

#include <QString>

#include <array>
#include <cstdint>

namespace ulka {

// Which channel the voltmeter measures (EtatVoltmetre).
enum EtatVoltmetre : std::int32_t { VoltmetreEteint = 0, VoltmetreVoieA = 1, VoltmetreVoieB = 2 };

struct ConstantesVoltmetre {
    static constexpr double LimiteSuiviDC = 5.0; // Hz: a DC meter follows slower signals
    static constexpr double BandeACMin = 20.0;   // Hz, excluded
    static constexpr double BandeACMax = 500.0;  // Hz, excluded
    // The meter's own RMS factors (calibrated, slightly off 1/sqrt(2) and 1/sqrt(3)).
    static constexpr double FacteurSinus = 0.7071085623775818302;
    static constexpr double FacteurTriangle = 0.5773505383793770388;
};

// The new reading in microvolts. `precedente` is kept when the voltmeter measures no channel; the
// oscilloscope switched off gives 0. A slow signal in DC mode is read at TempsCourant as the
// channel's input carries it: DC coupling, and channel B's display inversion left out (the meter
// is wired to the input, not to the screen). The bench record is left as it was (those fields are
// switched for the one computation and put back).
std::int32_t MesureVoltmetre(EtatBanc& e, std::int32_t etatVoltmetre, bool modeContinu,
                             std::int32_t precedente);

// What the four-digit display shows for a reading.
struct AffichageVoltmetre {
    std::array<int, 4> chiffres{};
    int point = 2; // the decimal point follows this digit (1..3)
    bool negatif = false;
    QString unite; // " V" or "mV"
    bool operator==(const AffichageVoltmetre&) const = default;
};

AffichageVoltmetre DecouperLecture(std::int32_t lecture);

// The four digits of `valeur` written with `decimales` decimals in a field of five characters,
// without spaces, sign or point, padded in front with zeros.
std::array<int, 4> QuatreChiffres(double valeur, int decimales);

} // namespace ulka
