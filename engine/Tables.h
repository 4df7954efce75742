/*
 * Holds the front panel's constant lists: each sensitivity and time-base entry pairs the value the
 * engine uses with its list label, and each dimension entry gives a screen area with its window
 * layout. Derives.cpp clamps indices against the counts at the end before indexing.
 */
#pragma once
// The oscilloscope's constant tables: sensitivities, time bases and screen sizes.

#include <array>
#include <cstdint>
#include <string_view>

namespace ulka {

struct EntreeSensibilite {
    std::int32_t microVoltsDiv;
    std::string_view texte; // UTF-8 list text, leading blank included
};

struct EntreeBaseTemps {
    double secParDiv;
    std::string_view texte;
};

struct EntreeDimension {
    std::int32_t ecranW, ecranH;   // screen area
    std::int32_t clientW, clientH; // oscilloscope window client area
    std::int32_t panneauX;         // left of the front panel
    bool biseauBas;                // bottom bevel shown
    bool logoVisible;              // logo box shown
    std::int32_t logoX, logoY;     // logo box position when shown
};

// Index 0 is the least sensitive, 20 V/div; the default index 3 is 2 V/div.
inline constexpr std::array<EntreeSensibilite, 12> TableSensibilites{{
    {20000000, " 20 V/div"},
    {10000000, " 10 V/div"},
    {5000000, " 5 V/div"},
    {2000000, " 2 V/div"},
    {1000000, " 1 V/div"},
    {500000, " 0,5 V/div"},
    {200000, " 0,2 V/div"},
    {100000, " 0,1 V/div"},
    {50000, " 50 mV/div"},
    {20000, " 20 mV/div"},
    {10000, " 10 mV/div"},
    {5000, " 5 mV/div"},
}};

// Ordered from the slowest, 0,5 s/div, down to 1 µs/div; BDTIndex 0 is the default.
inline constexpr std::array<EntreeBaseTemps, 18> TableBasesTemps{{
    {0.5, " 0,5 s/div"},
    {0.2, " 0,2 s/div"},
    {0.1, " 0,1 s/div"},
    {0.05, " 50  ms/div"},
    {0.02, " 20 ms/div"},
    {0.01, " 10 ms/div"},
    {0.005, " 5 ms/div"},
    {0.002, " 2 ms/div"},
    {0.001, " 1 ms/div"},
    {0.0005, " 0,5 ms/div"},
    {0.0002, " 0,2 ms/div"},
    {0.0001, " 0,1 ms/div"},
    {0.00005, " 50 us/div"},
    {0.00002, " 20 us/div"},
    {0.00001, " 10 us/div"},
    {0.000005, " 5 us/div"},
    {0.000002, " 2 us/div"},
    {0.000001, " 1us/div"},
}};

// Each screen area is ten by eight square divisions of whole pixels: 250x200 gives 25-pixel
// squares.
inline constexpr std::array<EntreeDimension, 4> TableDimensions{{
    {250, 200, 584, 213, 256, false, false, 0, 0},
    {300, 240, 634, 250, 305, true, false, 0, 0},
    {400, 320, 733, 330, 405, true, true, 557, 235},
    {500, 400, 833, 410, 505, true, true, 657, 315},
}};

// Counts used to clamp stored indices before any table read.
inline constexpr int NbSensibilites = static_cast<int>(TableSensibilites.size());
inline constexpr int NbBasesTemps = static_cast<int>(TableBasesTemps.size());
inline constexpr int NbDimensions = static_cast<int>(TableDimensions.size());

} // namespace ulka
