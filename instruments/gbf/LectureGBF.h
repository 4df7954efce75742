#pragma once
// The generator's frequency readout: four digits, a decimal point and a unit chosen by the range.

#include <QString>

#include <array>

namespace ulka {

struct LectureGBF {
    std::array<int, 4> chiffres{};
    int point = 1; // the decimal point follows this digit (1..3)
    QString unite; // "Hz" or "kHz"
    bool operator==(const LectureGBF&) const = default;
};

// Hz ranges show the frequency, kHz ranges a thousandth of it, with 3, 2 or 1 decimals.
LectureGBF LireFrequence(double freq, int gamme);

} // namespace ulka
