/*
 * Loads and saves every bench and preference key by running one key list, ParcourirCles, with one
 * of two visitors. Lecteur reads each key at "Section/Cle" and falls back to the key's default;
 * LitReglages then bounds the values and derives the periods. Ecrivain only collects text pairs in
 * walk order, and SauveReglages hands them to EcrireValeurs in one batch, turning a failing key
 * into an error message.
 */
#include "Reglages.h"

#include "BornesReglages.h"
#include "EcritureSure.h"
#include "MagasinReglages.h"
#include "ParcoursCles.h"
#include "ValeurTexte.h"
#include "engine/Arrondi.h"

#include <QStringList>
#include <numbers>
#include <optional>
#include <vector>

namespace ulka {

namespace {

// Multiplies stored whole degrees to get radians: 180 gives pi.
constexpr double DegresVersRadians = 2.0 * std::numbers::pi / 360.0;

class Lecteur {
  public:
    explicit Lecteur(QSettings& s) : s_(s) {}

    // Section must come before its keys: the name prefixes every key read until the next call.
    void Section(QLatin1String nom) { section_ = nom; }

    void Entier(QLatin1String cle, std::int32_t& v, std::int32_t defaut) { v = Nombre(cle, defaut); }
    void Booleen(QLatin1String cle, bool& v, bool defaut) { v = Nombre(cle, defaut ? 1 : 0) != 0; }
    void Couleur(QLatin1String cle, ulka::Couleur& v, ulka::Couleur defaut) {
        v = static_cast<ulka::Couleur>(Nombre(cle, static_cast<std::int32_t>(defaut)));
    }
    void Frequence(QLatin1String cle, double& v, std::int32_t defautDixiemes) {
        v = Nombre(cle, defautDixiemes) * 0.1;
    }
    void Phase(QLatin1String cle, double& v, std::int32_t defautDegres) {
        v = Nombre(cle, defautDegres) * DegresVersRadians;
    }
    void Chaine(QLatin1String cle, QString& v) { v = Texte(cle).value_or(QString()); }
    void Son(QLatin1String cle, std::uint8_t& v, std::uint8_t defaut) {
        // The number is cut to its low byte, so a stored 300 gives 44 and -1 gives 255; bounding
        // happens later in LitReglages.
        v = static_cast<std::uint8_t>(static_cast<std::uint32_t>(Nombre(cle, defaut)) & 0xFFu);
    }

  private:
    std::optional<QString> Texte(QLatin1String cle) const {
        const QVariant v = s_.value(section_ + QLatin1Char('/') + cle);
        if (!v.isValid()) return std::nullopt;
        // An INI line holding commas comes back as a list: take the text as it stood.
        if (v.metaType().id() == QMetaType::QStringList) return v.toStringList().join(QLatin1Char(','));
        if (!v.canConvert<QString>()) return std::nullopt;
        return v.toString();
    }

    std::int32_t Nombre(QLatin1String cle, std::int32_t defaut) const {
        const std::optional<QString> t = Texte(cle);
        if (!t) return defaut;
        // Text that is present but not a number also gives the default, not zero.
        return TexteVersEntier(*t).value_or(defaut);
    }

    QSettings& s_;
    QString section_;
};

// Turns every value into the text the store keeps.
class Ecrivain {
  public:
    void Section(QLatin1String nom) { section_ = nom; }

    void Entier(QLatin1String cle, std::int32_t v, std::int32_t) { Ecrire(cle, QString::number(v)); }
    void Booleen(QLatin1String cle, bool v, bool) {
        Ecrire(cle, v ? QStringLiteral("1") : QStringLiteral("0"));
    }
    void Couleur(QLatin1String cle, ulka::Couleur v, ulka::Couleur) {
        Ecrire(cle, QString::number(static_cast<std::int32_t>(v)));
    }
    void Frequence(QLatin1String cle, double v, std::int32_t) {
        // Hertz become tenths through Nint, so the reader's factor 0.1 restores the value to a
        // tenth.
        Ecrire(cle, QString::number(Nint(v * 10.0)));
    }
    void Phase(QLatin1String cle, double v, std::int32_t) {
        // Radians become whole degrees: pi/2 gives Nint(90.0), which the reader turns back through
        // DegresVersRadians.
        Ecrire(cle, QString::number(Nint(v * 360.0 * 0.5 / std::numbers::pi)));
    }
    void Chaine(QLatin1String cle, const QString& v) { Ecrire(cle, v); }
    void Son(QLatin1String cle, std::uint8_t v, std::uint8_t) { Ecrire(cle, QString::number(v)); }

    std::vector<ValeurStockee> valeurs;

  private:
    void Ecrire(QLatin1String cle, const QString& texte) {
        valeurs.push_back({section_ + QLatin1Char('/') + cle, texte});
    }

    QString section_;
};

} // namespace

void LitReglages(QSettings& reglages, Banc& banc, Preferences& prefs) {
    Lecteur lecteur(reglages);
    ParcourirCles(lecteur, banc, prefs, OrdreCles::Lecture);

    BornerReglages(banc, prefs);
    // After bounding, the flag is cleared when no password is left, so protection is never on with
    // nothing to check against.
    if (prefs.SesameString.isEmpty()) prefs.SesameFlag = false;

    EtatBanc& e = banc.Etat;
    // The periods are derived after BornerReglages, so they follow the bounded frequencies: FreqA
    // at 10 Hz gives PeriodeA 0.1 s.
    e.PeriodeA = 1.0 / e.FreqA;
    e.PeriodeB = 1.0 / e.FreqB;
}

Resultat SauveReglages(QSettings& reglages, const Banc& banc, const Preferences& prefs) {
    Ecrivain ecrivain;
    ParcourirCles(ecrivain, banc, prefs, OrdreCles::Ecriture);
    // Nothing touches the store until the whole list is built; EcrireValeurs returns the failing
    // "Section/Cle" path, or nothing.
    const std::optional<QString> echec = EcrireValeurs(reglages, ecrivain.valeurs);
    if (!echec) return Resultat::Reussi();
    // Only the part before the first slash is kept: "Oscillo/ChoixCanal" is reported as the key of
    // section "Oscillo".
    return Resultat::Echec(QStringLiteral("Erreur de création de la clé %1")
                               .arg(CleSection(echec->section(QLatin1Char('/'), 0, 0))));
}

} // namespace ulka
