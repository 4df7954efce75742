/*
 * Parses an exercise's source text into a SourceExercice. It starts from the bench built by
 * BancDeDepart and reads the sections [enonce], [banc], [verrous], [fenetres] and [reponse] line
 * by line. Each [banc] key goes through AppliquerReglage to a setter in the Regleurs table. That
 * setter parses the value with LireMesure, Parmi, Entier or OuiNon and writes to the bench only
 * when the value is accepted. An answer keeps its keys as text until its section closes;
 * FinirReponse then converts them, because only then are the measured quantity and its unit known.
 * Errors come back as French messages, and LireSourceExercice prefixes them with a line number.
 */
#include "SourceExercice.h"

#include "Dispositions.h"
#include "course/files/Windows1252.h"
#include "engine/Tables.h"

#include <QRegularExpression>

#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <optional>

namespace ulka {

namespace {

// Group 1 holds the number and group 2 the unit text. For example, "2,5 ms" gives "2,5" and "ms",
// and a bare "3" gives an empty unit.
const QRegularExpression& MotifMesure() {
    // A signed number with a decimal comma or point, then an optional unit.
    static const QRegularExpression m(QStringLiteral(R"(^\s*([+-]?\d+(?:[.,]\d+)?)\s*(\S*)\s*$)"));
    return m;
}

// Multiplier for whatever precedes the expected unit. Only nothing, m, µ or u, and k are known, so
// "MHz" is refused.
std::optional<double> Prefixe(QStringView p) {
    if (p.isEmpty()) return 1.0;
    if (p == u"m") return 1e-3;
    if (p == u"µ" || p == u"u") return 1e-6;
    if (p == u"k") return 1e3;
    return std::nullopt;
}

// Index of a table entry by its value, within one part in a million.
template <typename Table, typename Valeur> std::optional<int> IndexTable(const Table& t, Valeur v, double x) {
    // The tolerance scales with x, so x = 0 matches only an entry that is exactly zero. When
    // several entries match, the first index wins.
    for (int i = 0; i < static_cast<int>(t.size()); ++i)
        if (std::fabs(static_cast<double>(t[static_cast<std::size_t>(i)].*v) - x) <= 1e-6 * std::fabs(x))
            return i;
    return std::nullopt;
}

// Only lowercase "oui" and "non" are accepted, unlike Parmi, which ignores case.
std::optional<bool> OuiNon(const QString& v) {
    if (v == QLatin1String("oui")) return true;
    if (v == QLatin1String("non")) return false;
    return std::nullopt;
}

// Names compare case-insensitively, so "GBF" and "gbf" give the same value.
std::optional<int> Parmi(const QString& v, std::initializer_list<std::pair<const char*, int>> choix) {
    for (const auto& [nom, valeur] : choix)
        if (v.compare(QLatin1String(nom), Qt::CaseInsensitive) == 0) return valeur;
    return std::nullopt;
}

// Both bounds are inclusive. Text that toInt rejects, such as "1.5", fails.
std::optional<int> Entier(const QString& v, int bas, int haut) {
    bool ok = false;
    const int n = v.trimmed().toInt(&ok);
    if (!ok || n < bas || n > haut) return std::nullopt;
    return n;
}

// Bounds are in volts and inclusive, and the result is rounded to the nearest microvolt. For
// example, "1,5 V" gives 1500000 and "2 mV" gives 2000.
std::optional<std::int32_t> MicroVolts(const QString& v, double bas, double haut) {
    double x = 0;
    if (!LireMesure(v, QStringLiteral("V"), x) || x < bas || x > haut) return std::nullopt;
    return static_cast<std::int32_t>(std::lround(x * 1e6));
}

// Position in thousandths of half the screen from a number of divisions (four per half height,
// five per half width).
std::optional<std::int32_t> PositionDiv(const QString& v, int divisionsDemi, int borne) {
    double d = 0;
    if (!LireMesure(v, QStringLiteral("div"), d)) return std::nullopt;
    // "2 div" with four divisions per half height gives 2 × 1000 / 4 = 500. The bound is checked
    // after rounding.
    const auto pc = static_cast<std::int32_t>(std::lround(d * 1000.0 / divisionsDemi));
    if (std::abs(pc) > borne) return std::nullopt;
    return pc;
}

// Range and knob position giving exactly this frequency on the generator's dial.
bool ReglerFrequence(ModeleGBF& g, double f) {
    // Ranges are tried in the order of ModeleGBF::Gammes. The first range on which the frequency
    // lands on a whole knob position within FreqPosMin..FreqPosMax wins; for example, a range
    // value of 100 would turn 50 Hz into position 500. A frequency that needs a fractional
    // position on every range is refused.
    for (std::int32_t gamme : ModeleGBF::Gammes) {
        const double pos = f * 1000.0 / gamme;
        const double arrondi = std::round(pos);
        if (arrondi >= ModeleGBF::FreqPosMin && arrondi <= ModeleGBF::FreqPosMax &&
            std::fabs(pos - arrondi) < 1e-6) {
            g.Gamme = gamme;
            g.FreqPos = static_cast<std::int32_t>(arrondi);
            return true;
        }
    }
    return false;
}

using Regleur = std::function<bool(Banc&, const QString&)>;

// The saved source and the current source both receive the chosen value.
bool ReglerSource(std::int32_t& sauve, std::int32_t& source, const QString& v) {
    const auto s = Parmi(v, {{"rien", SourceRien},
                             {"gbf", SourceGBF},
                             {"alimentation", SourceAlim},
                             {"piles", SourcePiles},
                             {"dynamo", SourceDynamo}});
    if (!s) return false;
    sauve = source = *s;
    return true;
}

// Adds four keys, such as "gbfA.forme". Their setters reach GbfA or GbfB through the member
// pointer, so both generators share one set of parsers.
void AjouterGBF(std::map<QString, Regleur>& r, const QString& prefixe, ModeleGBF Banc::*gbf) {
    r[prefixe + "forme"] = [gbf](Banc& b, const QString& v) {
        const auto f = Parmi(v, {{"sinus", WaveSinus}, {"carre", WaveCarre}, {"triangle", WaveTriangle}});
        if (f) (b.*gbf).TypeWave = *f;
        return f.has_value();
    };
    r[prefixe + "amplitude"] = [gbf](Banc& b, const QString& v) {
        const auto u = MicroVolts(v, 0, 10);
        if (u) (b.*gbf).Um = *u;
        return u.has_value();
    };
    r[prefixe + "decalage"] = [gbf](Banc& b, const QString& v) {
        const auto u = MicroVolts(v, -10, 10);
        if (u) (b.*gbf).UmCont = *u;
        return u.has_value();
    };
    r[prefixe + "frequence"] = [gbf](Banc& b, const QString& v) {
        double f = 0;
        // Zero and negative frequencies are refused before the dial search.
        return LireMesure(v, QStringLiteral("Hz"), f) && f > 0 && ReglerFrequence(b.*gbf, f);
    };
}

void AjouterVoie(std::map<QString, Regleur>& r, const QString& l, bool a) {
    // "2 V/div" loses "/div" (on a copy of the value) and reads as 2 V. It is then looked up as
    // 2000000 µV/div in TableSensibilites; only values present in the table are accepted.
    r["scope.sens" + l] = [a](Banc& b, const QString& v) {
        double x = 0;
        if (!LireMesure(QString(v).remove(QStringLiteral("/div")), QStringLiteral("V"), x)) return false;
        const auto i = IndexTable(TableSensibilites, &EntreeSensibilite::microVoltsDiv, x * 1e6);
        if (i) (a ? b.Etat.SensAIndex : b.Etat.SensBIndex) = *i;
        return i.has_value();
    };
    r["scope.couplage" + l] = [a](Banc& b, const QString& v) {
        const auto c = Parmi(v, {{"ac", CouplageAC}, {"dc", CouplageDC}, {"gnd", CouplageGND}});
        if (c) (a ? b.Etat.CouplA : b.Etat.CouplB) = *c;
        return c.has_value();
    };
    r["scope.position" + l] = [a](Banc& b, const QString& v) {
        // There are four divisions per half height, so the bound of 1250 allows ±5 divisions.
        const auto p = PositionDiv(v, 4, 1250);
        if (p) (a ? b.Etat.DecalAPC : b.Etat.DecalBPC) = *p;
        return p.has_value();
    };
}

// The table is built once, on first call, and shared afterwards. Keys must match exactly, case
// included, while most values go through the case-insensitive Parmi.
const std::map<QString, Regleur>& Regleurs() {
    static const std::map<QString, Regleur> r = [] {
        std::map<QString, Regleur> r;
        r["voieA"] = [](Banc& b, const QString& v) {
            return ReglerSource(b.Connexion.SauveVoieA, b.Connexion.SourceA, v);
        };
        r["voieB"] = [](Banc& b, const QString& v) {
            return ReglerSource(b.Connexion.SauveVoieB, b.Connexion.SourceB, v);
        };
        r["montage"] = [](Banc& b, const QString& v) {
            const auto m =
                Parmi(v, {{"aucun", MontageAucun}, {"simple", MontageSimple}, {"double", MontageDouble}});
            if (m) {
                b.Connexion.SauveMontage = *m;
                // SimpleAlternance is true only for "simple"; "double" and "aucun" clear it.
                b.Connexion.SimpleAlternance = *m == MontageSimple;
            }
            return m.has_value();
        };
        r["voltmetre"] = [](Banc& b, const QString& v) {
            // 0 hides the voltmeter; 1 and 2 put it on channel A or B.
            const auto m = Parmi(v, {{"non", 0}, {"A", 1}, {"B", 2}});
            if (m) b.Connexion.EtatVoltmetre = *m;
            return m.has_value();
        };
        r["chronometre"] = [](Banc& b, const QString& v) {
            const auto o = OuiNon(v);
            if (o) b.Connexion.ChronoFlag = *o;
            return o.has_value();
        };
        r["scope.mode"] = [](Banc& b, const QString& v) {
            const auto m = Parmi(
                v,
                {{"ya", CanalYA}, {"yb", CanalYB}, {"dual", CanalDual}, {"xy", CanalXY}, {"add", CanalAdd}});
            if (m) b.Etat.ChoixCanal = *m;
            return m.has_value();
        };
        AjouterVoie(r, QStringLiteral("A"), true);
        AjouterVoie(r, QStringLiteral("B"), false);
        r["scope.bdt"] = [](Banc& b, const QString& v) {
            double x = 0;
            // "1 ms/div" reads as 0.001 s and must match a secParDiv entry of TableBasesTemps
            // within one part in a million.
            if (!LireMesure(QString(v).remove(QStringLiteral("/div")), QStringLiteral("s"), x)) return false;
            const auto i = IndexTable(TableBasesTemps, &EntreeBaseTemps::secParDiv, x);
            if (i) b.Etat.BDTIndex = *i;
            return i.has_value();
        };
        r["scope.bdtvar"] = [](Banc& b, const QString& v) {
            // A "%" sign is dropped, so "70%" gives 70; values below 40 are refused.
            const auto n = Entier(QString(v).remove(QLatin1Char('%')), 40, 100);
            if (n) b.Etat.BdtVarPC = *n;
            return n.has_value();
        };
        r["scope.positionH"] = [](Banc& b, const QString& v) {
            // There are five divisions per half width, so the bound of 1000 allows ±5 divisions.
            const auto p = PositionDiv(v, 5, 1000);
            if (p) b.Etat.DecalBDTPC = *p;
            return p.has_value();
        };
        r["scope.niveau"] = [](Banc& b, const QString& v) {
            const auto n = Entier(QString(v).remove(QLatin1Char('%')), -100, 100);
            if (n) b.Etat.TriggerLevel = *n;
            return n.has_value();
        };
        r["scope.front"] = [](Banc& b, const QString& v) {
            const auto f = Parmi(v, {{"montant", 1}, {"descendant", 0}});
            if (f) b.Etat.FmFlag = *f == 1;
            return f.has_value();
        };
        r["scope.declenchement"] = [](Banc& b, const QString& v) {
            const auto f = Parmi(v, {{"auto", 1}, {"declenche", 0}});
            if (f) b.Etat.AutoTriggerFlag = *f == 1;
            return f.has_value();
        };
        r["scope.source"] = [](Banc& b, const QString& v) {
            const auto f = Parmi(v, {{"A", 1}, {"B", 0}});
            if (f) b.Etat.TrigVoieA = *f == 1;
            return f.has_value();
        };
        r["scope.intensite"] = [](Banc& b, const QString& v) {
            const auto n = Entier(v, 1, 10);
            if (n) b.Etat.IndexIntensity = *n;
            return n.has_value();
        };
        r["scope.focus"] = [](Banc& b, const QString& v) {
            const auto n = Entier(v, -4, 4);
            if (n) b.Etat.IndexFocus = *n;
            return n.has_value();
        };
        r["scope.moinsYB"] = [](Banc& b, const QString& v) {
            const auto o = OuiNon(v);
            if (o) b.Etat.MoinsYBFlag = *o;
            return o.has_value();
        };
        AjouterGBF(r, QStringLiteral("gbfA."), &Banc::GbfA);
        AjouterGBF(r, QStringLiteral("gbfB."), &Banc::GbfB);
        r["gbfB.phase"] = [](Banc& b, const QString& v) {
            double d = 0;
            // Only whole degrees from -180 to 180 are accepted, and LireMesure also takes "degrés"
            // as the unit. The value is stored in radians, so 90 becomes π/2.
            if (!LireMesure(v, QStringLiteral("°"), d) || std::fabs(d) > 180 || d != std::round(d))
                return false;
            b.Etat.DephaseB = d * std::numbers::pi / 180.0;
            return true;
        };
        r["gbfB.synchro"] = [](Banc& b, const QString& v) {
            const auto o = OuiNon(v);
            if (o) b.Etat.Synchrone = *o;
            return o.has_value();
        };
        r["alimA.tension"] = [](Banc& b, const QString& v) {
            const auto u = MicroVolts(v, -12, 12);
            if (u) b.AlimA.UmCont = *u;
            return u.has_value();
        };
        r["alimB.tension"] = [](Banc& b, const QString& v) {
            const auto u = MicroVolts(v, -12, 12);
            if (u) b.AlimB.UmCont = *u;
            return u.has_value();
        };
        r["piles.modele"] = [](Banc& b, const QString& v) {
            const auto n = Entier(v, 1, ModelePiles::NbModeles);
            // Models are numbered from 1 in the text but stored from 0, so "3" stores 2.
            if (n) b.Piles.PileModele = *n - 1;
            return n.has_value();
        };
        r["piles.etat"] = [](Banc& b, const QString& v) {
            const auto e = Parmi(v, {{"neuve", 0}, {"milieu", 1}, {"usagee", 2}});
            if (e) b.Piles.PileEtat = *e;
            return e.has_value();
        };
        r["piles.inverse"] = [](Banc& b, const QString& v) {
            const auto o = OuiNon(v);
            if (o) b.Piles.PileInverse = *o;
            return o.has_value();
        };
        r["dynamo.vitesse"] = [](Banc& b, const QString& v) {
            // "1500 tr/min" loses its unit and gives 1500, within 0 to VitesseMax inclusive.
            const auto n = Entier(QString(v).remove(QStringLiteral("tr/min")), 0, ModeleDynamo::VitesseMax);
            if (n) b.Dynamo.VitesseDynamo = *n;
            return n.has_value();
        };
        r["plaquette.tension"] = [](Banc& b, const QString& v) {
            double x = 0;
            if (!LireMesure(v, QStringLiteral("V"), x)) return false;
            // Only these six voltages are accepted, and their index is stored, so "12 V" stores 2.
            // The comparison is exact, so "12,5 V" is refused.
            const std::array<double, 6> efficaces{6, 9, 12, 15, 18, 24};
            for (std::size_t i = 0; i < efficaces.size(); ++i)
                if (x == efficaces[i]) {
                    b.Plaquette.TensionIndex = static_cast<std::int32_t>(i);
                    return true;
                }
            return false;
        };
        r["plaquette.condensateur"] = [](Banc& b, const QString& v) {
            const auto o = OuiNon(v);
            if (o) b.Plaquette.CondoFlag = *o;
            return o.has_value();
        };
        r["plaquette.diodes"] = [](Banc& b, const QString& v) {
            const auto d = Parmi(v, {{"ideales", 1}, {"reelles", 0}});
            if (d) b.Plaquette.DiodeIdealeFlag = *d == 1;
            return d.has_value();
        };
        r["plaquette.symboles"] = [](Banc& b, const QString& v) {
            const auto o = OuiNon(v);
            if (o) b.Plaquette.SymboleDiodeFlag = *o;
            return o.has_value();
        };
        return r;
    }();
    return r;
}

// Settings the pupil makes on the bench that no exercise stores.
bool ReglerSonde(Banc& b, const QString& cle, const QString& v) {
    // The two probes exclude each other only when the saved montage is not MontageSimple. Turning
    // a probe off never touches the other one.
    const auto o = OuiNon(v);
    if (!o) return false;
    const bool simple = b.Connexion.SauveMontage == MontageSimple;
    // In full-wave both probes are channel A: putting one on takes the other off.
    if (cle == QLatin1String("plaquette.sondeTransfo")) {
        b.Plaquette.SondeTransfo = *o;
        if (*o && !simple) b.Plaquette.SondeResistance = false;
    } else {
        b.Plaquette.SondeResistance = *o;
        if (*o && !simple) b.Plaquette.SondeTransfo = false;
    }
    return true;
}

// The probe keys are kept out of the Regleurs table because they are allowed only in an answer's
// avec lines.
bool EstSonde(const QString& cle) {
    return cle == QLatin1String("plaquette.sondeTransfo") ||
           cle == QLatin1String("plaquette.sondeResistance");
}

QString Ligne(int n, const QString& message) {
    return QStringLiteral("ligne %1 : %2").arg(n).arg(message);
}

// "key = value", split at the first '='.
bool Couple(const QString& ligne, QString& cle, QString& valeur) {
    // egal <= 0 rejects lines without '=' and lines starting with it. Because the split is at the
    // first '=', "avec = scope.sensA = 1 V" gives the key "avec" and the value "scope.sensA = 1
    // V".
    const qsizetype egal = ligne.indexOf(QLatin1Char('='));
    if (egal <= 0) return false;
    cle = ligne.left(egal).trimmed();
    valeur = ligne.mid(egal + 1).trimmed();
    return !cle.isEmpty();
}

// Names match exactly, case included. A flag's position in DescriptionsDrapeaux is its index in
// Restrictions.
std::optional<int> IndexDrapeau(const QString& nom) {
    for (std::size_t i = 0; i < DescriptionsDrapeaux.size(); ++i)
        if (nom == QLatin1String(DescriptionsDrapeaux[i].nom.data(), DescriptionsDrapeaux[i].nom.size()))
            return static_cast<int>(i);
    return std::nullopt;
}

bool LireVerrous(const QString& cle, const QString& valeur, Restrictions& droits, bool& dejaLu,
                 QString& erreur) {
    if (cle != QLatin1String("bloques") && cle != QLatin1String("autorises")) {
        erreur = QStringLiteral("clé « %1 » inconnue dans [verrous] (bloques ou autorises)").arg(cle);
        return false;
    }
    // dejaLu stays set for the whole exercise, so a second bloques or autorises line is refused,
    // even in another [verrous] section.
    if (dejaLu) {
        erreur = QStringLiteral("[verrous] ne prend qu'une liste, bloques ou autorises");
        return false;
    }
    dejaLu = true;
    const bool bloques = cle == QLatin1String("bloques");
    // bloques starts with every flag true and clears the listed ones; autorises starts with every
    // flag false and sets the listed ones. "bloques = a, b" therefore leaves every flag true
    // except a and b, and an empty list leaves all flags true or all false.
    for (std::size_t i = 0; i < Restrictions::NbDrapeaux; ++i)
        droits[i] = bloques;
    // Names may be separated by commas, whitespace or both.
    static const QRegularExpression separateurs(QStringLiteral("[,\\s]+"));
    for (const QString& nom : valeur.split(separateurs, Qt::SkipEmptyParts)) {
        const auto i = IndexDrapeau(nom);
        if (!i) {
            erreur = QStringLiteral("verrou « %1 » inconnu").arg(nom);
            return false;
        }
        droits[static_cast<std::size_t>(*i)] = !bloques;
    }
    return true;
}

// Expects exactly n comma-separated integers, each within ±4000; for example, "10, 20" with n = 2
// fills c[0] and c[1]. A wrong count, a non-integer or a larger magnitude fails.
bool LireCoordonnees(const QString& valeur, int n, std::array<int, 4>& c) {
    const auto parties = valeur.split(QLatin1Char(','));
    if (parties.size() != n) return false;
    for (int i = 0; i < n; ++i) {
        bool ok = false;
        c[static_cast<std::size_t>(i)] = parties[i].trimmed().toInt(&ok);
        if (!ok || std::abs(c[static_cast<std::size_t>(i)]) > 4000) return false;
    }
    return true;
}

bool LireFenetre(const QString& cle, const QString& valeur, PositionsFenetres& p, QString& erreur) {
    // A layout name overwrites every stored coordinate, so lines are applied in order: window
    // lines after disposition adjust the layout, and those before it are lost.
    if (cle == QLatin1String("disposition")) {
        if (!AppliquerDisposition(valeur, p)) {
            erreur = QStringLiteral("disposition « %1 » inconnue (banc ou redressement)").arg(valeur);
            return false;
        }
        return true;
    }
    static const std::map<QString,
                          std::pair<std::int32_t PositionsFenetres::*, std::int32_t PositionsFenetres::*>>
        places{
            {"scope", {&PositionsFenetres::ScopeX, &PositionsFenetres::ScopeY}},
            {"gbfA", {&PositionsFenetres::GbfAX, &PositionsFenetres::GbfAY}},
            {"gbfB", {&PositionsFenetres::GbfBX, &PositionsFenetres::GbfBY}},
            {"alimA", {&PositionsFenetres::AlimAX, &PositionsFenetres::AlimAY}},
            {"alimB", {&PositionsFenetres::AlimBX, &PositionsFenetres::AlimBY}},
            {"piles", {&PositionsFenetres::PilesX, &PositionsFenetres::PilesY}},
            {"dynamo", {&PositionsFenetres::DynamoX, &PositionsFenetres::DynamoY}},
            {"plaquette", {&PositionsFenetres::PlaqueX, &PositionsFenetres::PlaqueY}},
            {"voltmetre", {&PositionsFenetres::MultiX, &PositionsFenetres::MultiY}},
            {"chronometre", {&PositionsFenetres::ChronoX, &PositionsFenetres::ChronoY}},
        };
    std::array<int, 4> c{};
    // The statement window is the only one that takes a size as well as a position.
    if (cle == QLatin1String("enonce")) {
        if (!LireCoordonnees(valeur, 4, c)) {
            erreur = QStringLiteral("enonce attend x, y, largeur, hauteur");
            return false;
        }
        p.ExoX = c[0], p.ExoY = c[1], p.ExoW = c[2], p.ExoH = c[3];
        return true;
    }
    const auto it = places.find(cle);
    if (it == places.end()) {
        erreur = QStringLiteral("fenêtre « %1 » inconnue").arg(cle);
        return false;
    }
    if (!LireCoordonnees(valeur, 2, c)) {
        erreur = QStringLiteral("%1 attend x, y").arg(cle);
        return false;
    }
    p.*(it->second.first) = c[0];
    p.*(it->second.second) = c[1];
    return true;
}

bool LireReponse(const QString& cle, const QString& valeur, ReponseAttendue& r, bool& aGrandeur,
                 QString& erreur) {
    // Keys may come in any order. A repeated question, detail, valeur or tolerance keeps the last
    // value, while each avec line adds one setting.
    if (cle == QLatin1String("question")) {
        r.question = valeur;
    } else if (cle == QLatin1String("detail")) {
        r.detail = valeur;
    } else if (cle == QLatin1String("avec")) {
        QString k, v;
        if (!Couple(valeur, k, v)) {
            erreur = QStringLiteral("avec attend « réglage = valeur »");
            return false;
        }
        // The setting is stored as "k = v" so that FinirReponse can split it again with Couple.
        r.avec << k + QStringLiteral(" = ") + v;
    } else if (cle == QLatin1String("mesure")) {
        // "periode A", "dephasage", ...
        const auto mots = valeur.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const DescriptionGrandeur* d = nullptr;
        // The first word picks the quantity by exact name, so "periode A" gives Periode on voie 1.
        for (const auto& g : Grandeurs())
            if (!mots.isEmpty() && mots[0] == QLatin1String(g.nom)) d = &g;
        if (!d) {
            erreur = QStringLiteral("mesure « %1 » inconnue").arg(valeur);
            return false;
        }
        r.grandeur = d->grandeur;
        // voie 0 means the quantity is not tied to a channel; 1 is A and 2 is B.
        r.voie = 0;
        if (d->voie) {
            if (mots.size() != 2 || (mots[1] != QLatin1String("A") && mots[1] != QLatin1String("B"))) {
                erreur = QStringLiteral("la mesure « %1 » porte sur une voie : A ou B").arg(d->nom);
                return false;
            }
            r.voie = mots[1] == QLatin1String("A") ? 1 : 2;
        } else if (mots.size() != 1) {
            erreur = QStringLiteral("la mesure « %1 » ne porte pas sur une voie").arg(d->nom);
            return false;
        }
        // Records that a mesure line was seen; finirReponse in LireSourceExercice refuses an
        // answer without one.
        aGrandeur = true;
    } else if (cle == QLatin1String("valeur")) {
        // The value is kept as text because its unit depends on the mesure line, which may come
        // later.
        r.valeurTexte = valeur;
    } else if (cle == QLatin1String("tolerance")) {
        r.toleranceTexte = valeur; // read once the unit is known
    } else {
        erreur = QStringLiteral("clé « %1 » inconnue dans [reponse]").arg(cle);
        return false;
    }
    return true;
}

// Converts the answer's texts into values once all its keys are read.
bool FinirReponse(ReponseAttendue& r, const Banc& banc, QString& erreur) {
    // The mesure line is checked by the caller through aGrandeur, not here.
    if (r.question.isEmpty() || r.valeurTexte.isEmpty()) {
        erreur = QStringLiteral("une réponse demande question, mesure et valeur");
        return false;
    }
    // The unit comes from the quantity. For rapport-frequences it is empty, so only a bare number
    // is accepted.
    const QString unite = QString::fromUtf8(Decrire(r.grandeur).unite);
    if (!LireMesure(r.valeurTexte, unite, r.valeur)) {
        erreur = QStringLiteral("valeur « %1 » illisible ou pas en %2")
                     .arg(r.valeurTexte, unite.isEmpty() ? "nombre" : unite);
        return false;
    }
    // Without a tolerance line, r.tolerance is left as it was; a negative tolerance is refused.
    if (!r.toleranceTexte.isEmpty() &&
        (!LireMesure(r.toleranceTexte, unite, r.tolerance) || r.tolerance < 0)) {
        erreur = QStringLiteral("tolérance « %1 » illisible ou pas en %2").arg(r.toleranceTexte, unite);
        return false;
    }
    // The avec settings are tried on a copy of the bench, with probes allowed, only to check them.
    // The copy holds the [banc] settings read before the answer closed, and the exercise's own
    // bench stays unchanged.
    Banc essai = banc;
    for (const QString& a : r.avec) {
        QString k, v;
        // Each entry was built from a successful Couple, so it splits again into the same key and
        // value.
        Couple(a, k, v);
        if (!AppliquerReglage(essai, k, v, erreur, true)) return false;
    }
    return true;
}

} // namespace

// The last field marks quantities measured on one channel, whose mesure line must then end with A
// or B.
const std::vector<DescriptionGrandeur>& Grandeurs() {
    static const std::vector<DescriptionGrandeur> g{
        {Grandeur::Periode, "periode", "s", true},
        {Grandeur::Frequence, "frequence", "Hz", true},
        {Grandeur::PeriodeDivisions, "periode-divisions", "div", true},
        {Grandeur::Crete, "crete", "V", true},
        {Grandeur::Minimum, "minimum", "V", true},
        {Grandeur::CreteACrete, "crete-a-crete", "V", true},
        {Grandeur::Milieu, "milieu", "V", true},
        {Grandeur::Niveau, "niveau", "V", true},
        {Grandeur::Hauteur, "hauteur", "div", true},
        {Grandeur::Depart, "depart", "V", true},
        {Grandeur::Dephasage, "dephasage", "°", false},
        {Grandeur::DecalageTemporel, "decalage-temporel", "s", false},
        {Grandeur::RapportFrequences, "rapport-frequences", "", false},
        {Grandeur::DureeBalayage, "duree-balayage", "s", false},
        {Grandeur::DivisionsHorizontales, "divisions-horizontales", "div", false},
        {Grandeur::DivisionsVerticales, "divisions-verticales", "div", false},
        {Grandeur::VoltmetreContinu, "voltmetre-continu", "V", true},
        {Grandeur::VoltmetreAlternatif, "voltmetre-alternatif", "V", true},
    };
    return g;
}

const DescriptionGrandeur& Decrire(Grandeur g) {
    for (const auto& d : Grandeurs())
        if (d.grandeur == g) return d;
    // A value not listed falls back to the first entry, Periode.
    return Grandeurs().front();
}

// A number without a unit is taken as it is. Otherwise the unit must end with the expected one,
// and whatever precedes it must be a known prefix: "5 kHz" for Hz gives 5000 and "2 mV" for V
// gives 0.002. "5 s" for Hz fails, as does any unit when none is expected.
bool LireMesure(const QString& texte, const QString& unite, double& valeur) {
    const auto m = MotifMesure().match(texte);
    if (!m.hasMatch()) return false;
    const double x = m.captured(1).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
    QString u = m.captured(2);
    // For angles, the spelled-out "degrés" counts as "°".
    if (unite == QStringLiteral("°") && u == QStringLiteral("degrés")) u = unite;
    if (u.isEmpty()) {
        valeur = x;
        return true;
    }
    if (unite.isEmpty() || !u.endsWith(unite)) return false;
    const auto p = Prefixe(QStringView(u).left(u.size() - unite.size()));
    if (!p) return false;
    valeur = x * *p;
    return true;
}

// Every exercise starts from this bench; its [banc], [verrous] and [fenetres] lines then change
// it.
Banc BancDeDepart() {
    Banc b;
    b.Etat.BDTIndex = 8;
    b.Etat.SensAIndex = b.Etat.SensBIndex = 4;
    b.Etat.DecalAPC = b.Etat.DecalBPC = 0;
    AppliquerDisposition(QStringLiteral("banc"), b.Positions);
    return b;
}

bool AppliquerReglage(Banc& banc, const QString& cle, const QString& valeur, QString& erreur,
                      bool pourMesure) {
    // Probe keys are refused when read from [banc] and accepted only with pourMesure, which
    // FinirReponse sets for avec lines.
    if (EstSonde(cle)) {
        if (!pourMesure) {
            erreur = QStringLiteral(
                         "« %1 » n'est pas enregistré dans un exercice : l'élève pose les sondes lui-même, "
                         "l'énoncé le lui demande")
                         .arg(cle);
            return false;
        }
        if (ReglerSonde(banc, cle, valeur)) return true;
        erreur = QStringLiteral("valeur « %1 » refusée pour %2 (oui ou non)").arg(valeur, cle);
        return false;
    }
    // The key lookup is exact. An unknown key and a refused value produce different messages.
    const auto& r = Regleurs();
    const auto it = r.find(cle);
    if (it == r.end()) {
        erreur = QStringLiteral("réglage « %1 » inconnu").arg(cle);
        return false;
    }
    if (!it->second(banc, valeur)) {
        erreur = QStringLiteral("valeur « %1 » refusée pour %2").arg(valeur, cle);
        return false;
    }
    return true;
}

// The checks use the saved connections, which the voieA, voieB and montage setters write.
bool VerifierConnexions(const Banc& banc, QString& erreur) {
    const Connexions& c = banc.Connexion;
    // Any montage other than aucun needs both channel sources to be rien.
    if (c.SauveMontage != MontageAucun && (c.SauveVoieA != SourceRien || c.SauveVoieB != SourceRien)) {
        erreur = QStringLiteral(
            "la plaquette de redressement occupe les deux voies : voieA et voieB doivent être rien");
        return false;
    }
    // Piles, or the dynamo, on both channels at once is refused; two different sources, one per
    // channel, are accepted.
    for (std::int32_t s : {SourcePiles, SourceDynamo})
        if (c.SauveVoieA == s && c.SauveVoieB == s) {
            erreur = QStringLiteral("les piles et la génératrice ne vont que sur une voie à la fois");
            return false;
        }
    return true;
}

bool LireSourceExercice(const QString& texte, SourceExercice& source, QString& erreur) {
    // The output is reset, so a failed or repeated call never keeps earlier content.
    source = SourceExercice{};
    source.banc = BancDeDepart();
    enum class Section { Entete, Enonce, Banc, Verrous, Fenetres, Reponse } section = Section::Entete;
    QStringList enonce;
    bool verrousLus = false, aGrandeur = false;
    std::optional<ReponseAttendue> reponse;
    int numero = 0;
    // An open answer is finished at the next section header or at the end of the text. It needs a
    // mesure line, and FinirReponse then checks it against the bench as it stands at that moment,
    // so [banc] lines placed later do not count.
    auto finirReponse = [&]() {
        if (!reponse) return true;
        if (!aGrandeur) {
            erreur = QStringLiteral("une réponse demande question, mesure et valeur");
            return false;
        }
        if (!FinirReponse(*reponse, source.banc, erreur)) return false;
        source.reponses.push_back(*reponse);
        reponse.reset();
        return true;
    };
    const QStringList lignes = texte.split(QLatin1Char('\n'));
    for (const QString& brute : lignes) {
        ++numero;
        QString ligne = brute;
        // Drops the carriage return of CRLF line ends.
        if (ligne.endsWith(QLatin1Char('\r'))) ligne.chop(1);
        const QString nette = ligne.trimmed();
        // A bracketed line always opens a section, even within the statement, so statement text
        // cannot contain such a line.
        if (nette.startsWith(QLatin1Char('[')) && nette.endsWith(QLatin1Char(']'))) {
            if (!finirReponse()) {
                // The line number reported is that of the header closing the answer, not of the
                // faulty key.
                erreur = Ligne(numero, erreur);
                return false;
            }
            const QString nom = nette.mid(1, nette.size() - 2);
            static const std::map<QString, Section> sections{{"enonce", Section::Enonce},
                                                             {"banc", Section::Banc},
                                                             {"verrous", Section::Verrous},
                                                             {"fenetres", Section::Fenetres},
                                                             {"reponse", Section::Reponse}};
            const auto it = sections.find(nom);
            if (it == sections.end()) {
                erreur = Ligne(numero, QStringLiteral("section [%1] inconnue").arg(nom));
                return false;
            }
            section = it->second;
            // Each [reponse] header starts a new answer. Other sections may repeat, and [banc]
            // lines accumulate on the same bench.
            if (section == Section::Reponse) {
                reponse.emplace();
                aGrandeur = false;
            }
            continue;
        }
        // Statement lines are kept before the blank and comment skipping, so blank lines, '#'
        // lines and lines containing '=' stay in the text, trimmed.
        if (section == Section::Enonce) {
            enonce << ligne.trimmed();
            continue;
        }
        if (nette.isEmpty() || nette.startsWith(QLatin1Char('#'))) continue;
        QString cle, valeur;
        if (!Couple(nette, cle, valeur)) {
            erreur = Ligne(numero, QStringLiteral("« clé = valeur » attendu"));
            return false;
        }
        bool ok = true;
        switch (section) {
        // Before the first section, only titre is accepted.
        case Section::Entete:
            if (cle == QLatin1String("titre")) {
                source.titre = valeur;
            } else {
                erreur = QStringLiteral("clé « %1 » inconnue avant la première section").arg(cle);
                ok = false;
            }
            break;
        case Section::Banc:
            ok = AppliquerReglage(source.banc, cle, valeur, erreur);
            break;
        case Section::Verrous:
            ok = LireVerrous(cle, valeur, source.banc.Droits, verrousLus, erreur);
            break;
        case Section::Fenetres:
            ok = LireFenetre(cle, valeur, source.banc.Positions, erreur);
            break;
        case Section::Reponse:
            ok = LireReponse(cle, valeur, *reponse, aGrandeur, erreur);
            break;
        case Section::Enonce:
            break;
        }
        if (!ok) {
            erreur = Ligne(numero, erreur);
            return false;
        }
    }
    // Closes an answer still open at the end of the text; any error then carries the last line's
    // number.
    if (!finirReponse()) {
        erreur = Ligne(numero, erreur);
        return false;
    }
    // Only leading and trailing blank lines are dropped; blank lines inside the statement stay as
    // paragraph breaks.
    while (!enonce.isEmpty() && enonce.front().isEmpty())
        enonce.removeFirst();
    while (!enonce.isEmpty() && enonce.back().isEmpty())
        enonce.removeLast();
    source.enonce = enonce.join(QLatin1Char('\n'));
    if (source.titre.isEmpty() || source.enonce.isEmpty()) {
        erreur = QStringLiteral("un exercice demande un titre et un [enonce]");
        return false;
    }
    // Each UTF-16 unit of the statement must be encodable in Windows-1252, and the first one that
    // is not is quoted in the message.
    for (const QChar c : std::as_const(source.enonce))
        if (!EstCodableWindows1252(QString(c))) {
            erreur = QStringLiteral("le caractère « %1 » de l'énoncé ne tient pas dans un fichier d'exercice "
                                    "(jeu Windows-1252)")
                         .arg(c);
            return false;
        }
    // The connection check runs last, on the bench as every section left it.
    return VerifierConnexions(source.banc, erreur);
}

} // namespace ulka
