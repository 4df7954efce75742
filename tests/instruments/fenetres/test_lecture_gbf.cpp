/*
 * Checks how a generator frequency becomes four digits, a decimal point position and a unit for
 * each range. Lire builds a model from a range and a knob position and passes its frequency and
 * range to LireFrequence.
 */
#include "instruments/gbf/LectureGBF.h"
#include "instruments/models/ModeleGBF.h"

#include <gtest/gtest.h>

using namespace ulka;

namespace {

LectureGBF Lire(int gamme, int pos) {
    ModeleGBF m;
    m.Gamme = gamme;
    m.FreqPos = pos;
    return LireFrequence(m.Freq(), gamme);
}

TEST(LectureGBF, DigitsPointAndUnitForEachRange) {
    struct Cas {
        int gamme, pos;
        std::array<int, 4> chiffres;
        int point;
        const char* unite;
    };
    // Every expected frequency in these comments equals gamme × pos × 0.0009999. point counts the
    // digits before the decimal point: 0.500 has 1, 05.00 has 2, 120.0 has 3.
    const Cas cas[] = {
        {1000, 500, {0, 5, 0, 0}, 1, "kHz"},    // 499.95 Hz: 0.500 kHz
        {1, 1, {0, 0, 0, 1}, 1, "Hz"},          // 0.0009999 Hz: 0.001 Hz
        {100000, 1200, {1, 2, 0, 0}, 3, "kHz"}, // 119988 Hz: 120.0 kHz
        {10, 500, {0, 5, 0, 0}, 2, "Hz"},       // 4.9995 Hz: 05.00 Hz
        {100, 1200, {1, 2, 0, 0}, 3, "Hz"},     // 119.988 Hz: 120.0 Hz
        {10000, 7, {0, 0, 0, 7}, 2, "kHz"},     // 69.993 Hz: 00.07 kHz
        {1000, 1000, {1, 0, 0, 0}, 1, "kHz"},   // 999.9 Hz: 1.000 kHz
    };
    for (const Cas& c : cas) {
        const LectureGBF l = Lire(c.gamme, c.pos);
        EXPECT_EQ(l.chiffres, c.chiffres) << c.gamme << " " << c.pos;
        EXPECT_EQ(l.point, c.point) << c.gamme;
        EXPECT_EQ(l.unite.toStdString(), c.unite) << c.gamme;
    }
}

} // namespace
