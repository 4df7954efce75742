// What the options dialog does apart from its widgets: the snapshot, the password rules, the two
// colour sets, and the colour chooser's palette moves.

#include "shell/couleurs/PaletteCouleurs.h"
#include "shell/options/ReglagesOptions.h"
#include "shell/reglages/Sesame.h"

#include <gtest/gtest.h>

using namespace ulka;

TEST(Options, SnapshotPutsBackEverySettingItTook) {
    EtatBanc e;
    Preferences p;
    e.DimensionIndex = 2;
    e.CouplageNoSymboleFlag = false;
    e.SpinSupFlag = false;
    e.TAColor = 0x0000FF;
    e.TBColor = 0x00FFFF;
    e.FColor = 0x800000;
    e.GColor = 0xC0C0C0;
    e.BColor = 0x008080;
    p.TipFlag = false;
    p.BullesPlusFlag = false;
    p.SesameFlag = true;
    p.SesameString = QStringLiteral("$sha256$1$x");
    p.IOSon = 1;
    p.SesameSon = 2;
    p.ConfirmeSon = 3;
    p.AlarmeSon = 4;
    const EtatBanc avantE = e;
    const Preferences avantP = p;
    const InstantaneOptions s = InstantaneOptions::Prendre(e, p);

    e.DimensionIndex = 0;
    e.CouplageNoSymboleFlag = e.LabelSupFlag = e.SpinSupFlag = true;
    CouleursImpression(e);
    p = Preferences{};
    p.PEAvertoFlag = false; // not the dialog's: stays as it is
    s.Rendre(e, p);

    EXPECT_EQ(e.DimensionIndex, 2);
    EXPECT_EQ(e.CouplageNoSymboleFlag, avantE.CouplageNoSymboleFlag);
    EXPECT_EQ(e.LabelSupFlag, avantE.LabelSupFlag);
    EXPECT_EQ(e.SpinSupFlag, avantE.SpinSupFlag);
    for (auto c :
         {&EtatBanc::TAColor, &EtatBanc::TBColor, &EtatBanc::FColor, &EtatBanc::GColor, &EtatBanc::BColor})
        EXPECT_EQ(e.*c, avantE.*c);
    Preferences attendu = avantP;
    attendu.PEAvertoFlag = false;
    EXPECT_EQ(p, attendu);
}

TEST(Options, PasswordRules) {
    // Protection on, both boxes empty, nothing stored: refused.
    EXPECT_FALSE(ValiderSesame(true, QString(), QString(), QString()));
    // Different texts, or only one typed: refused.
    EXPECT_FALSE(ValiderSesame(true, QStringLiteral("ABC"), QStringLiteral("ABD"), QString()));
    EXPECT_FALSE(ValiderSesame(true, QStringLiteral("ABC"), QString(), QString()));
    // Lower and upper case of the same letters: accepted, kept hashed.
    const auto h = ValiderSesame(true, QStringLiteral("labo"), QStringLiteral("LABO"), QString());
    ASSERT_TRUE(h);
    EXPECT_TRUE(EstSesameHache(*h));
    EXPECT_TRUE(SesameVerifie(*h, QStringLiteral("Labo")));
    // Accented letters are not folded.
    EXPECT_FALSE(
        ValiderSesame(true, QString::fromUtf8("été"), QString::fromUtf8("éTé").toUpper(), QString()));
    // Left empty with a password stored: that password stays.
    EXPECT_EQ(ValiderSesame(true, QString(), QString(), *h), *h);
    // A new one keeps the installation's salt.
    const auto nouveau = ValiderSesame(true, QStringLiteral("b2"), QStringLiteral("B2"), *h);
    ASSERT_TRUE(nouveau);
    EXPECT_EQ(nouveau->section(QLatin1Char('$'), 3, 3), h->section(QLatin1Char('$'), 3, 3));
    EXPECT_TRUE(SesameVerifie(*nouveau, QStringLiteral("B2")));
    // Protection off: the password is erased, whatever is typed.
    EXPECT_EQ(ValiderSesame(false, QStringLiteral("X"), QStringLiteral("Y"), *h), QString());
}

TEST(Options, DefaultAndPrintColours) {
    EtatBanc e;
    CouleursImpression(e);
    EXPECT_EQ(e.TAColor, 0x000000u);
    EXPECT_EQ(e.TBColor, 0x000000u);
    EXPECT_EQ(e.FColor, 0xFFFFFFu);
    EXPECT_EQ(e.GColor, 0x000000u);
    EXPECT_EQ(e.BColor, 0x000000u);
    e.TAColor = 0x123456;
    CouleursParDefaut(e);
    EXPECT_EQ(e.TAColor, 65280u);
    EXPECT_EQ(e.TBColor, 65280u);
    EXPECT_EQ(e.FColor, 0u);
    EXPECT_EQ(e.GColor, 8421504u);
    EXPECT_EQ(e.BColor, 16777215u);
}

TEST(Palette, CellOfAColourAndArrowMoves) {
    EXPECT_EQ(CelluleDeCouleur(0x000000), 9);
    EXPECT_EQ(CelluleDeCouleur(0x0000FF), 2);
    EXPECT_EQ(CelluleDeCouleur(0xC0C0C0), 16);
    EXPECT_EQ(CelluleDeCouleur(0x123456), 1); // not in the palette: grey
    EXPECT_EQ(CouleurCellule(13), 0x800000u);
    EXPECT_EQ(Deplacer(9, Direction::Haut), 1);
    EXPECT_EQ(Deplacer(1, Direction::Haut), 1);
    EXPECT_EQ(Deplacer(3, Direction::Bas), 11);
    EXPECT_EQ(Deplacer(12, Direction::Bas), 12);
    EXPECT_EQ(Deplacer(8, Direction::Droite), 9);
    EXPECT_EQ(Deplacer(16, Direction::Droite), 16);
    EXPECT_EQ(Deplacer(9, Direction::Gauche), 8);
    EXPECT_EQ(Deplacer(1, Direction::Gauche), 1);
}
