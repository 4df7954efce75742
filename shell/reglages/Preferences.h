#pragma once
// The stored preferences that belong to no instrument: notices, tips, hints, splash, password,
// event sounds, session checking, stopwatch alarm and printing. Defaults are those of a first run.

#include <QString>
#include <cstdint>

namespace ulka {

struct Preferences {
    // Sounds are numbers of the sound list: 0..8 recorded, 9..13 system beeps, 14 silence.
    static constexpr std::uint8_t SonMax = 14;
    static constexpr std::int32_t NbAstuces = 50;
    static constexpr std::int32_t IntervalleMin = 10, IntervalleMax = 1000; // tenths of a second
    static constexpr std::int32_t NbPrintMin = 1, NbPrintMax = 99;
    static constexpr qsizetype LongueurSesameMax = 10;

    // "Oscillo"
    bool PEAvertoFlag = true;    // full-screen notice
    bool ModifAvertoFlag = true; // kept for the store only

    // "Tips"
    std::int32_t TipIndex = 0; // next tip, 0-based
    bool TipFlag = true;
    bool BullesFlag = true;
    bool BullesPlusFlag = true;
    bool SplashFlag = true;

    // "Sesame"
    QString SesameString; // the password's salted hash (Sesame.h), empty when none
    bool SesameFlag = false;
    bool SesameAstuceFlag = false;

    // "Sons"
    std::uint8_t IOSon = 9, SesameSon = 9, ConfirmeSon = 9, AlarmeSon = 9;

    // "Seance"
    bool VeriFileFlag = true;
    std::int32_t IntervalleAlarme = 50;

    // "Printer"
    std::int32_t NbPrint = 1;
    bool PrintDoubleSize = false;

    bool operator==(const Preferences&) const = default;
};

} // namespace ulka
