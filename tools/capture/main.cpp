// ulka-capture: sets up a bench from its arguments and writes the screen image of a refresh to a PNG.
// Serves regression tests and documentation. Run with --help for the options.

#include "engine/Balayage.h"
#include "engine/Couleurs.h"
#include "engine/Derives.h"
#include "engine/EcranOscillo.h"
#include "engine/EtatBanc.h"
#include "engine/Rafraichissement.h"
#include "instruments/models/ModeleAlim.h"
#include "instruments/models/ModeleDynamo.h"
#include "instruments/models/ModelePiles.h"
#include "instruments/models/ModelePlaquette.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

using namespace ulka;

namespace {

// A name accepted on the command line and the value it stands for.
struct Choix {
    const char* nom;
    int valeur;
};

// Compares the text with each name in turn, ignoring case; the first match wins and an unknown
// name yields nullopt.
std::optional<int> Parmi(const QString& texte, std::initializer_list<Choix> choix) {
    for (const auto& c : choix)
        if (texte.compare(QLatin1String(c.nom), Qt::CaseInsensitive) == 0) return c.valeur;
    return std::nullopt;
}

// Prints to stderr and returns false, so a bool function can report and fail in one return
// statement.
bool Erreur(const QString& message) {
    std::fprintf(stderr, "ulka-capture: %s\n", qPrintable(message));
    return false;
}

// Reads the options of one channel ("a" or "b") into the bench.
bool LireVoie(const QCommandLineParser& p, const QString& v, EtatBanc& e) {
    // Option names end in v, as in "wave-a" or "wave-b"; any v other than "a" writes channel B's
    // fields.
    const bool a = v == QLatin1String("a");
    auto wave = Parmi(p.value("wave-" + v), {{"sinus", WaveSinus},
                                             {"carre", WaveCarre},
                                             {"triangle", WaveTriangle},
                                             {"aucune", WaveAucune},
                                             {"dynamo", WaveDynamo},
                                             {"mono", WaveMonoAlternance},
                                             {"double", WaveDoubleAlternance}});
    auto coupl =
        Parmi(p.value("couplage-" + v), {{"ac", CouplageAC}, {"dc", CouplageDC}, {"gnd", CouplageGND}});
    if (!wave) return Erreur("forme d'onde inconnue pour la voie " + v);
    if (!coupl) return Erreur("couplage inconnu pour la voie " + v);
    bool ok1 = false, ok2 = false, ok3 = false, ok4 = false, ok5 = false;
    const double amplitude = p.value("amplitude-" + v).toDouble(&ok1);
    const double freq = p.value("freq-" + v).toDouble(&ok2);
    const double continu = p.value("continu-" + v).toDouble(&ok3);
    const int sens = p.value("sens-" + v).toInt(&ok4);
    const int decal = p.value("decal-" + v).toInt(&ok5);
    // A frequency of zero or below is refused, since the period is its inverse.
    if (!(ok1 && ok2 && ok3 && ok4 && ok5) || freq <= 0)
        return Erreur("valeur numérique invalide pour la voie " + v);
    // Volts become whole microvolts, rounded: 3 V gives 3000000. Each conditional below picks the
    // A or B field as the target.
    const auto um = static_cast<std::int32_t>(std::lround(amplitude * 1e6));
    const auto uc = static_cast<std::int32_t>(std::lround(continu * 1e6));
    (a ? e.UmA : e.UmB) = um;
    (a ? e.UmContA : e.UmContB) = uc;
    (a ? e.FreqA : e.FreqB) = freq;
    (a ? e.PeriodeA : e.PeriodeB) = 1.0 / freq;
    (a ? e.TypeWaveA : e.TypeWaveB) = *wave;
    (a ? e.CouplA : e.CouplB) = *coupl;
    (a ? e.SensAIndex : e.SensBIndex) = sens;
    (a ? e.DecalAPC : e.DecalBPC) = decal;
    return true;
}

// A whole number read from an option, within its range.
std::optional<int> Entier(const QCommandLineParser& p, const QString& option, int min, int max) {
    bool ok = false;
    const int v = p.value(option).toInt(&ok);
    // Both bounds are allowed; text that isn't a number fails with the same range message.
    if (!ok || v < min || v > max) {
        Erreur(QStringLiteral("--%1 attend un entier de %2 à %3").arg(option).arg(min).arg(max));
        return std::nullopt;
    }
    return v;
}

// The accessories put their signals on the channels through the same models as their windows; they
// replace what the wave options of their channel said.
bool LireAccessoires(const QCommandLineParser& p, EtatBanc& e) {
    // Channel A, then B; on each, the power supply, dynamo and battery, when set, are applied in
    // that order through their models' EnvoieSignal.
    for (const char* v : {"a", "b"}) {
        const QString s = QString::fromLatin1(v);
        const bool a = s == QLatin1String("a");
        const std::int32_t voie = a ? 1 : 2;
        if (p.isSet("alim-" + s)) {
            bool ok = false;
            const double volts = p.value("alim-" + s).toDouble(&ok);
            if (!ok) return Erreur("--alim-" + s + " attend une tension en volts");
            ModeleAlim alim;
            // The voltage is clamped to -12..12 V before conversion: 15 gives 12000000 µV.
            alim.UmCont = static_cast<std::int32_t>(std::lround(std::clamp(volts, -12.0, 12.0) * 1e6));
            alim.EnvoieSignal(e, a);
        }
        if (p.isSet("dynamo-" + s)) {
            const auto vitesse = Entier(p, "dynamo-" + s, 0, ModeleDynamo::VitesseMax);
            if (!vitesse) return false;
            ModeleDynamo dynamo;
            dynamo.VitesseDynamo = *vitesse;
            dynamo.EnvoieSignal(e, voie);
        }
        if (p.isSet("piles-" + s)) {
            // The battery model is 1-based on the command line and 0-based in the model: --piles-a
            // 2 sets PileModele to 1. Its state comes from the shared --etat-pile option.
            const auto modele = Entier(p, "piles-" + s, 1, ModelePiles::NbModeles);
            const auto etat = Parmi(p.value("etat-pile"), {{"neuve", 0}, {"milieu", 1}, {"usagee", 2}});
            if (!modele) return false;
            if (!etat) return Erreur("--etat-pile attend neuve, milieu ou usagee");
            ModelePiles piles;
            piles.PileModele = *modele - 1;
            piles.PileEtat = *etat;
            piles.PileInverse = p.isSet("pile-inverse");
            piles.EnvoieSignal(e, voie);
        }
    }
    // Checked only after both channels are processed: a piles or dynamo option given for both
    // channels is refused.
    for (const char* unique : {"piles", "dynamo"})
        if (p.isSet(QStringLiteral("%1-a").arg(unique)) && p.isSet(QStringLiteral("%1-b").arg(unique)))
            return Erreur(
                QStringLiteral("il n'y a qu'un seul accessoire --%1, sur une seule voie").arg(unique));
    if (!p.isSet("plaquette")) return true;
    // "simple" maps to 1 and "double" to 0; the flag passed to the board below is true for simple.
    const auto montage = Parmi(p.value("plaquette"), {{"simple", 1}, {"double", 0}});
    if (!montage) return Erreur("--plaquette attend simple ou double");
    ModelePlaquette plaque;
    const auto& efficaces = ModelePlaquette::TensionsEfficaces;
    // The value must equal an entry of TensionsEfficaces, and its position becomes TensionIndex;
    // text that isn't a number reads as 0 through toInt.
    const int volts = p.value("transfo").toInt();
    const auto it = std::find(efficaces.begin(), efficaces.end(), volts);
    if (it == efficaces.end()) return Erreur("--transfo attend 6, 9, 12, 15, 18 ou 24");
    plaque.TensionIndex = static_cast<std::int32_t>(it - efficaces.begin());
    plaque.CondoFlag = p.isSet("condensateur");
    // Ideal diodes unless --diodes-reelles is given, the same option that sets the bench's
    // SeuilDiode in LireBanc.
    plaque.DiodeIdealeFlag = !p.isSet("diodes-reelles");
    // The probes are placed before the double-montage check, and Calcule runs last, once every
    // flag and probe is set.
    plaque.PoserSondeTransfo(p.isSet("sonde-transfo"), *montage == 1);
    plaque.PoserSondeResistance(p.isSet("sonde-resistance"), *montage == 1);
    if (*montage == 0 && p.isSet("sonde-transfo") && p.isSet("sonde-resistance"))
        return Erreur("en double alternance, les deux sondes sont sur la voie A : une seule à la fois");
    plaque.Calcule(e, *montage == 1);
    return true;
}

// Reads every option into e, plus the refresh count and start time for main, and prints only the
// first error before returning false. Channels come first, then the trigger and display settings,
// then accessories. The screen size is applied last, a free --ecran size after the --dimension
// index.
bool LireBanc(const QCommandLineParser& p, EtatBanc& e, int& rafraichissements, double& temps) {
    if (!LireVoie(p, "a", e) || !LireVoie(p, "b", e)) return false;
    auto mode =
        Parmi(p.value("mode"),
              {{"ya", CanalYA}, {"yb", CanalYB}, {"dual", CanalDual}, {"xy", CanalXY}, {"add", CanalAdd}});
    auto front = Parmi(p.value("front"), {{"montant", 1}, {"descendant", 0}});
    auto decl = Parmi(p.value("declenchement"), {{"auto", 1}, {"declenche", 0}});
    auto source = Parmi(p.value("source"), {{"a", 1}, {"b", 0}});
    if (!mode || !front || !decl || !source) return Erreur("mode, front, déclenchement ou source inconnu");
    e.ChoixCanal = *mode;
    e.FmFlag = *front == 1;
    e.AutoTriggerFlag = *decl == 1;
    e.TrigVoieA = *source == 1;
    e.MoinsYBFlag = p.isSet("moins-yb");
    // Degrees to radians: 90 becomes π/2.
    e.DephaseB = p.value("dephasage-b").toDouble() * M_PI / 180.0;
    e.BDTIndex = p.value("bdt").toInt();
    e.BdtVarPC = p.value("variable").toInt();
    // Only the trigger level and horizontal offset are clamped here; bdt, variable, intensity,
    // focus and dimension are stored as given.
    e.TriggerLevel = std::clamp(p.value("niveau").toInt(), -100, 100);
    e.DecalBDTPC = std::clamp(p.value("decal-h").toInt(), -1000, 1000);
    e.IndexIntensity = p.value("intensite").toInt();
    e.IndexFocus = p.value("focus").toInt();
    // Set before the accessories are read, so it is already in place when the board is computed.
    e.SeuilDiode = p.isSet("diodes-reelles") ? ModelePlaquette::SeuilReel : 0;
    if (!LireAccessoires(p, e)) return false;
    e.DimensionIndex = p.value("dimension").toInt();
    AppliquerDimensionIndex(e);
    if (p.isSet("ecran")) {
        // "950x760" splits into two parts; a part that isn't a number reads as 0 and fails the
        // lower bounds.
        const QStringList wh = p.value("ecran").split('x');
        if (wh.size() != 2) return Erreur("--ecran attend LxH, par exemple 950x760");
        const int w = wh[0].toInt(), h = wh[1].toInt();
        if (w < 10 || h < 8 || w > 8000 || h > 8000) return Erreur("taille d'écran hors limites");
        FixerDimensionEcran(e, w, h);
    }
    // At least one refresh: 0, negatives and non-numbers become 1.
    rafraichissements = std::max(1, p.value("rafraichissements").toInt());
    temps = p.value("temps").toDouble();
    e.OnFlag = !p.isSet("eteint");
    return true;
}

} // namespace

int main(int argc, char* argv[]) {
    // Qt picks its platform when QGuiApplication is built, so the variable is set first; an
    // existing value is kept, otherwise offscreen lets the tool run without a display.
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication app(argc, argv);
    QCommandLineParser p;
    p.setApplicationDescription("Écrit en PNG l'écran de l'oscilloscope après un rafraîchissement.");
    p.addHelpOption();
    // Per-channel options are registered with names ending in -a and -b; A defaults to a sine, B
    // to no wave.
    for (const char* v : {"a", "b"}) {
        const QString s = QString::fromLatin1(v);
        const QString voie = " (voie " + s.toUpper() + ")";
        p.addOption({"wave-" + s, "Forme : sinus, carre, triangle, aucune, dynamo, mono, double" + voie,
                     "forme", s == "a" ? "sinus" : "aucune"});
        p.addOption({"amplitude-" + s, "Amplitude crête en volts" + voie, "V", "3"});
        p.addOption({"freq-" + s, "Fréquence en hertz" + voie, "Hz", "1000"});
        p.addOption({"continu-" + s, "Composante continue en volts" + voie, "V", "0"});
        p.addOption({"couplage-" + s, "Couplage : ac, dc, gnd" + voie, "couplage", "dc"});
        p.addOption(
            {"sens-" + s, "Indice de sensibilité 0 (20 V/div) à 11 (5 mV/div)" + voie, "indice", "4"});
        p.addOption({"decal-" + s, "Cadrage vertical -1250..1250" + voie, "pc", "0"});
    }
    p.addOption({"moins-yb", "Inverse la voie B"});
    p.addOption({"dephasage-b", "Phase de la voie B en degrés", "degrés", "0"});
    p.addOption({"mode", "Affichage : ya, yb, dual, xy, add", "mode", "dual"});
    p.addOption({"bdt", "Indice de base de temps 0 (0,5 s/div) à 17 (1 us/div)", "indice", "8"});
    p.addOption({"variable", "Base de temps variable 40..100 %", "pc", "100"});
    p.addOption({"decal-h", "Cadrage horizontal -1000..1000", "pc", "0"});
    p.addOption({"niveau", "Niveau de déclenchement -100..100", "pc", "0"});
    p.addOption({"front", "Front : montant, descendant", "front", "montant"});
    p.addOption({"declenchement", "Mode : auto, declenche", "mode", "auto"});
    p.addOption({"source", "Source de déclenchement : a, b", "voie", "a"});
    p.addOption({"intensite", "Intensité 1..10", "indice", "10"});
    p.addOption({"focus", "Focalisation -4..4", "indice", "0"});
    p.addOption({"diodes-reelles", "Seuil de diode de 0,6 V pour les ondes redressées"});
    for (const char* v : {"a", "b"}) {
        const QString s = QString::fromLatin1(v);
        const QString voie = " sur la voie " + s.toUpper();
        p.addOption({"alim-" + s, "Alimentation continue" + voie + ", -12..12 V", "V"});
        p.addOption({"dynamo-" + s, "Génératrice de bicyclette" + voie + ", 0..2500 tours/min", "tr/min"});
        p.addOption({"piles-" + s, "Pile numéro 1, 2 ou 3" + voie, "modèle"});
    }
    p.addOption({"etat-pile", "État de la pile : neuve, milieu, usagee", "état", "neuve"});
    p.addOption({"pile-inverse", "Pôle négatif de la pile sur Y"});
    p.addOption({"plaquette", "Montage de redressement : simple, double (pilote les deux voies)", "montage"});
    p.addOption({"transfo", "Tension efficace du transformateur : 6, 9, 12, 15, 18, 24", "V", "6"});
    p.addOption({"condensateur", "Condensateur de filtrage connecté"});
    p.addOption({"sonde-transfo", "Sonde (voie A) aux bornes du transformateur"});
    p.addOption({"sonde-resistance", "Sonde aux bornes de la résistance (voie B en simple, A en double)"});
    p.addOption({"dimension", "Taille d'écran 0..3 (250x200 à 500x400)", "indice", "0"});
    p.addOption({"ecran", "Taille d'écran libre, par exemple 950x760", "LxH"});
    p.addOption({"temps", "Heure de simulation en secondes", "s", "36000"});
    p.addOption({"rafraichissements", "Nombre de rafraîchissements de 41 ms", "n", "1"});
    p.addOption({"eteint", "Oscilloscope éteint"});
    p.addOption({"sortie", "Fichier PNG à écrire", "fichier", "ecran.png"});
    // process answers --help and rejects unknown options before any bench is built.
    p.process(app);

    EtatBanc e;
    int rafraichissements = 1;
    double temps = 0;
    // Bad options end with status 2, a failed write with status 1.
    if (!LireBanc(p, e, rafraichissements, temps)) return 2;
    // Derived values, then colours, then the screen bitmaps and the graticule drawn from the
    // bench, all before the first refresh.
    CalculerTousDerives(e);
    CalculerCouleurs(e);
    EcranOscillo ecran;
    ecran.CreerBitmaps();
    ecran.DessinerGraticule(e);
    // TempsCourant starts one 41 ms step before the first refresh time, so each refresh, the first
    // included, comes 0.041 s after the previous time; three refreshes run at temps, temps + 0.041
    // and temps + 0.082.
    e.TempsCourant = temps - 0.041;
    for (int k = 0; k < rafraichissements; ++k)
        CalculerEtDessiner(e, ecran, temps + 0.041 * k);
    const QString sortie = p.value("sortie");
    if (!ecran.BitmapEcran().save(sortie, "PNG")) {
        std::fprintf(stderr, "ulka-capture: impossible d'écrire %s\n", qPrintable(sortie));
        return 1;
    }
    // Reports the screen size and whether DeclencheFlag is set once the refreshes are done.
    std::printf("%s : %dx%d, %s\n", qPrintable(sortie), e.EcranW, e.EcranH,
                e.DeclencheFlag ? "déclenché" : "sans déclenchement");
    return 0;
}
