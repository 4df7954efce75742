/*
 * Checks the bench's plain data models against their start values and ranges: a fresh generator
 * and its frequency computation, the clamping done by the Borner of every model, the restriction
 * flags reached by index in exercise-file order, the window-position keys reaching their fields
 * through member pointers, and a whole fresh Banc. Tests build default objects, set fields
 * directly, often to out-of-range values such as a damaged file might hold, and compare them with
 * hand-worked numbers. Nothing is shared between tests.
 */
#include "instruments/models/Banc.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace ulka;

TEST(ModeleGBF, FreshGeneratorMatchesItsWindowAtCreation) {
    const ModeleGBF g;
    EXPECT_EQ(g.Um, 0);
    EXPECT_EQ(g.UmCont, 0);
    EXPECT_EQ(g.FreqPos, 500);
    EXPECT_EQ(g.Gamme, 1000);
    EXPECT_EQ(g.TypeWave, WaveSinus);
    // Nominal 1000 × 500 × 0.001 = 500 Hz, brought one ten-thousandth lower to 499.950005.
    EXPECT_NEAR(g.Freq(), 499.950005, 1e-6);
}

TEST(ModeleGBF, FrequencyIsOneTenThousandthBelowNominalInTwoRoundedSteps) {
    struct Cas {
        std::int32_t gamme, pos;
        double attendu;
    };
    for (const Cas& c : {Cas{1000, 1000, 999.90001}, Cas{1, 1, 0.00099990}, Cas{100000, 1200, 119988.0012},
                         Cas{10, 500, 4.9995}, Cas{10, 250, 2.49975}}) {
        ModeleGBF g;
        g.Gamme = c.gamme;
        g.FreqPos = c.pos;
        EXPECT_NEAR(g.Freq(), c.attendu, c.attendu * 1e-7) << c.gamme << " x " << c.pos;
        // Bit for bit the two-step computation.
        const double etape = static_cast<double>(c.gamme * c.pos) * 0.001;
        EXPECT_EQ(g.Freq(), etape * 0.99990000999900009997);
    }
}

TEST(ModeleGBF, EnvoieSignalWritesOnlyItsOwnChannel) {
    ModeleGBF g;
    g.Um = 3000000;
    g.UmCont = -1500;
    g.Gamme = 100;
    g.FreqPos = 1000;
    g.TypeWave = WaveTriangle;

    EtatBanc e;
    const EtatBanc avant = e;
    // false writes only channel B: amplitude, DC level, wave, frequency and 1/f; channel A still
    // equals the copy taken before.
    g.EnvoieSignal(e, false);
    EXPECT_EQ(e.UmB, 3000000);
    EXPECT_EQ(e.UmContB, -1500);
    EXPECT_EQ(e.TypeWaveB, WaveTriangle);
    EXPECT_DOUBLE_EQ(e.FreqB, g.Freq());
    EXPECT_DOUBLE_EQ(e.PeriodeB, 1.0 / g.Freq());
    EXPECT_EQ(e.UmA, avant.UmA);
    EXPECT_EQ(e.TypeWaveA, avant.TypeWaveA);
    EXPECT_DOUBLE_EQ(e.FreqA, avant.FreqA);

    g.EnvoieSignal(e, true);
    EXPECT_EQ(e.UmA, 3000000);
    EXPECT_EQ(e.TypeWaveA, WaveTriangle);
    EXPECT_DOUBLE_EQ(e.PeriodeA, 1.0 / g.Freq());
}

TEST(ModeleGBF, BornerBringsOddValuesIntoRange) {
    ModeleGBF g;
    g.Um = -5;
    g.UmCont = 20000000;
    g.FreqPos = 0;
    g.Gamme = 0;
    g.TypeWave = 7;
    // Borner raises Um −5 to 0, lowers UmCont 20 V to 10 V, lifts zero positions to 1 and brings
    // wave 7 down to 2, so Freq() is positive.
    g.Borner();
    EXPECT_EQ(g.Um, 0);
    EXPECT_EQ(g.UmCont, 10000000);
    EXPECT_EQ(g.FreqPos, 1);
    EXPECT_EQ(g.Gamme, 1);
    EXPECT_EQ(g.TypeWave, 2);
    EXPECT_GT(g.Freq(), 0.0);

    // GammeValide goes down to a range at or below (999 → 100), keeps a valid one and clamps into
    // 1..100000.
    EXPECT_EQ(GammeValide(999), 100);
    EXPECT_EQ(GammeValide(1000), 1000);
    EXPECT_EQ(GammeValide(5000000), 100000);
    EXPECT_EQ(GammeValide(-3), 1);
}

TEST(Restrictions, AllAllowedByDefaultAndIndexedInFileOrder) {
    Restrictions r;
    for (std::size_t i = 0; i < Restrictions::NbDrapeaux; ++i)
        EXPECT_TRUE(r[i]) << i;

    // Each index reaches a different flag, in the order of the exercise file.
    // Clearing one flag by index clears exactly one.
    for (std::size_t i = 0; i < Restrictions::NbDrapeaux; ++i) {
        Restrictions un;
        un[i] = false;
        int faux = 0;
        for (std::size_t j = 0; j < Restrictions::NbDrapeaux; ++j)
            faux += un[j] ? 0 : 1;
        // Clearing index i must clear exactly one flag, so no two indexes share a field.
        EXPECT_EQ(faux, 1) << i;
    }
    // File order: index 3 is Vbdt, 20 is VContAll, 0 is Vfoin, and 21 throws std::out_of_range.
    r[3] = false;
    EXPECT_FALSE(r.Vbdt);
    EXPECT_TRUE(r.Vbdtvar);
    r[20] = false;
    EXPECT_FALSE(r.VContAll);
    r[0] = false;
    EXPECT_FALSE(r.Vfoin);
    EXPECT_EQ(DescriptionsDrapeaux[3].nom, "Vbdt");
    EXPECT_EQ(DescriptionsDrapeaux[7].libelle, "Commande \"Moins YB\"");
    EXPECT_THROW(r[21], std::out_of_range);

    r.ToutAutoriser();
    // ToutAutoriser brings every flag back to the default-constructed value.
    EXPECT_EQ(r, Restrictions{});
}

TEST(PositionsFenetres, KeysReachTheirFieldsWithTheStoreDefaults) {
    PositionsFenetres p;
    EXPECT_EQ(p.ScopeX, 2);
    EXPECT_EQ(p.ScopeY, 78);
    EXPECT_EQ(p.DynamoX, 408);
    EXPECT_EQ(p.ExoW, 208);
    EXPECT_EQ(p.ExoH, 350);
    EXPECT_EQ(p.ChronoY, 240);

    // Each key reaches its own field.
    for (std::size_t i = 0; i < ClesPositions.size(); ++i) {
        PositionsFenetres q;
        // Writes 9999 through key i's member pointer on a fresh copy; a count of one shows no
        // other key reaches that field.
        q.*ClesPositions[i].champ = 9999;
        int touches = 0;
        for (const ClePosition& c : ClesPositions)
            touches += q.*c.champ == 9999 ? 1 : 0;
        EXPECT_EQ(touches, 1) << ClesPositions[i].nom;
    }

    // The exercise list is the store's list without the two editors' places.
    std::size_t j = 0;
    for (const ClePosition& c : ClesPositions) {
        if (c.nom.starts_with("Build") || c.nom.starts_with("Seance")) continue;
        ASSERT_LT(j, PositionsExercice.size());
        EXPECT_EQ(PositionsExercice[j].nom, c.nom);
        EXPECT_EQ(PositionsExercice[j].champ, c.champ);
        ++j;
    }
    EXPECT_EQ(j, PositionsExercice.size());
    // Index 22 of the exercise list is ChronoX.
    p.*PositionsExercice[22].champ = -20;
    EXPECT_EQ(p.ChronoX, -20);
}

TEST(Banc, FreshBenchHoldsTheStartValuesOfEveryPart) {
    const Banc b;
    EXPECT_EQ(b.Connexion.SourceA, SourceRien);
    EXPECT_EQ(b.Connexion.EtatVoltmetre, 0);
    EXPECT_FALSE(b.Connexion.ChronoFlag);
    EXPECT_EQ(b.Piles.PileModele, 0);
    EXPECT_FALSE(b.Piles.PileInverse);
    EXPECT_EQ(b.Dynamo.VitesseDynamo, 0);
    EXPECT_FALSE(b.Plaquette.CondoFlag);
    EXPECT_TRUE(b.Plaquette.SymboleDiodeFlag);
    EXPECT_TRUE(b.Plaquette.DiodeIdealeFlag);
    EXPECT_EQ(b.AlimB.UmCont, 0);
    EXPECT_EQ(b.GbfB, ModeleGBF{});
    EXPECT_EQ(ModelePiles::Tensions[1][2], 1400000);
    EXPECT_EQ(ModelePlaquette::TensionsCrete[2], 16970000);
}

TEST(Bornes, SettingsOfEveryModelAreClampedToTheirEnds) {
    // Aggregate initialisation sets the leading fields; Borner clamps 13 V to 12 V, model −1 to 0,
    // state 9 to 2, speed 3000 to 2500 and index 200 to 5.
    ModeleAlim a{13000000};
    a.Borner();
    EXPECT_EQ(a.UmCont, 12000000);
    ModelePiles p{-1, 9, true};
    p.Borner();
    EXPECT_EQ(p.PileModele, 0);
    EXPECT_EQ(p.PileEtat, 2);
    ModeleDynamo d{3000};
    d.Borner();
    EXPECT_EQ(d.VitesseDynamo, 2500);
    ModelePlaquette pl;
    pl.TensionIndex = 200;
    pl.Borner();
    EXPECT_EQ(pl.TensionIndex, 5);
    Connexions c;
    c.SauveVoieA = 255;
    c.SauveMontage = 3;
    c.EtatVoltmetre = -1;
    c.Borner();
    // Connections clamp too: 255 to SourceDynamo, 3 to MontageDouble, −1 to 0.
    EXPECT_EQ(c.SauveVoieA, SourceDynamo);
    EXPECT_EQ(c.SauveMontage, MontageDouble);
    EXPECT_EQ(c.EtatVoltmetre, 0);
}
