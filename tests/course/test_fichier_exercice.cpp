/*
 * Checks the binary exercise format end to end: EncoderExercice turns a Banc and its statement
 * into 195 fixed bytes plus the encoded statement, DecoderExercice reads that image back, and
 * EnregistrerExercice and ChargerExercice move it to and from disc, reporting failures in French.
 * The helpers build benches whose fields all differ from the defaults or from one another.
 * ImageManuelle rebuilds the expected image byte by byte, so a misplaced field is reported by
 * name. Every offset after the statement shifts by its encoded length L, which the Posi, Osci and
 * Gbf helpers and the test's own offset table add in. The last test checks where the statement
 * goes in each mode.
 */
#include "Outils.h"
#include "course/files/CibleEnonce.h"
#include "course/files/FichierExercice.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <numbers>
#include <string>
#include <vector>

using namespace ulka;
using test::Contenu;
using test::Octets;

namespace {

// Offsets in a file whose statement is L bytes long.
qsizetype Posi(qsizetype l) {
    // The 14 header bytes (EXO tag, size, TEXT tag, two-byte count), the 4-byte VERR tag, the 21
    // flags and the 4-byte POSI tag make 43 bytes before the positions; with L = 3 the first
    // position sits at 46.
    return 43 + l;
}
qsizetype Osci(qsizetype l) {
    // 43, plus 48 position bytes, the ACCE tag and its 5 bytes, and the OSCI tag, gives 104.
    return 104 + l;
}
qsizetype Gbf(qsizetype l) {
    // 104, plus 21 oscilloscope bytes and the 4-byte GBF tag, gives 129.
    return 129 + l;
}

// Every stored value away from its default.
Banc BancModifie() {
    Banc b;
    // Clears the flags at indexes 0, 2, 4 and so on. With 21 flags that is 11 of them, so a
    // default all-true row can't pass for this one.
    for (std::size_t i = 0; i < Restrictions::NbDrapeaux; i += 2)
        b.Droits[i] = false;
    std::int32_t v = -20;
    // Sets each position through its pointer to member. v grows by 37 before each store, so the
    // first gets 17, the next 54, then 91, and no two positions are equal.
    for (const ClePosition& c : PositionsExercice)
        b.Positions.*c.champ = v += 37;
    b.Connexion.SauveVoieA = SourceDynamo;
    b.Connexion.SauveVoieB = SourceAlim;
    b.Connexion.SauveMontage = MontageDouble;
    b.Connexion.EtatVoltmetre = 2;
    b.Connexion.ChronoFlag = true;
    EtatBanc& e = b.Etat;
    e.ChoixCanal = CanalXY;
    e.IndexIntensity = 7;
    e.IndexFocus = -3;
    e.TriggerLevel = -85;
    e.FmFlag = false;
    e.AutoTriggerFlag = false;
    e.TrigVoieA = false;
    e.BDTIndex = 17;
    e.BdtVarPC = 41;
    e.DecalBDTPC = -999;
    e.DecalAPC = 1250;
    e.SensAIndex = 11;
    e.CouplA = CouplageGND;
    e.DecalBPC = -1250;
    e.SensBIndex = 0;
    e.CouplB = CouplageAC;
    e.MoinsYBFlag = true;
    // -135 degrees in radians. The file keeps phases as whole degrees, so this value survives the
    // round trip.
    e.DephaseB = -135 * std::numbers::pi / 180.0;
    e.Synchrone = false;
    // Large values of opposite signs fill all four bytes of the big-endian amplitude and offset
    // fields.
    b.GbfA = {10000000, -10000000, 1200, 100000, WaveCarre};
    b.GbfB = {200000, 1500, 1, 1, WaveTriangle};
    b.AlimA.UmCont = -12000000;
    b.AlimB.UmCont = 11800000;
    b.Piles = {2, 1, true};
    b.Dynamo.VitesseDynamo = 2480;
    b.Plaquette.CondoFlag = true;
    b.Plaquette.SymboleDiodeFlag = false;
    b.Plaquette.DiodeIdealeFlag = false;
    b.Plaquette.TensionIndex = 5;
    return b;
}

// Compares group by group so a failure names the group. The oscilloscope state goes member by
// member, and its phase is a double, compared to within a few units in the last place.
void ExpectMemeBanc(const Banc& a, const Banc& b) {
    EXPECT_EQ(a.Droits, b.Droits);
    EXPECT_EQ(a.Positions, b.Positions);
    EXPECT_EQ(a.Connexion, b.Connexion);
    EXPECT_EQ(a.GbfA, b.GbfA);
    EXPECT_EQ(a.GbfB, b.GbfB);
    EXPECT_EQ(a.AlimA, b.AlimA);
    EXPECT_EQ(a.AlimB, b.AlimB);
    EXPECT_EQ(a.Piles, b.Piles);
    EXPECT_EQ(a.Dynamo, b.Dynamo);
    EXPECT_EQ(a.Plaquette, b.Plaquette);
    const EtatBanc &x = a.Etat, &y = b.Etat;
    EXPECT_EQ(x.ChoixCanal, y.ChoixCanal);
    EXPECT_EQ(x.IndexIntensity, y.IndexIntensity);
    EXPECT_EQ(x.IndexFocus, y.IndexFocus);
    EXPECT_EQ(x.TriggerLevel, y.TriggerLevel);
    EXPECT_EQ(x.FmFlag, y.FmFlag);
    EXPECT_EQ(x.AutoTriggerFlag, y.AutoTriggerFlag);
    EXPECT_EQ(x.TrigVoieA, y.TrigVoieA);
    EXPECT_EQ(x.BDTIndex, y.BDTIndex);
    EXPECT_EQ(x.BdtVarPC, y.BdtVarPC);
    EXPECT_EQ(x.DecalBDTPC, y.DecalBDTPC);
    EXPECT_EQ(x.DecalAPC, y.DecalAPC);
    EXPECT_EQ(x.SensAIndex, y.SensAIndex);
    EXPECT_EQ(x.CouplA, y.CouplA);
    EXPECT_EQ(x.DecalBPC, y.DecalBPC);
    EXPECT_EQ(x.SensBIndex, y.SensBIndex);
    EXPECT_EQ(x.CouplB, y.CouplB);
    EXPECT_EQ(x.MoinsYBFlag, y.MoinsYBFlag);
    EXPECT_DOUBLE_EQ(x.DephaseB, y.DephaseB);
    EXPECT_EQ(x.Synchrone, y.Synchrone);
}

// A bench in which every field holds its own value; side by side booleans differ.
Banc BancDistinct() {
    Banc b;
    Restrictions& r = b.Droits;
    r.Vfoin = true;
    r.Vlevel = false;
    r.Vsource = false;
    r.Vbdt = true;
    r.Vbdtvar = false;
    r.VCanal = true;
    r.Vcouple = true;
    r.VMoinsYB = false;
    r.VAide = true;
    r.VConnect = false;
    r.VEdition = false;
    r.VVolt = false;
    r.VgbfLCD = true;
    r.VgbfSynchro = true;
    r.VgbfDecal = false;
    r.VgbfAll = true;
    r.VDiode = false;
    r.VTension = true;
    r.VDynamoLCD = true;
    r.VDynamoAll = false;
    r.VContAll = false;
    // Both signs and values above 255 appear, so both bytes of each little-endian pair are
    // checked.
    b.Positions = {.ScopeX = -20,
                   .ScopeY = 301,
                   .GbfAX = 2,
                   .GbfAY = 316,
                   .GbfBX = 515,
                   .GbfBY = 418,
                   .AlimAX = 7,
                   .AlimAY = 1000,
                   .AlimBX = -300,
                   .AlimBY = 419,
                   .PilesX = 11,
                   .PilesY = 320,
                   .DynamoX = 150,
                   .DynamoY = 317,
                   .PlaqueX = 13,
                   .PlaqueY = 600,
                   .ExoX = 640,
                   .ExoY = 5,
                   .ExoW = 350,
                   .ExoH = 222,
                   .MultiX = 770,
                   .MultiY = 44,
                   .ChronoX = 690,
                   .ChronoY = 555};
    b.Connexion.SauveVoieA = SourceDynamo;
    b.Connexion.SauveVoieB = SourcePiles;
    b.Connexion.SauveMontage = MontageSimple;
    b.Connexion.EtatVoltmetre = 2;
    b.Connexion.ChronoFlag = true;
    EtatBanc& e = b.Etat;
    e.ChoixCanal = CanalXY;
    e.IndexIntensity = 7;
    e.IndexFocus = -3;
    e.TriggerLevel = -85;
    e.FmFlag = false;
    e.AutoTriggerFlag = true;
    e.TrigVoieA = false;
    e.BDTIndex = 17;
    e.BdtVarPC = 41;
    e.DecalBDTPC = -999;
    e.DecalAPC = 1245;
    e.SensAIndex = 11;
    e.CouplA = CouplageGND;
    e.DecalBPC = -1240;
    e.SensBIndex = 5;
    e.CouplB = CouplageAC;
    e.MoinsYBFlag = true;
    // The two generators differ in every member, so swapping their blocks, or two members within
    // one, changes the image.
    b.GbfA = {3000000, -1500000, 1200, 1000, WaveCarre};
    b.GbfB = {250000, 700000, 37, 100000, WaveTriangle};
    e.DephaseB = -135 * std::numbers::pi / 180.0;
    e.Synchrone = false;
    b.AlimA.UmCont = -12000000;
    b.AlimB.UmCont = 11800000;
    b.Piles = {.PileModele = 2, .PileEtat = 1, .PileInverse = false};
    b.Dynamo.VitesseDynamo = 2480;
    b.Plaquette = {.CondoFlag = true, .SymboleDiodeFlag = false, .DiodeIdealeFlag = true, .TensionIndex = 4};
    return b;
}

// A file image laid out by hand, field by field. Every byte must be set by exactly one named field,
// so the layout itself is checked for gaps and overlaps.
class ImageManuelle {
  public:
    // One owner name per byte; an empty name marks a byte that no field has claimed yet.
    explicit ImageManuelle(qsizetype taille) : octets_(taille, '\0'), noms_(taille) {}

    // Copies the value's bytes to the offset and records the field name on each one. ASSERT_LE
    // leaves only this function, so a field that would overflow is skipped while the test goes on.
    // A byte claimed twice is reported with both names, and the later field's byte is the one
    // kept.
    void Champ(const char* nom, qsizetype offset, const QByteArray& valeur) {
        ASSERT_LE(offset + valeur.size(), octets_.size()) << nom;
        for (qsizetype i = 0; i < valeur.size(); ++i) {
            EXPECT_TRUE(noms_[offset + i].empty()) << nom << " overlaps " << noms_[offset + i];
            noms_[offset + i] = nom;
            octets_[offset + i] = valeur[i];
        }
    }
    // Lets small integers stand for bytes, as in {0xEC, 0xFF}; test::Octets builds the byte array
    // from them.
    void Champ(const char* nom, qsizetype offset, std::initializer_list<int> valeur) {
        Champ(nom, offset, Octets(valeur));
    }

    const QByteArray& Image() const { return octets_; }

    // Called after every field is placed; any unnamed byte means the layout table has a gap.
    void ExpectComplete() const {
        for (std::size_t i = 0; i < noms_.size(); ++i)
            EXPECT_FALSE(noms_[i].empty()) << "byte " << i << " belongs to no field";
    }

    // Every byte of the encoded image that differs, with the field that owns it.
    void ExpectEgale(const QByteArray& encodee) const {
        // A size mismatch stops here, because the byte loop below would otherwise index past the
        // shorter array.
        ASSERT_EQ(encodee.size(), octets_.size());
        // Compared as unsigned so that a difference prints as 0..255 rather than as a negative
        // char.
        for (qsizetype i = 0; i < octets_.size(); ++i)
            EXPECT_EQ(static_cast<unsigned char>(encodee[i]), static_cast<unsigned char>(octets_[i]))
                << "offset " << i << ", field " << noms_[i];
    }

  private:
    QByteArray octets_;
    std::vector<std::string> noms_;
};

class FichierExercice : public ::testing::Test {
  protected:
    // Each test gets a fresh temporary folder, removed with the fixture, so one test's files never
    // reach another.
    QTemporaryDir dossier;
    QString Chemin(const QString& nom) const { return dossier.filePath(nom); }
};

} // namespace

TEST_F(FichierExercice, EmptyStatementGivesThe195ByteLayout) {
    const QByteArray image = EncoderExercice(Banc{}, QString());
    ASSERT_EQ(image.size(), 195);
    // The header holds the EXO tag, the total 195 (0xC3) in the size field, the TEXT tag and a
    // zero count. The VERR tag follows at once because the statement is empty.
    EXPECT_EQ(image.left(18), Octets({0x45, 0x58, 0x4F, 0x20, 0x00, 0x00, 0xC3, 0x00, 0x54, 0x45, 0x58, 0x54,
                                      0x00, 0x00, 0x56, 0x45, 0x52, 0x52}));
    // Tags at their offsets.
    for (auto [offset, tag] : {std::pair{39, "POSI"},
                               {91, "ACCE"},
                               {100, "OSCI"},
                               {125, "GBF "},
                               {162, "ALIM"},
                               {174, "PILE"},
                               {181, "DYNA"},
                               {187, "PLAQ"}})
        EXPECT_EQ(image.mid(offset, 4), QByteArray(tag)) << offset;
    // Free mode: the 21 flags are 1.
    EXPECT_EQ(image.mid(18, 21), QByteArray(21, '\1'));
}

TEST_F(FichierExercice, DistinctBenchEncodesToTheImageLaidOutByHand) {
    // The é becomes one Windows-1252 byte and the line feed becomes a CR LF pair, so five
    // characters encode to L = 6 bytes.
    const QString enonce = QStringLiteral("Té\nst");
    constexpr qsizetype L = 6; // T, é, CR, LF, s, t
    // The image is exactly the 195 fixed bytes plus the statement, so ExpectComplete can prove no
    // byte is left unowned.
    ImageManuelle m(L + 195);

    // Offsets of the layout table.
    constexpr qsizetype Exo = 0, Taille = 4, Text = 8, Compte = 12, Texte = 14, TagVerr = 14 + L,
                        Verr = 18 + L, TagPosi = 39 + L, Posi = 43 + L, TagAcce = 91 + L, Acce = 95 + L,
                        TagOsci = 100 + L, Osci = 104 + L, TagGbf = 125 + L, Gbf = 129 + L, TagAlim = 162 + L,
                        Alim = 166 + L, TagPile = 174 + L, Pile = 178 + L, TagDyna = 181 + L, Dyna = 185 + L,
                        TagPlaq = 187 + L, Plaq = 191 + L;

    m.Champ("EXO ", Exo, "EXO ");
    // 195 + 6. The value sits in bytes 1 and 2, most significant first, unlike the little-endian
    // count below.
    m.Champ("size24", Taille, {0x00, 0x00, 0xC9, 0x00}); // 201
    m.Champ("TEXT", Text, "TEXT");
    // The count is the statement's encoded length in bytes, low byte first, not its character
    // count.
    m.Champ("count", Compte, {0x06, 0x00});
    m.Champ("statement", Texte, {'T', 0xE9, 0x0D, 0x0A, 's', 't'});

    m.Champ("VERR", TagVerr, "VERR");
    m.Champ("Vfoin", Verr + 0, {1});
    m.Champ("Vlevel", Verr + 1, {0});
    m.Champ("Vsource", Verr + 2, {0});
    m.Champ("Vbdt", Verr + 3, {1});
    m.Champ("Vbdtvar", Verr + 4, {0});
    m.Champ("VCanal", Verr + 5, {1});
    m.Champ("Vcouple", Verr + 6, {1});
    m.Champ("VMoinsYB", Verr + 7, {0});
    m.Champ("VAide", Verr + 8, {1});
    m.Champ("VConnect", Verr + 9, {0});
    m.Champ("VEdition", Verr + 10, {0});
    m.Champ("VVolt", Verr + 11, {0});
    m.Champ("VgbfLCD", Verr + 12, {1});
    m.Champ("VgbfSynchro", Verr + 13, {1});
    m.Champ("VgbfDecal", Verr + 14, {0});
    m.Champ("VgbfAll", Verr + 15, {1});
    m.Champ("VDiode", Verr + 16, {0});
    m.Champ("VTension", Verr + 17, {1});
    m.Champ("VDynamoLCD", Verr + 18, {1});
    m.Champ("VDynamoAll", Verr + 19, {0});
    m.Champ("VContAll", Verr + 20, {0});

    m.Champ("POSI", TagPosi, "POSI");
    // Positions are little-endian 16-bit two's complement: -20 is 0xFFEC, stored low byte first.
    m.Champ("ScopeX", Posi + 0, {0xEC, 0xFF}); // -20
    m.Champ("ScopeY", Posi + 2, {0x2D, 0x01}); // 301
    m.Champ("GbfAX", Posi + 4, {0x02, 0x00});
    m.Champ("GbfAY", Posi + 6, {0x3C, 0x01});    // 316
    m.Champ("GbfBX", Posi + 8, {0x03, 0x02});    // 515
    m.Champ("GbfBY", Posi + 10, {0xA2, 0x01});   // 418
    m.Champ("AlimAX", Posi + 12, {0x07, 0x00});  // 7
    m.Champ("AlimAY", Posi + 14, {0xE8, 0x03});  // 1000
    m.Champ("AlimBX", Posi + 16, {0xD4, 0xFE});  // -300
    m.Champ("AlimBY", Posi + 18, {0xA3, 0x01});  // 419
    m.Champ("PilesX", Posi + 20, {0x0B, 0x00});  // 11
    m.Champ("PilesY", Posi + 22, {0x40, 0x01});  // 320
    m.Champ("DynamoX", Posi + 24, {0x96, 0x00}); // 150
    m.Champ("DynamoY", Posi + 26, {0x3D, 0x01}); // 317
    m.Champ("PlaqueX", Posi + 28, {0x0D, 0x00}); // 13
    m.Champ("PlaqueY", Posi + 30, {0x58, 0x02}); // 600
    m.Champ("ExoX", Posi + 32, {0x80, 0x02});    // 640
    m.Champ("ExoY", Posi + 34, {0x05, 0x00});    // 5
    m.Champ("ExoW", Posi + 36, {0x5E, 0x01});    // 350
    m.Champ("ExoH", Posi + 38, {0xDE, 0x00});    // 222
    m.Champ("MultiX", Posi + 40, {0x02, 0x03});  // 770
    m.Champ("MultiY", Posi + 42, {0x2C, 0x00});  // 44
    m.Champ("ChronoX", Posi + 44, {0xB2, 0x02}); // 690
    m.Champ("ChronoY", Posi + 46, {0x2B, 0x02}); // 555

    m.Champ("ACCE", TagAcce, "ACCE");
    // Enum members are stored as their numbers: SourceDynamo is 4, SourcePiles 3 and MontageSimple
    // 1.
    m.Champ("SauveVoieA", Acce + 0, {4});
    m.Champ("SauveVoieB", Acce + 1, {3});
    m.Champ("SauveMontage", Acce + 2, {1});
    m.Champ("EtatVoltmetre", Acce + 3, {2});
    m.Champ("ChronoFlag", Acce + 4, {1});

    m.Champ("OSCI", TagOsci, "OSCI");
    // CanalXY is stored as 3. IndexFocus takes one signed byte, while TriggerLevel takes two, low
    // byte first.
    m.Champ("ChoixCanal", Osci + 0, {3});
    m.Champ("IndexIntensity", Osci + 1, {7});
    m.Champ("IndexFocus", Osci + 2, {0xFD});         // -3
    m.Champ("TriggerLevel", Osci + 3, {0xAB, 0xFF}); // -85
    m.Champ("FmFlag", Osci + 5, {0});
    m.Champ("AutoTriggerFlag", Osci + 6, {1});
    m.Champ("TrigVoieA", Osci + 7, {0});
    m.Champ("BDTIndex", Osci + 8, {17});
    m.Champ("BdtVarPC", Osci + 9, {41});
    m.Champ("DecalBDTPC", Osci + 10, {0x19, 0xFC}); // -999
    m.Champ("DecalAPC", Osci + 12, {0xDD, 0x04});   // 1245
    m.Champ("SensAIndex", Osci + 14, {11});
    m.Champ("CouplA", Osci + 15, {2});
    m.Champ("DecalBPC", Osci + 16, {0x28, 0xFB}); // -1240
    m.Champ("SensBIndex", Osci + 18, {5});
    m.Champ("CouplB", Osci + 19, {0});
    m.Champ("MoinsYBFlag", Osci + 20, {1});

    m.Champ("GBF ", TagGbf, "GBF ");
    // Unlike the positions, the generators' four-byte fields are big-endian: 3 000 000 is
    // 0x002DC6C0, most significant byte first. The two-byte frequency knob is little-endian again.
    m.Champ("UmA", Gbf + 0, {0x00, 0x2D, 0xC6, 0xC0});     // 3 000 000
    m.Champ("UmContA", Gbf + 4, {0xFF, 0xE9, 0x1C, 0xA0}); // -1 500 000
    m.Champ("FreqPosA", Gbf + 8, {0xB0, 0x04});            // 1200
    m.Champ("GammeA", Gbf + 10, {0x00, 0x00, 0x03, 0xE8}); // 1000
    m.Champ("TypeWaveA", Gbf + 14, {1});
    m.Champ("UmB", Gbf + 15, {0x00, 0x03, 0xD0, 0x90});     // 250 000
    m.Champ("UmContB", Gbf + 19, {0x00, 0x0A, 0xAE, 0x60}); // 700 000
    m.Champ("FreqPosB", Gbf + 23, {0x25, 0x00});            // 37
    m.Champ("GammeB", Gbf + 25, {0x00, 0x01, 0x86, 0xA0});  // 100 000
    m.Champ("TypeWaveB", Gbf + 29, {2});
    // The phase is stored as whole degrees in 16 bits, low byte first: -135 is 0xFF79.
    m.Champ("DephaseB", Gbf + 30, {0x79, 0xFF}); // -135 degrees
    m.Champ("Synchrone", Gbf + 32, {0});

    m.Champ("ALIM", TagAlim, "ALIM");
    // Also big-endian: -12 000 000 is 0xFF48E500.
    m.Champ("UAlimA", Alim + 0, {0xFF, 0x48, 0xE5, 0x00}); // -12 000 000
    m.Champ("UAlimB", Alim + 4, {0x00, 0xB4, 0x0D, 0xC0}); // 11 800 000

    m.Champ("PILE", TagPile, "PILE");
    m.Champ("PileModele", Pile + 0, {2});
    m.Champ("PileEtat", Pile + 1, {1});
    m.Champ("PileInverse", Pile + 2, {0});

    m.Champ("DYNA", TagDyna, "DYNA");
    // 2480 is 0x09B0, stored low byte first.
    m.Champ("VitesseDynamo", Dyna + 0, {0xB0, 0x09}); // 2480

    m.Champ("PLAQ", TagPlaq, "PLAQ");
    m.Champ("CondoFlag", Plaq + 0, {1});
    m.Champ("SymboleDiodeFlag", Plaq + 1, {0});
    m.Champ("DiodeIdealeFlag", Plaq + 2, {1});
    m.Champ("TensionIndex", Plaq + 3, {4});

    m.ExpectComplete();
    // The encoder's output is checked byte by byte against the hand-made image, so each difference
    // is reported with the field that owns it.
    m.ExpectEgale(EncoderExercice(BancDistinct(), enonce));

    // And the reader takes every field from its own place.
    Banc lu;
    QString texte;
    // Decoding the hand-made image rather than the encoder's output keeps the reader from passing
    // by mirroring a mistake in the writer.
    ASSERT_TRUE(DecoderExercice(m.Image(), lu, texte));
    EXPECT_EQ(texte, enonce);
    ExpectMemeBanc(lu, BancDistinct());
}

TEST_F(FichierExercice, LongStatementCountsAndSizesAreMixedEndian) {
    const QString enonce(5000, QLatin1Char('x'));
    const QByteArray image = EncoderExercice(Banc{}, enonce);
    ASSERT_EQ(image.size(), 5195);
    // The size 5195 is 0x144B and reads 00 14 4B 00. The count 5000 is 0x1388 and is stored low
    // byte first as 88 13.
    EXPECT_EQ(image.mid(4, 4), Octets({0x00, 0x14, 0x4B, 0x00}));
    EXPECT_EQ(image.mid(12, 2), Octets({0x88, 0x13}));
    // The VERR tag moves to 14 + 5000.
    EXPECT_EQ(image.mid(5014, 4), QByteArray("VERR"));
}

TEST_F(FichierExercice, SignedFieldsAreCutAndSignExtended) {
    Banc b;
    b.Positions.ScopeX = -20;
    b.Etat.DecalBPC = -500;
    b.Etat.DecalAPC = 500;
    b.Etat.IndexFocus = -2;
    b.GbfA.Um = 3000000;
    b.Etat.DephaseB = std::numbers::pi / 3;
    const QString enonce = QStringLiteral("abc");
    // All three characters are single bytes and there is no line feed, so L is 3.
    const qsizetype l = 3;
    const QByteArray image = EncoderExercice(b, enonce);

    // Each value would expose a sign or byte-order slip: -500 is 0xFE0C, 500 is 0x01F4, -2 fits
    // one byte as 0xFE, and pi/3 radians is stored as 60 degrees.
    EXPECT_EQ(image.mid(Posi(l), 2), Octets({0xEC, 0xFF}));
    EXPECT_EQ(image.mid(Osci(l) + 12, 2), Octets({0xF4, 0x01}));
    EXPECT_EQ(image.mid(Osci(l) + 16, 2), Octets({0x0C, 0xFE}));
    EXPECT_EQ(image.mid(Osci(l) + 2, 1), Octets({0xFE}));
    EXPECT_EQ(image.mid(Gbf(l), 4), Octets({0x00, 0x2D, 0xC6, 0xC0}));
    EXPECT_EQ(image.mid(Gbf(l) + 30, 2), Octets({60, 0x00}));

    Banc lu;
    QString texte;
    ASSERT_TRUE(DecoderExercice(image, lu, texte));
    EXPECT_EQ(texte, enonce);
    EXPECT_EQ(lu.Positions.ScopeX, -20);
    EXPECT_EQ(lu.Etat.DecalBPC, -500);
    EXPECT_EQ(lu.Etat.IndexFocus, -2);
    EXPECT_EQ(lu.GbfA.Um, 3000000);
    EXPECT_DOUBLE_EQ(lu.Etat.DephaseB, std::numbers::pi / 3);

    // 90 degrees stored reads back as a phase of pi/2.
    QByteArray quatreVingtDix = image;
    // Overwrites the low byte of the phase and leaves the high byte at 00, so the stored angle is
    // 90 degrees.
    quatreVingtDix[Gbf(l) + 30] = 90;
    ASSERT_TRUE(DecoderExercice(quatreVingtDix, lu, texte));
    EXPECT_DOUBLE_EQ(lu.Etat.DephaseB, std::numbers::pi / 2);
}

TEST_F(FichierExercice, NarrowFieldsKeepTheLowByteOnWrite) {
    Banc b;
    // With an empty statement the connection block starts at 95 and the dynamo speed at 185, which
    // are the offsets checked below.
    b.Connexion.SauveVoieA = 0x102; // cut to 02
    b.Etat.TriggerLevel = 0x10064;  // cut to 0x0064
    b.Dynamo.VitesseDynamo = -1;    // FF FF
    const QByteArray image = EncoderExercice(b, QString());
    EXPECT_EQ(image.at(95), 2);
    EXPECT_EQ(image.mid(Osci(0) + 3, 2), Octets({0x64, 0x00}));
    EXPECT_EQ(image.mid(185, 2), Octets({0xFF, 0xFF}));
}

TEST_F(FichierExercice, FullyNonDefaultBenchRoundTripsThroughAFile) {
    const Banc b = BancModifie();
    const QString enonce = QStringLiteral("Mesurez la période.\nPuis l'amplitude : 5 € ?\n\nFin");
    const QString chemin = Chemin(QStringLiteral("complet.exo"));
    ASSERT_TRUE(EnregistrerExercice(chemin, b, enonce));
    // Every character here, é and € included, maps to a single Windows-1252 byte, so the
    // statement's size plus its added CRs is its byte length.
    EXPECT_EQ(QFileInfo(chemin).size(), 195 + enonce.size() + 3); // three line feeds became CR LF

    Banc lu;
    // Seeded with text so the check below shows the loader replaces it rather than appending to
    // it.
    QString texte = QStringLiteral("ancien");
    const Resultat r = ChargerExercice(chemin, lu, texte);
    ASSERT_TRUE(r) << r.message.toStdString();
    EXPECT_EQ(texte, enonce);
    ExpectMemeBanc(lu, b);
    // Written again, the file is the same.
    EXPECT_EQ(EncoderExercice(lu, texte), Contenu(chemin));
}

TEST_F(FichierExercice, VerticalPositionsOneSpinStepPastTheBarAreKept) {
    // The bar sets -1250..1250; a spin step of 10 from a value just inside may pass the end once.
    for (auto [a, b] : {std::pair{1255, -1255}, {-1259, 1259}, {-1250, 1250}}) {
        Banc banc;
        banc.Etat.DecalAPC = a;
        banc.Etat.DecalBPC = b;
        Banc lu;
        QString texte;
        // Each pair round-trips unchanged, ±1255 and ±1259 included, so the reader keeps values up
        // to 9 past either end of the bar.
        ASSERT_TRUE(DecoderExercice(EncoderExercice(banc, QString()), lu, texte));
        EXPECT_EQ(lu.Etat.DecalAPC, a);
        EXPECT_EQ(lu.Etat.DecalBPC, b);
    }
    // Stray values beyond that are brought back to the nearest end.
    Banc banc;
    banc.Etat.DecalAPC = 1260;
    banc.Etat.DecalBPC = -30000;
    Banc lu;
    QString texte;
    // 1260 comes back as 1259, and -30000, which still fits in 16 bits, comes back as -1259: the
    // reader clamps to ±1259.
    ASSERT_TRUE(DecoderExercice(EncoderExercice(banc, QString()), lu, texte));
    EXPECT_EQ(lu.Etat.DecalAPC, 1259);
    EXPECT_EQ(lu.Etat.DecalBPC, -1259);
}

TEST_F(FichierExercice, StatementIsWindows1252WithCrLf) {
    // In Windows-1252, é is E9, œ is 9C and € is 80. Ω has no byte there and becomes '?'. Each LF
    // gets a CR in front even when a CR already precedes it, so \r\n becomes 0D 0D 0A.
    const QByteArray octets = EncoderEnonce(QStringLiteral("é\nœ€\r\nΩ"));
    EXPECT_EQ(octets, Octets({0xE9, 0x0D, 0x0A, 0x9C, 0x80, 0x0D, 0x0D, 0x0A, '?'}));
    // On reading, each CR LF pair becomes one LF, so 0D 0D 0A comes back as \r\n. The text returns
    // whole apart from the lost Ω.
    EXPECT_EQ(DecoderEnonce(octets), QStringLiteral("é\nœ€\r\n?"));
    EXPECT_EQ(DecoderEnonce(Octets({'a', 0x0A, 'b'})), QStringLiteral("a\nb")); // a lone LF stays a line end
}

TEST_F(FichierExercice, AlteredTagsAndSizeStillLoad) {
    const Banc b = BancModifie();
    QByteArray image = EncoderExercice(b, QStringLiteral("Énoncé"));
    // "Énoncé" encodes to 6 bytes, so these offsets cover the EXO tag, the size, the TEXT tag and
    // every section tag after the statement. The reader ignores them all and finds each field by
    // position alone.
    for (qsizetype offset : {0, 4, 8, 20, 45, 97, 106, 131, 168, 180, 187, 193})
        image.replace(offset, 4, "\xAAzz?");
    Banc lu;
    QString texte;
    ASSERT_TRUE(DecoderExercice(image, lu, texte));
    EXPECT_EQ(texte, QStringLiteral("Énoncé"));
    ExpectMemeBanc(lu, b);
}

TEST_F(FichierExercice, NegativeCountMeansEmptyStatementAndTrailingBytesAreIgnored) {
    const Banc b = BancModifie();
    QByteArray image = EncoderExercice(b, QString());
    // Bytes 12 and 13 hold the count, and FF FF read as a signed 16-bit value is -1. No bytes are
    // removed, so the sections stay at their empty-statement offsets.
    image[12] = static_cast<char>(0xFF);
    image[13] = static_cast<char>(0xFF); // count -1: nothing to read
    image.append("reste inutile");
    Banc lu;
    // Seeded so the check below shows the text is cleared, not left as it was.
    QString texte = QStringLiteral("ancien");
    ASSERT_TRUE(DecoderExercice(image, lu, texte));
    EXPECT_TRUE(texte.isEmpty());
    ExpectMemeBanc(lu, b);
}

TEST_F(FichierExercice, TruncatedFileIsRejectedAndChangesNothing) {
    const QByteArray complet = EncoderExercice(BancModifie(), QStringLiteral("texte"));
    const QString chemin = Chemin(QStringLiteral("tronque.exo"));
    // Every prefix, from zero bytes to one short of the whole, must fail and leave the bench and
    // the text as passed in, so the decoder changes nothing until it knows the input is complete.
    for (qsizetype n = 0; n < complet.size(); ++n) {
        Banc b;
        QString texte = QStringLiteral("ancien");
        const Resultat r = DecoderExercice(complet.left(n), b, texte);
        ASSERT_FALSE(r) << n;
        EXPECT_EQ(r.statut, Resultat::Erreur);
        ExpectMemeBanc(b, Banc{});
        EXPECT_EQ(texte, QStringLiteral("ancien"));
    }
    ASSERT_TRUE(test::Ecrire(chemin, complet.left(100)));
    Banc b;
    QString texte;
    // Loading from disc gives the French message, with the path on its own line between "( " and "
    // )".
    const Resultat r = ChargerExercice(chemin, b, texte);
    EXPECT_EQ(r.statut, Resultat::Erreur);
    EXPECT_TRUE(r.message.startsWith(QStringLiteral("Le fichier d'exercice est incomplet ou endommagé")));
    EXPECT_TRUE(r.message.endsWith(QStringLiteral("\n( ") + chemin + QStringLiteral(" )")));
}

TEST_F(FichierExercice, OutOfRangeValuesAreClampedBeforeUse) {
    QByteArray image = EncoderExercice(Banc{}, QString());
    // Overwrites raw bytes in place, so the image keeps its size and every later offset.
    const auto poser = [&](qsizetype offset, std::initializer_list<int> octets) {
        image.replace(offset, qsizetype(octets.size()), Octets(octets));
    };
    poser(95, {200, 9, 3, 7});           // connections and voltmeter
    poser(Osci(0), {9, 0, 0x80});        // channel choice, intensity, focus -128
    poser(Osci(0) + 8, {250, 255});      // time base, variable time base
    poser(Osci(0) + 14, {12, 3});        // sensitivity A, coupling A
    poser(Osci(0) + 18, {255, 200});     // sensitivity B, coupling B
    poser(Gbf(0) + 8, {0, 0});           // frequency knob 0
    poser(Gbf(0) + 10, {0, 0, 0, 0, 9}); // range 0, wave 9
    poser(178, {3, 200, 1});             // battery model and state
    poser(191 + 3, {6});                 // voltage index
    Banc b;
    QString texte;
    // Each stored byte is brought into range. High values drop to 4 for sources and channel, 2 for
    // montage, voltmeter, couplings, wave and battery model and state, 11 for sensitivities, 100
    // for the variable time base, 17 for the time base and 5 for the voltage index. Zeros rise to
    // 1 for intensity, frequency knob and range, and focus -128 becomes -4.
    ASSERT_TRUE(DecoderExercice(image, b, texte));
    EXPECT_EQ(b.Connexion.SauveVoieA, 4);
    EXPECT_EQ(b.Connexion.SauveVoieB, 4);
    EXPECT_EQ(b.Connexion.SauveMontage, 2);
    EXPECT_EQ(b.Connexion.EtatVoltmetre, 2);
    EXPECT_EQ(b.Etat.ChoixCanal, 4);
    EXPECT_EQ(b.Etat.IndexIntensity, 1);
    EXPECT_EQ(b.Etat.IndexFocus, -4);
    EXPECT_EQ(b.Etat.BDTIndex, 17);
    EXPECT_EQ(b.Etat.BdtVarPC, 100);
    EXPECT_EQ(b.Etat.SensAIndex, 11);
    EXPECT_EQ(b.Etat.CouplA, 2);
    EXPECT_EQ(b.Etat.SensBIndex, 11);
    EXPECT_EQ(b.Etat.CouplB, 2);
    EXPECT_EQ(b.GbfA.FreqPos, 1);
    EXPECT_EQ(b.GbfA.Gamme, 1);
    EXPECT_EQ(b.GbfA.TypeWave, 2);
    EXPECT_GT(b.GbfA.Freq(), 0.0);
    EXPECT_EQ(b.Piles.PileModele, 2);
    EXPECT_EQ(b.Piles.PileEtat, 2);
    EXPECT_EQ(b.Plaquette.TensionIndex, 5);
}

TEST_F(FichierExercice, MissingPathChangesNothing) {
    Banc b = BancModifie();
    QString texte = QStringLiteral("garde");
    const Resultat r = ChargerExercice(Chemin(QStringLiteral("absent.exo")), b, texte);
    // Absent is a status distinct from the Erreur given for damaged files, and the bench and text
    // keep what they held.
    EXPECT_EQ(r.statut, Resultat::Absent);
    EXPECT_EQ(texte, QStringLiteral("garde"));
    ExpectMemeBanc(b, BancModifie());
    // A folder is not an exercise file either.
    EXPECT_EQ(ChargerExercice(dossier.path(), b, texte).statut, Resultat::Absent);
    EXPECT_EQ(texte, QStringLiteral("garde"));
    ExpectMemeBanc(b, BancModifie());
}

TEST_F(FichierExercice, ReadOnlyFileIsReplacedAndLeftWritable) {
    const QString chemin = Chemin(QStringLiteral("protege.exo"));
    ASSERT_TRUE(EnregistrerExercice(chemin, Banc{}, QStringLiteral("premier")));
    // Leaves the file readable only; the second save must still succeed and leave it writable.
    ASSERT_TRUE(QFile::setPermissions(chemin, QFileDevice::ReadOwner | QFileDevice::ReadUser));
    const Resultat r = EnregistrerExercice(chemin, BancModifie(), QStringLiteral("second"));
    ASSERT_TRUE(r) << r.message.toStdString();
    EXPECT_TRUE(QFile::permissions(chemin) & QFileDevice::WriteOwner);
    Banc b;
    QString texte;
    ASSERT_TRUE(ChargerExercice(chemin, b, texte));
    EXPECT_EQ(texte, QStringLiteral("second"));
    ExpectMemeBanc(b, BancModifie());
    // Hidden files are listed too, so any leftover working file in the folder would show.
    EXPECT_EQ(QDir(dossier.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("protege.exo")})
        << "no working file left behind";
}

TEST_F(FichierExercice, FailedWriteReportsInFrenchAndKeepsThePreviousFile) {
    const QString chemin = Chemin(QStringLiteral("garde.exo"));
    ASSERT_TRUE(EnregistrerExercice(chemin, Banc{}, QStringLiteral("gardé")));
    const QByteArray avant = Contenu(chemin);

    // A statement too long for its count field is refused, not written corrupt. The limit is in bytes:
    // 32 767 characters whose last is a line break take 32 768.
    Resultat r = EnregistrerExercice(chemin, Banc{},
                                     QString(LongueurEnonceMax - 1, QLatin1Char('a')) + QLatin1Char('\n'));
    // The limit is 32767 bytes: 32766 'a' take 32766 bytes and the line break two more, one over
    // the limit the message names.
    EXPECT_EQ(r.statut, Resultat::Erreur);
    EXPECT_EQ(r.message,
              QStringLiteral("L'énoncé est trop long pour être enregistré : il occupe 32768 octets, "
                             "pour 32767 au plus (un retour à la ligne compte pour deux octets)."));
    // A refused statement leaves the earlier file unchanged, byte for byte.
    EXPECT_EQ(Contenu(chemin), avant);
    // Exactly LongueurEnonceMax one-byte characters is accepted and gives the largest image, 195 +
    // 32767 = 32962 bytes.
    EXPECT_EQ(EncoderExercice(Banc{}, QString(LongueurEnonceMax, QLatin1Char('a'))).size(),
              TailleMaxExercice);

    // A folder that does not exist.
    const QString ailleurs = Chemin(QStringLiteral("pas/de/dossier.exo"));
    r = EnregistrerExercice(ailleurs, Banc{}, QString());
    EXPECT_EQ(r.statut, Resultat::Erreur);
    EXPECT_TRUE(r.message.startsWith(QStringLiteral("Impossible d'enregistrer l'exercice.\n( ") + ailleurs));

    // A disc that fills up during the write: the short write is caught and the old file stays whole.
    {
        // The limit object is scoped so writes are unrestricted again before the checks. The
        // 3195-byte image can't fit in 1000 bytes.
        test::LimiteEcriture limite(1000);
        r = EnregistrerExercice(chemin, Banc{}, QString(3000, QLatin1Char('b')));
    }
    EXPECT_EQ(r.statut, Resultat::Erreur);
    EXPECT_TRUE(r.message.startsWith(QStringLiteral("Impossible d'enregistrer l'exercice.\n( ") + chemin +
                                     QStringLiteral(" )\n")));
    EXPECT_EQ(Contenu(chemin), avant);
    EXPECT_EQ(QDir(dossier.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("garde.exo")})
        << "no working file left behind";
}

TEST(CibleEnonce, EditorModesTakeTheStatementOthersTheStatementWindow) {
    // The two editor modes send the statement to the exercise editor; each of the four other modes
    // listed sends it to the statement window.
    EXPECT_EQ(CibleEnonceSelonMode(ModeConstruction), CibleEnonce::EditeurExercices);
    EXPECT_EQ(CibleEnonceSelonMode(ModeUniformisation), CibleEnonce::EditeurExercices);
    for (std::uint8_t m : {ModeLibre, ModeEditeurSeance, ModePilote, ModeRecherche})
        EXPECT_EQ(CibleEnonceSelonMode(m), CibleEnonce::FenetreEnonce) << int(m);
}
