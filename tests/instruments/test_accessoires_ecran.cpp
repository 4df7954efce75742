// The accessories seen on the oscilloscope's screen: where the trace lies for a value one can read.

#include "instruments/models/ModeleDynamo.h"
#include "instruments/models/ModelePiles.h"
#include "instruments/models/ModelePlaquette.h"

#include "engine/Couleurs.h"
#include "engine/Derives.h"
#include "engine/EcranOscillo.h"
#include "engine/Rafraichissement.h"

#include <gtest/gtest.h>

#include <set>

using namespace ulka;

namespace {

// A 250 x 200 screen (25 pixels a division, zero on row 100) at 4 ms/div, both channels at `sens`.
struct Ecran {
    EtatBanc e;
    EcranOscillo ecran;
    explicit Ecran(int sens, int canal) {
        e.BDTIndex = 6;
        e.SensAIndex = e.SensBIndex = sens;
        e.DecalAPC = e.DecalBPC = 0;
        e.ChoixCanal = canal;
        e.TrigVoieA = canal != CanalYB;
        e.OnFlag = true;
        AppliquerDimensionIndex(e);
        CalculerTousDerives(e);
        CalculerCouleurs(e);
        ecran.CreerBitmaps();
        ecran.DessinerGraticule(e);
    }
    // Rows holding trace pixels, over every column.
    std::set<int> Rangees() {
        e.TempsCourant = 36000.0 - 0.041;
        CalculerEtDessiner(e, ecran, 36000.0);
        const QImage& im = ecran.BitmapEcran();
        std::set<int> r;
        for (int y = 0; y < im.height(); ++y)
            for (int x = 1; x < im.width() - 1; ++x) {
                const QRgb c = im.pixel(x, y);
                if (qGreen(c) > 200 && qRed(c) < 100) r.insert(y);
            }
        return r;
    }
};

} // namespace

TEST(AccessoiresEcran, HalfWaveRealDiodesPeaksAtItsVoltageAndRestsOnZero) {
    Ecran s(2, CanalYB); // 5 V/div: 16.37 V is 81.85 pixels above the zero line
    ModelePlaquette m;
    m.TensionIndex = 2;
    m.DiodeIdealeFlag = false;
    m.SondeResistance = true;
    m.Calcule(s.e, true);
    s.e.CouplB = CouplageDC;
    const std::set<int> dc = s.Rangees();
    ASSERT_FALSE(dc.empty());
    EXPECT_EQ(*dc.begin(), 100 - 82);
    EXPECT_EQ(*dc.rbegin(), 100); // the negative half-periods lie on zero
    // In AC the mean (31 % of 16.97 V = 5.26 V, 26 pixels) is taken off: it rests below zero.
    s.e.CouplB = CouplageAC;
    const std::set<int> ac = s.Rangees();
    EXPECT_EQ(*ac.rbegin(), 100 + 26);
    EXPECT_EQ(*ac.begin(), 100 - 82 + 26);
}

TEST(AccessoiresEcran, SmoothedHalfWaveIsAFlatLine) {
    Ecran s(2, CanalYB);
    ModelePlaquette m;
    m.TensionIndex = 2;
    m.DiodeIdealeFlag = false;
    m.SondeResistance = true;
    m.CondoFlag = true;
    m.Calcule(s.e, true);
    s.e.CouplB = CouplageDC;
    EXPECT_EQ(s.Rangees(), (std::set<int>{18}));
    s.e.CouplB = CouplageAC;
    EXPECT_EQ(s.Rangees(), (std::set<int>{100}));
}

TEST(AccessoiresEcran, FullWaveSixVoltsFromZeroToItsPeak) {
    Ecran s(2, CanalYA); // 8.485 V: 42.4 pixels
    ModelePlaquette m;
    m.SondeResistance = true;
    m.Calcule(s.e, false);
    s.e.CouplA = CouplageDC;
    const std::set<int> r = s.Rangees();
    ASSERT_FALSE(r.empty());
    EXPECT_EQ(*r.begin(), 100 - 42);
    EXPECT_EQ(*r.rbegin(), 100);
}

TEST(AccessoiresEcran, ReversedRoundCellOnBLiesBelowZero) {
    Ecran s(3, CanalYB); // 2 V/div: -1.4 V is 17.5 pixels below zero
    ModelePiles p;
    p.PileModele = 1;
    p.PileEtat = 2;
    p.PileInverse = true;
    p.EnvoieSignal(s.e, 2);
    s.e.CouplB = CouplageDC;
    EXPECT_EQ(s.Rangees(), (std::set<int>{118}));
}

TEST(AccessoiresEcran, StoppedDynamoDrawsTheZeroLine) {
    Ecran s(4, CanalYA);
    ModeleDynamo d;
    d.EnvoieSignal(s.e, 1);
    EXPECT_EQ(s.Rangees(), (std::set<int>{100}));
}
