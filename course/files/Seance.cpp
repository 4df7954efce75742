/*
 * Reads and writes the session file through FichierProfil: section General holds the count, and
 * sections EXO1, EXO2 and so on each hold one entry's path relative to the program folder. Reading
 * builds a fresh Seance and replaces the caller's only at the end. Writing loads the existing file
 * first so its other lines survive, checks each entry before anything reaches disk, and resets
 * ExoCourant only once the file was replaced.
 */
#include "Seance.h"

#include "Chemins.h"
#include "EcritureFichier.h"
#include "FichierProfil.h"
#include "Windows1252.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace ulka {

namespace {

const QString SectionAvertissement = QStringLiteral("Avertissement");
const QString CleAttention = QStringLiteral("Attention");
const QString TexteAttention = QStringLiteral("Ne jamais modifier ce fichier manuellement.");
const QString SectionGeneral = QStringLiteral("General");
const QString CleNbExos = QStringLiteral("NbExos");
const QString CleChemin = QStringLiteral("Chemin");

QString SectionExo(int k) {
    return QStringLiteral("EXO") + QString::number(k);
}

} // namespace

std::optional<int> EntierProfil(const QString& texte) {
    QString t = texte.trimmed();
    bool negatif = false;
    // The sign comes before any prefix: "-$10" gives -16, while "$-10" or "0x+1" is not a number.
    if (t.startsWith(QLatin1Char('-')) || t.startsWith(QLatin1Char('+'))) {
        negatif = t.front() == QLatin1Char('-');
        t.remove(0, 1);
    }
    int base = 10;
    if (t.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        base = 16;
        t.remove(0, 2);
    } else if (t.startsWith(QLatin1Char('$'))) {
        base = 16;
        t.remove(0, 1);
    }
    if (t.isEmpty()) return std::nullopt;
    // Each remaining character must be a digit of the base, which also rejects inner blanks and a
    // second sign.
    for (QChar c : t) {
        const bool chiffre = c >= QLatin1Char('0') && c <= QLatin1Char('9');
        const bool hexa = base == 16 && ((c >= QLatin1Char('a') && c <= QLatin1Char('f')) ||
                                         (c >= QLatin1Char('A') && c <= QLatin1Char('F')));
        if (!chiffre && !hexa) return std::nullopt;
    }
    bool ok = false;
    if (base == 16) {
        // Hexadecimal fills 32 bits: $FFFFFFFF is -1.
        const qulonglong u = t.toULongLong(&ok, 16);
        // A value wider than 32 bits is refused rather than cut.
        if (!ok || u > 0xFFFFFFFFull) return std::nullopt;
        const auto v = static_cast<std::int32_t>(static_cast<std::uint32_t>(u));
        return negatif ? static_cast<int>(-static_cast<std::int64_t>(v)) : v;
    }
    const qlonglong v = t.toLongLong(&ok, 10);
    const qlonglong signe = negatif ? -v : v;
    // toLongLong fails beyond 64 bits; this check then keeps the result within int, so
    // "2147483648" gives nothing.
    if (!ok || signe < std::numeric_limits<int>::min() || signe > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(signe);
}

bool LireSeance(const QString& chemin, const QString& repLogiciel, Seance& seance) {
    if (!FichierExiste(chemin)) return false;
    // ChargerProfil's ok is not asked for: an existing file that cannot be read gives an empty
    // profile, hence a session with no entries and a true result.
    const FichierProfil profil = ChargerProfil(chemin);

    Seance lue;
    lue.FichierSeance = chemin;
    const int annonces = EntierProfil(profil.Lire(SectionGeneral, CleNbExos)).value_or(0);
    // A missing or non-numeric NbExos reads as 0; a count above 50 is taken as 50.
    lue.NbExos = std::clamp(annonces, 0, NbExosMax);
    for (int k = 1; k <= lue.NbExos; ++k) {
        const QString valeur = profil.Lire(SectionExo(k), CleChemin).left(LongueurValeurMax);
        // An empty value stays an empty entry, naming no file (not the program folder itself).
        if (!valeur.isEmpty() && EstRelatifSur(valeur))
            lue.ExoChemins[k - 1] =
                CheminComplet(repLogiciel, VersFormeNative(valeur)).left(LongueurCheminMax);
    }
    lue.ExoCourant = 1;
    seance = std::move(lue);
    return true;
}

Resultat EcrireSeance(Seance& seance, const QString& repLogiciel) {
    const QString& chemin = seance.FichierSeance;
    const int nb = std::clamp(seance.NbExos, 0, NbExosMax);

    bool lu = true;
    FichierProfil profil = ChargerProfil(chemin, &lu);
    // Refusing here keeps an unreadable existing file from being replaced by one built from an
    // empty profile.
    if (!lu)
        return Resultat::Echec(QStringLiteral("Le fichier de séance existant ne peut pas être lu : "
                                              "il n'a pas été modifié.") +
                               LigneChemin(chemin));

    // Both keys are rewritten on every save, so a hand-edited warning or count is replaced.
    profil.Ecrire(SectionAvertissement, CleAttention, TexteAttention);
    profil.Ecrire(SectionGeneral, CleNbExos, QString::number(nb));
    // EXOk sections above nb in an existing file are left in place; the count alone tells the
    // reader how many to take.
    for (int k = 1; k <= nb; ++k) {
        const QString& entree = seance.ExoChemins[k - 1];
        if (entree.isEmpty()) {
            profil.Ecrire(SectionExo(k), CleChemin, QString()); // as it was read
            continue;
        }
        const QString valeur = VersFormeFichier(CheminRelatif(repLogiciel, entree));
        const bool lisible = EstCodableWindows1252(valeur) && !valeur.contains(QLatin1Char('\r')) &&
                             !valeur.contains(QLatin1Char('\n'));
        // The folder check runs first, so its message wins when both fail; returning here leaves
        // the file on disk unchanged, the entries already set living only in this in-memory
        // profile.
        if (!EstDansRepLogiciel(repLogiciel, entree) || !EstRelatifSur(valeur))
            return Resultat::Echec(QStringLiteral("L'exercice %1 n'est pas dans le dossier du logiciel : "
                                                  "la séance n'a pas été enregistrée.")
                                       .arg(k) +
                                   LigneChemin(entree));
        if (!lisible)
            return Resultat::Echec(QStringLiteral("Le chemin de l'exercice %1 contient des caractères "
                                                  "qu'un fichier de séance ne peut pas contenir : "
                                                  "la séance n'a pas été enregistrée.")
                                       .arg(k) +
                                   LigneChemin(entree));
        profil.Ecrire(SectionExo(k), CleChemin, valeur);
    }
    Resultat r = EnregistrerProfil(chemin, profil);
    // ExoCourant is reset only after the file was replaced.
    if (r) seance.ExoCourant = 1;
    return r;
}

} // namespace ulka
