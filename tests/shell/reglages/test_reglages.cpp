/*
 * Tests that move bench state and preferences through an INI settings store with LitReglages and
 * SauveReglages. Each test works on its own MagasinTemporaire in a temporary folder. Differents
 * builds a state in which every stored key differs from its default, so a round trip shows up any
 * key that is lost or reset. The tests cover first-run defaults, how values are written as text,
 * hexadecimal and bad input, bringing absurd values into range, password hashing and the takeover
 * of an old clear-text password, and failed saves that leave the old file unchanged. The
 * user-store test redirects QSettings paths to a temporary folder before opening anything.
 */
#include "Magasin.h"
#include "engine/Derives.h"
#include "shell/reglages/BornesReglages.h"
#include "shell/reglages/Reglages.h"
#include "shell/reglages/Sesame.h"
#include "tests/course/Outils.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

using namespace ulka;
using test::LimiteEcriture;
using test::MagasinTemporaire;

namespace {

constexpr double Pi = std::numbers::pi;

struct Lu {
    Banc banc;
    Preferences prefs;
};

// Each call opens a fresh QSettings on the store's path, so it sees whatever the file holds at
// that moment.
Lu Lire(const MagasinTemporaire& m) {
    Lu lu;
    LitReglages(*m.Ouvrir(), lu.banc, lu.prefs);
    return lu;
}

// The temporary store and its folder exist only for this call and are removed once the read has
// finished.
Lu LireTexte(const QByteArray& ini) {
    MagasinTemporaire m;
    m.Ecrire(ini);
    return Lire(m);
}

// Resultat tests true on success, which is what ASSERT_TRUE relies on, and carries a message when
// the save fails.
Resultat Sauver(const MagasinTemporaire& m, const Banc& b, const Preferences& p) {
    return SauveReglages(*m.Ouvrir(), b, p);
}

// A bench and preferences where every stored key differs from its first-run default.
Lu Differents() {
    Lu d;
    int n = 1;
    for (const ClePosition& cle : ClesPositions)
        d.banc.Positions.*cle.champ = 100 + 7 * n++;
    EtatBanc& e = d.banc.Etat;
    e.TAColor = 0x0000FF;
    e.TBColor = 0xFF0000;
    e.FColor = 0x102030;
    e.GColor = 0x405060;
    e.BColor = 0x708090;
    e.ChoixCanal = 4;
    e.IndexIntensity = 3;
    e.IndexFocus = -2;
    e.DimensionIndex = 3;
    e.CouplageNoSymboleFlag = false;
    e.LabelSupFlag = false;
    e.SpinSupFlag = false;
    e.TriggerLevel = -42;
    e.FmFlag = false;
    e.AutoTriggerFlag = false;
    e.TrigVoieA = false;
    // Several values here sit at the ends of their ranges. BDTIndex 17, BdtVarPC 40, DecalBDTPC
    // -1000, DecalAPC 1250, SensAIndex 11, TipIndex 49 and IntervalleAlarme 1000 are the very
    // limits that AbsurdValuesAreBroughtIntoRange clamps to.
    e.BDTIndex = 17;
    e.BdtVarPC = 40;
    e.DecalBDTPC = -1000;
    e.DecalAPC = 1250;
    e.SensAIndex = 11;
    e.CouplA = 2;
    e.DecalBPC = 30;
    e.SensBIndex = 0;
    e.CouplB = 0;
    e.MoinsYBFlag = true;
    e.UmA = 1500000;
    e.UmContA = -2500000;
    e.FreqA = 1234.5;
    e.TypeWaveA = 6;
    e.UmB = 33941000;
    e.UmContB = 700000;
    e.FreqB = 0.1;
    e.TypeWaveB = 5;
    e.DephaseB = -Pi / 4;
    e.Synchrone = false;
    d.banc.Plaquette = {true, false, false, 5};
    Preferences& p = d.prefs;
    p.PEAvertoFlag = false;
    p.ModifAvertoFlag = false;
    p.TipIndex = 49;
    p.TipFlag = false;
    p.BullesFlag = false;
    p.BullesPlusFlag = false;
    p.SplashFlag = false;
    p.SesameString = HacherSesameAvecSel(QStringLiteral("ÉCOLE=1,2"), QByteArray(16, '\x5a'), 3);
    p.SesameFlag = true;
    p.SesameAstuceFlag = true;
    p.IOSon = 0;
    p.SesameSon = 14;
    p.ConfirmeSon = 3;
    p.AlarmeSon = 8;
    p.VeriFileFlag = false;
    p.IntervalleAlarme = 1000;
    p.NbPrint = 99;
    p.PrintDoubleSize = true;
    return d;
}

QMap<QString, QString> ToutesValeurs(const MagasinTemporaire& m) {
    QMap<QString, QString> v;
    const auto s = m.Ouvrir();
    // Keys come back as "Group/Key" with their values as text, so two stores can be compared key
    // by key.
    for (const QString& cle : s->allKeys())
        v[cle] = s->value(cle).toString();
    return v;
}

} // namespace

TEST(Reglages, FirstRunGivesTheStoresDefaults) {
    MagasinTemporaire m;
    Lu lu;
    // Start from values that are not the defaults: only the reader may put them back.
    lu.banc = Differents().banc;
    // The banc and the prefs come from two separate Differents calls. Either way they are all
    // non-default values that only the reader can replace.
    lu.prefs = Differents().prefs;
    LitReglages(*m.Ouvrir(), lu.banc, lu.prefs);

    const EtatBanc& e = lu.banc.Etat;
    EXPECT_DOUBLE_EQ(e.FreqA, 1.0);
    EXPECT_DOUBLE_EQ(e.FreqB, 5.0);
    // The periods are derived as 1/frequency: 1/1.0 = 1.0 and 1/5.0 = 0.2.
    EXPECT_DOUBLE_EQ(e.PeriodeA, 1.0);
    EXPECT_DOUBLE_EQ(e.PeriodeB, 0.2);
    EXPECT_EQ(e.TAColor, 0x00FF00u);
    EXPECT_EQ(e.TBColor, 0x00FF00u);
    EXPECT_EQ(e.FColor, 0u);
    EXPECT_EQ(e.GColor, 0x808080u);
    EXPECT_EQ(e.BColor, 0xFFFFFFu);
    EXPECT_EQ(e.UmA, 3000000);
    EXPECT_EQ(e.UmB, 0);
    EXPECT_EQ(e.TypeWaveA, 0);
    EXPECT_EQ(e.TypeWaveB, 0);
    EXPECT_EQ(e.DephaseB, 0.0);
    EXPECT_TRUE(e.Synchrone);
    EXPECT_EQ(e.ChoixCanal, 2);
    EXPECT_EQ(e.IndexIntensity, 10);
    EXPECT_EQ(e.IndexFocus, 0);
    EXPECT_EQ(e.DimensionIndex, 0);
    EXPECT_EQ(e.BDTIndex, 0);
    EXPECT_EQ(e.BdtVarPC, 100);
    EXPECT_EQ(e.DecalAPC, 500);
    EXPECT_EQ(e.DecalBPC, -500);
    EXPECT_EQ(e.SensAIndex, 3);
    EXPECT_EQ(e.SensBIndex, 3);
    EXPECT_EQ(e.CouplA, 1);
    EXPECT_EQ(e.CouplB, 1);
    EXPECT_FALSE(e.MoinsYBFlag);
    EXPECT_TRUE(e.FmFlag && e.AutoTriggerFlag && e.TrigVoieA);
    EXPECT_TRUE(e.CouplageNoSymboleFlag && e.LabelSupFlag && e.SpinSupFlag);
    EXPECT_EQ(lu.banc.Positions.ScopeX, 2);
    EXPECT_EQ(lu.banc.Positions.ScopeY, 78);
    // Comparing whole structures also covers fields that are not checked one by one above.
    EXPECT_EQ(lu.banc.Positions, PositionsFenetres{});
    EXPECT_EQ(lu.banc.Plaquette, ModelePlaquette{});
    EXPECT_EQ(lu.prefs, Preferences{});
    EXPECT_FALSE(QFileInfo::exists(m.chemin)); // reading creates nothing
}

TEST(Reglages, EveryKeyMakesTheRoundTrip) {
    const Lu d = Differents();
    MagasinTemporaire premier, defauts, second;
    ASSERT_TRUE(Sauver(premier, d.banc, d.prefs));
    ASSERT_TRUE(Sauver(defauts, Banc{}, Preferences{}));

    const QMap<QString, QString> valeurs = ToutesValeurs(premier);
    const QMap<QString, QString> valeursDefaut = ToutesValeurs(defauts);
    // There are 86 keys, and the default store has the same keys. This shows every key is written
    // even when it holds its default, and the loop shows Differents changes every one of them.
    ASSERT_EQ(valeurs.size(), 86);
    ASSERT_EQ(valeursDefaut.keys(), valeurs.keys());
    for (const QString& cle : valeurs.keys())
        EXPECT_NE(valeurs[cle], valeursDefaut[cle]) << qPrintable(cle);

    const Lu lu = Lire(premier);
    ASSERT_TRUE(Sauver(second, lu.banc, lu.prefs));
    // Writing back what was read gives exactly the same text, so the reader and writer undo each
    // other for every key, including the tenth-of-hertz and degree encodings.
    EXPECT_EQ(ToutesValeurs(second), valeurs);

    EXPECT_EQ(lu.banc.Positions, d.banc.Positions);
    EXPECT_EQ(lu.banc.Plaquette, d.banc.Plaquette);
    EXPECT_EQ(lu.prefs, d.prefs);
    EXPECT_DOUBLE_EQ(lu.banc.Etat.FreqA, 1234.5);
    EXPECT_DOUBLE_EQ(lu.banc.Etat.FreqB, 0.1);
    EXPECT_DOUBLE_EQ(lu.banc.Etat.DephaseB, -Pi / 4);
}

TEST(Reglages, ValuesAreStoredAsText) {
    const Lu d = Differents();
    MagasinTemporaire m;
    ASSERT_TRUE(Sauver(m, d.banc, d.prefs));
    const QByteArray texte = m.Contenu();
    // Colours are written as decimal integers: 0x0000FF gives 255 and 0xFF0000 gives 16711680.
    // 1234.5 Hz is written as 12345 tenths, -π/4 as -45 degrees, and booleans as 0 or 1.
    for (const char* ligne :
         {"[Couleurs]", "TAColor=255\n", "TBColor=16711680\n", "[SignalA]", "FreqA=12345\n", "DecalBPC=30\n",
          "DephaseB=-45\n", "FmFlag=0\n", "CondoFlag=1\n", "SesameSon=14\n"})
        EXPECT_TRUE(texte.contains(ligne)) << ligne;
}

TEST(Reglages, FrequenciesInTenthsRoundedHalfToEven) {
    MagasinTemporaire m;
    Banc b;
    b.Etat.FreqA = 0.25;
    b.Etat.FreqB = 0.75;
    ASSERT_TRUE(Sauver(m, b, Preferences{}));
    auto s = m.Ouvrir();
    // 0.25 Hz is 2.5 tenths and rounds to the even 2. 0.75 Hz is 7.5 tenths and rounds to 8.
    EXPECT_EQ(s->value("SignalA/FreqA").toString(), QStringLiteral("2"));
    EXPECT_EQ(s->value("SignalB/FreqB").toString(), QStringLiteral("8"));

    const Lu lu = LireTexte("[SignalA]\nFreqA=12345\n[SignalB]\nFreqB=0x10\n");
    EXPECT_DOUBLE_EQ(lu.banc.Etat.FreqA, 1234.5);
    EXPECT_DOUBLE_EQ(lu.banc.Etat.PeriodeA, 1.0 / 1234.5);
    // The text 0x10 is read as hexadecimal 16 tenths, which is 1.6 Hz.
    EXPECT_DOUBLE_EQ(lu.banc.Etat.FreqB, 1.6);
}

TEST(Reglages, PhaseInWholeDegrees) {
    MagasinTemporaire m;
    Banc b;
    b.Etat.DephaseB = Pi / 2;
    ASSERT_TRUE(Sauver(m, b, Preferences{}));
    EXPECT_EQ(m.Ouvrir()->value("SignalB/DephaseB").toString(), QStringLiteral("90"));
    // 90 whole degrees reads back as exactly π/2.
    EXPECT_DOUBLE_EQ(Lire(m).banc.Etat.DephaseB, Pi / 2);

    b.Etat.DephaseB = 2.5 * Pi / 180; // 2.5 degrees goes to the even neighbour
    ASSERT_TRUE(Sauver(m, b, Preferences{}));
    EXPECT_EQ(m.Ouvrir()->value("SignalB/DephaseB").toString(), QStringLiteral("2"));
}

TEST(Reglages, HexadecimalBadTextAndBooleans) {
    const Lu lu = LireTexte("[BDT]\nBdtVarPC=0x50\nDecalBDTPC=abc\n"
                            "[VoieA]\nDecalAPC=0X10\nSensAIndex=\nCouplA=0x\n"
                            "[Trigger]\nFmFlag=2\nAutoTriggerFlag=0\nTrigVoieA=abc\n"
                            "[VoieB]\nMoinsYBFlag=0x10\n"
                            "[Plaquette]\nCondoFlag=-1\nSymboleDiodeFlag=0x0\nDiodeIdealeFlag=oui\n");
    const EtatBanc& e = lu.banc.Etat;
    // Hexadecimal is accepted in either case of the x: 0x50 gives 80 and 0X10 gives 16. Empty text
    // and a bare 0x are rejected, so SensAIndex and CouplA keep their first-run values of 3 and 1.
    EXPECT_EQ(e.BdtVarPC, 80);
    EXPECT_EQ(e.DecalBDTPC, 0);
    EXPECT_EQ(e.DecalAPC, 16);
    EXPECT_EQ(e.SensAIndex, 3);
    EXPECT_EQ(e.CouplA, 1);
    // For booleans, any nonzero number means true (2, 0x10, -1). Both 0 and 0x0 mean false, and
    // non-numeric text leaves the default.
    EXPECT_TRUE(e.FmFlag);
    EXPECT_FALSE(e.AutoTriggerFlag);
    EXPECT_TRUE(e.TrigVoieA); // default
    EXPECT_TRUE(e.MoinsYBFlag);
    EXPECT_TRUE(lu.banc.Plaquette.CondoFlag);
    EXPECT_FALSE(lu.banc.Plaquette.SymboleDiodeFlag);
    EXPECT_TRUE(lu.banc.Plaquette.DiodeIdealeFlag); // default
}

TEST(Reglages, EmptyPasswordTurnsTheProtectionOff) {
    // A set flag with no password string, or with an empty one, is read as off.
    EXPECT_FALSE(LireTexte("[Sesame]\nSesameFlag=1\n").prefs.SesameFlag);
    EXPECT_FALSE(LireTexte("[Sesame]\nSesameFlag=1\nSesameString=\n").prefs.SesameFlag);

    // Saving keeps an unprotected store unprotected.
    MagasinTemporaire m;
    Preferences p;
    p.SesameFlag = true;
    ASSERT_TRUE(Sauver(m, Banc{}, p));
    // The writer stores the flag as given. It is the reader that turns protection off when the
    // password string is empty.
    EXPECT_EQ(m.Ouvrir()->value("Sesame/SesameFlag").toString(), QStringLiteral("1"));
    EXPECT_FALSE(Lire(m).prefs.SesameFlag);
}

TEST(Reglages, OldClearPasswordIsAcceptedOnceAndReplacedByItsHash) {
    MagasinTemporaire m;
    m.Ecrire("[Sesame]\nSesameFlag=1\nSesameString=prof,=1\nSesameAstuceFlag=1\n");
    const Lu lu = Lire(m);
    EXPECT_TRUE(lu.prefs.SesameFlag);
    EXPECT_TRUE(lu.prefs.SesameAstuceFlag);
    // The clear password is hashed while it is read. Checking it accepts any letter case, but a
    // partial password such as PROF is refused.
    EXPECT_TRUE(EstSesameHache(lu.prefs.SesameString));
    EXPECT_TRUE(SesameVerifie(lu.prefs.SesameString, QStringLiteral("PROF,=1")));
    EXPECT_TRUE(SesameVerifie(lu.prefs.SesameString, QStringLiteral("prof,=1")));
    EXPECT_FALSE(SesameVerifie(lu.prefs.SesameString, QStringLiteral("PROF")));

    // The next write leaves no clear text in the file.
    ASSERT_TRUE(Sauver(m, lu.banc, lu.prefs));
    EXPECT_FALSE(m.Contenu().contains("PROF"));
    EXPECT_FALSE(m.Contenu().toLower().contains("prof"));
    // Reading the saved store gives back the same hash string, so the saved hash is read back
    // unchanged.
    EXPECT_EQ(Lire(m).prefs.SesameString, lu.prefs.SesameString);

    // Only what the password box can type: a..z upper-cased, accents kept, ten characters.
    const QString long_ =
        LireTexte("[Sesame]\nSesameString=\xc3\xa9l\xc3\xa8ve-oscillo\n").prefs.SesameString;
    // The stored password text is longer than ten characters and is cut to its first ten. Plain
    // letters are upper-cased but accented ones are not, so the fully upper-cased form is refused.
    EXPECT_TRUE(SesameVerifie(long_, QString::fromUtf8("éLèVE-OSCI")));
    EXPECT_FALSE(SesameVerifie(long_, QString::fromUtf8("ÉLÈVE-OSCI")));

    // A damaged hash could never be typed: the protection goes off rather than locking the teacher out.
    const Lu abime = LireTexte("[Sesame]\nSesameFlag=1\nSesameString=$sha256$12$zz$00\n");
    // A hash the program cannot use is dropped: the string becomes empty and the flag goes off.
    EXPECT_TRUE(abime.prefs.SesameString.isEmpty());
    EXPECT_FALSE(abime.prefs.SesameFlag);
}

TEST(Reglages, SoundsAreBytesWithinTheSoundList) {
    const Lu lu = LireTexte("[Sons]\nIOSon=265\nSesameSon=-247\nConfirmeSon=20\nAlarmeSon=0x10E\n");
    // Sound numbers wrap to a byte and are then capped at 14. 265 − 256 = 9, −247 + 256 = 9, 0x10E
    // = 270 wraps to 14, and 20 is capped at 14.
    EXPECT_EQ(lu.prefs.IOSon, 9);
    EXPECT_EQ(lu.prefs.SesameSon, 9);
    EXPECT_EQ(lu.prefs.ConfirmeSon, 14); // nothing beyond silence
    EXPECT_EQ(lu.prefs.AlarmeSon, 14);
}

TEST(Reglages, AbsurdValuesAreBroughtIntoRange) {
    const Lu lu = LireTexte("[Fenetres]\nScopeX=99999999\nScopeY=-2147483648\nExoW=0\nExoH=-30\n"
                            "[Couleurs]\nTAColor=16777216\nTBColor=-5\nFColor=0xFFFFFFFF\nGColor=0x7FFFFFFF\n"
                            "[Oscillo]\nChoixCanal=9\nIndexIntensity=0\nIndexFocus=-12\nDimensionIndex=-1\n"
                            "[Tips]\nTipIndex=500\n"
                            "[Trigger]\nTriggerLevel=1000\n"
                            "[BDT]\nBDTIndex=99\nBdtVarPC=0\nDecalBDTPC=5000\n"
                            "[VoieA]\nDecalAPC=-99999\nSensAIndex=40\nCouplA=-3\n"
                            "[VoieB]\nSensBIndex=-1\nCouplB=3\n"
                            "[SignalA]\nUmA=-5\nUmContA=2147483647\nFreqA=0\nTypeWaveA=7\n"
                            "[SignalB]\nUmB=2147483647\nFreqB=-10\nTypeWaveB=-1\nDephaseB=4000\n"
                            "[Plaquette]\nTensionIndex=7\n"
                            "[Seance]\nIntervalleAlarme=5000\n"
                            "[Printer]\nNbPrint=0\n");
    const EtatBanc& e = lu.banc.Etat;
    // Positions are kept within ±10000 and sizes are at least 50. Colours are kept between 0 and
    // 0xFFFFFF, though 0xFFFFFFFF comes out as 0 while 0x7FFFFFFF comes out as 0xFFFFFF.
    EXPECT_EQ(lu.banc.Positions.ScopeX, 10000);
    EXPECT_EQ(lu.banc.Positions.ScopeY, -10000);
    EXPECT_EQ(lu.banc.Positions.ExoW, 50);
    EXPECT_EQ(lu.banc.Positions.ExoH, 50);
    EXPECT_EQ(e.TAColor, 0xFFFFFFu);
    EXPECT_EQ(e.TBColor, 0u);
    EXPECT_EQ(e.FColor, 0u);
    EXPECT_EQ(e.GColor, 0xFFFFFFu);
    EXPECT_EQ(e.ChoixCanal, 4);
    EXPECT_EQ(e.IndexIntensity, 1);
    EXPECT_EQ(e.IndexFocus, -4);
    EXPECT_EQ(e.DimensionIndex, 0);
    EXPECT_EQ(lu.prefs.TipIndex, 49);
    EXPECT_EQ(e.TriggerLevel, 100);
    EXPECT_EQ(e.BDTIndex, 17);
    EXPECT_EQ(e.BdtVarPC, 40);
    EXPECT_EQ(e.DecalBDTPC, 1000);
    EXPECT_EQ(e.DecalAPC, -1250);
    EXPECT_EQ(e.SensAIndex, 11);
    EXPECT_EQ(e.CouplA, 0);
    EXPECT_EQ(e.SensBIndex, 0);
    EXPECT_EQ(e.CouplB, 2);
    EXPECT_EQ(e.UmA, 0);
    EXPECT_EQ(e.UmContA, TensionSignalMax);
    EXPECT_EQ(e.UmB, TensionSignalMax);
    // A frequency is at least 0.1 Hz, which makes the period 10 s. 4000 degrees of phase is capped
    // at 2π.
    EXPECT_DOUBLE_EQ(e.FreqA, 0.1);
    EXPECT_DOUBLE_EQ(e.PeriodeA, 10.0);
    EXPECT_DOUBLE_EQ(e.FreqB, 0.1);
    EXPECT_EQ(e.TypeWaveA, 6);
    EXPECT_EQ(e.TypeWaveB, 0);
    EXPECT_DOUBLE_EQ(e.DephaseB, 2 * Pi);
    EXPECT_EQ(lu.banc.Plaquette.TensionIndex, 5);
    EXPECT_EQ(lu.prefs.IntervalleAlarme, 1000);
    EXPECT_EQ(lu.prefs.NbPrint, 1);

    // The front panel's computations then stay inside their tables.
    EtatBanc calcul = e;
    // Once clamped, the state feeds the derived computations, which give these table values.
    AppliquerDimensionIndex(calcul);
    CalculerTousDerives(calcul);
    EXPECT_DOUBLE_EQ(calcul.SecParDiv, 0.4 * 0.000001);
    EXPECT_EQ(calcul.MicroVoltsDivA, 5000);
    EXPECT_EQ(calcul.EpaisseurTrait, 5);
}

TEST(Reglages, DamagedStoreGivesDefaultsAndIsRepairedBySaving) {
    MagasinTemporaire m;
    // The file holds 52 bytes of broken INI followed by 3000 filler bytes. Reading it falls back
    // to the defaults, and a later save replaces it with a store that reads back correctly.
    m.Ecrire(QByteArray("\x00\xff[Couleurs\nTAColor=\x01\x02\n[Oscillo]\nChoixCanal=1,2\n=\n[[]]\n", 52) +
             QByteArray(3000, '\xfe'));
    const Lu lu = Lire(m);
    EXPECT_EQ(lu.banc.Etat.TAColor, 0x00FF00u);
    EXPECT_EQ(lu.banc.Etat.ChoixCanal, 2);
    EXPECT_EQ(lu.prefs, Preferences{});

    const Lu d = Differents();
    ASSERT_TRUE(Sauver(m, d.banc, d.prefs));
    EXPECT_EQ(Lire(m).prefs, d.prefs);
}

TEST(Reglages, UnwritableStoreReportsTheKeyAndKeepsTheOldValues) {
    MagasinTemporaire m;
    const Lu d = Differents();
    ASSERT_TRUE(Sauver(m, d.banc, d.prefs));
    const QByteArray avant = m.Contenu();
    // The store is over 1000 bytes, so a 200-byte write limit cuts the save partway through.
    ASSERT_GT(avant.size(), 1000);

    const QString message =
        QStringLiteral("Erreur de création de la clé Software\\Tamrick\\Ulka\\UlkaOscillo\\Fenetres");
    {
        // The disc fills up in the middle of the write.
        LimiteEcriture limite(200);
        const Resultat r = Sauver(m, Banc{}, Preferences{});
        EXPECT_FALSE(r);
        EXPECT_EQ(r.message, message);
    }
    // After the failed save, the file is the same byte for byte and still reads back as
    // Differents.
    EXPECT_EQ(m.Contenu(), avant);
    EXPECT_EQ(Lire(m).prefs, d.prefs);

    // A store damaged when opened hides later errors from QSettings: the read-back still sees it.
    MagasinTemporaire abime;
    abime.Ecrire("[Oscillo\nChoixCanal=1\n\x01");
    const QByteArray abimeAvant = abime.Contenu();
    {
        auto s = abime.Ouvrir();
        // The store's status already shows an error from opening it. The save still fails under
        // the write limit, reports the same message and leaves the file unchanged.
        ASSERT_NE(s->status(), QSettings::NoError);
        LimiteEcriture limite(10);
        EXPECT_EQ(SauveReglages(*s, d.banc, d.prefs).message, message);
    }
    EXPECT_EQ(abime.Contenu(), abimeAvant);

    // A store whose folder cannot exist.
    MagasinTemporaire fichier;
    fichier.Ecrire("pas un dossier");
    // The folder for this path would have to sit inside an ordinary file, so it cannot exist. The
    // save fails with the same message and the file is left alone.
    const auto impossible = OuvrirReglagesFichier(fichier.chemin + QStringLiteral("/reglages.ini"));
    const Resultat r = SauveReglages(*impossible, d.banc, d.prefs);
    EXPECT_FALSE(r);
    EXPECT_EQ(r.message, message);
    EXPECT_EQ(fichier.Contenu(), QByteArray("pas un dossier"));
}

TEST(Reglages, ReadOnlyFolderTakesAWritableStoreButKeepsAReadOnlyOne) {
    // Permission bits may not stop a superuser from writing, so the test is skipped in that case.
    if (test::SuperUtilisateur()) GTEST_SKIP() << test::RaisonSuperUtilisateur;
    MagasinTemporaire m;
    const Lu d = Differents();
    ASSERT_TRUE(Sauver(m, d.banc, d.prefs));
    const QByteArray avant = m.Contenu();
    // The folder becomes read-only, so nothing new can be created beside the store. The store
    // itself is still writable.
    QFile::setPermissions(m.dossier.path(), QFile::ReadOwner | QFile::ExeOwner);

    // The store itself is writable: it is written in place.
    const Resultat ecrit = Sauver(m, Banc{}, Preferences{});
    EXPECT_TRUE(ecrit) << ecrit.message.toStdString();
    EXPECT_EQ(Lire(m).prefs, Preferences{});
    EXPECT_EQ(Lire(m).banc.Positions, PositionsFenetres{});
    const QByteArray apres = m.Contenu();
    EXPECT_NE(apres, avant);

    // A read-only store in a read-only folder stays as it is.
    QFile::setPermissions(m.chemin, QFile::ReadOwner);
    const Resultat r = Sauver(m, d.banc, d.prefs);
    // The folder's permissions are restored before the checks, so the temporary folder can be
    // removed even if a check fails.
    QFile::setPermissions(m.dossier.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_FALSE(r);
    EXPECT_EQ(r.message,
              QStringLiteral("Erreur de création de la clé Software\\Tamrick\\Ulka\\UlkaOscillo\\Fenetres"));
    EXPECT_EQ(m.Contenu(), apres);
    // Only the store itself is left in the folder.
    EXPECT_EQ(QDir(m.dossier.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("reglages.ini")});
}

TEST(Reglages, UserStoreLivesUnderTheProgramsKey) {
    EXPECT_EQ(CleReglages(), QStringLiteral("Software\\Tamrick\\Ulka\\UlkaOscillo"));

    // Redirected to a temporary folder: the developer's own settings are never touched.
    QTemporaryDir dossier;
    // Both formats are redirected, so the store lands in the temporary folder whichever format it
    // uses.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dossier.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dossier.path());
    const QString attendu = dossier.filePath(QStringLiteral("Tamrick/Ulka/UlkaOscillo.conf"));
    // The user store's file name is built from the redirected folder and the program's key.
    EXPECT_EQ(OuvrirReglagesUtilisateur()->fileName(), attendu);

    const Lu d = Differents();
    ASSERT_TRUE(SauveReglages(*OuvrirReglagesUtilisateur(), d.banc, d.prefs));
    EXPECT_TRUE(QFileInfo::exists(attendu));
    Lu lu;
    LitReglages(*OuvrirReglagesUtilisateur(), lu.banc, lu.prefs);
    EXPECT_EQ(lu.prefs, d.prefs);
    EXPECT_EQ(lu.banc.Positions, d.banc.Positions);
}

TEST(Reglages, SavingKeepsKeysItDoesNotKnow) {
    MagasinTemporaire m;
    m.Ecrire("[Autre]\nNote=bonjour\n[Oscillo]\nAncienneCle=7\n");
    ASSERT_TRUE(Sauver(m, Banc{}, Preferences{}));
    const auto s = m.Ouvrir();
    EXPECT_EQ(s->value("Autre/Note").toString(), QStringLiteral("bonjour"));
    EXPECT_EQ(s->value("Oscillo/AncienneCle").toString(), QStringLiteral("7"));
    // The unknown group and the unknown key in a known group both survive the save, which also
    // writes the default ChoixCanal of 2.
    EXPECT_EQ(s->value("Oscillo/ChoixCanal").toString(), QStringLiteral("2"));
    // No working file is left beside the store, nor where the new store was composed.
    EXPECT_EQ(QDir(m.dossier.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("reglages.ini")});
    QTemporaryDir provisoire;
    {
        // Working files are sent to provisoire for this save, and the check below finds nothing
        // left behind there.
        test::TemporairesDans redirection(provisoire.path());
        ASSERT_TRUE(Sauver(m, Banc{}, Preferences{}));
    }
    EXPECT_EQ(QDir(provisoire.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{});
}
