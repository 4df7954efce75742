/*
 * Keeps a profile file as its list of lines, each with its own terminator, so writing it back
 * reproduces every line that was not changed. Lookups scan the lines: Section finds the first
 * header of a name, FinSection the next header after it, Cle the key line between them, all
 * compared without case after trimming spaces and tabs. Ecrire rewrites one line in place, inserts
 * one key line, or appends a section. ChargerProfil and EnregistrerProfil read the whole file and
 * replace it atomically.
 */
#include "FichierProfil.h"

#include "EcritureFichier.h"
#include "Windows1252.h"

#include <QFileInfo>

namespace ulka {

namespace {

constexpr qint64 TailleMaxProfil = 16 * 1024 * 1024;
const QString CRLF = QStringLiteral("\r\n");

// Only space and tab count as blanks; other whitespace stays part of names and values.
bool Blanc(QChar c) {
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

QString SansBlancs(QStringView v) {
    qsizetype debut = 0, fin = v.size();
    while (debut < fin && Blanc(v[debut]))
        ++debut;
    while (fin > debut && Blanc(v[fin - 1]))
        --fin;
    return v.mid(debut, fin - debut).toString();
}

bool Egaux(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Name of a "[name]" line, or nothing for any other line.
std::optional<QString> NomSection(const QString& ligne) {
    const QString t = SansBlancs(ligne);
    if (!t.startsWith(QLatin1Char('['))) return std::nullopt;
    // The first ']' ends the name and anything after it is ignored: "[ Exo1 ] ; note" names
    // "Exo1", and "[]" names an empty section.
    const qsizetype fin = t.indexOf(QLatin1Char(']'));
    if (fin < 0) return std::nullopt;
    return SansBlancs(QStringView(t).mid(1, fin - 1));
}

bool Commentaire(const QString& ligne) {
    const QString t = SansBlancs(ligne);
    return t.startsWith(QLatin1Char(';'));
}

} // namespace

FichierProfil FichierProfil::DepuisOctets(const QByteArray& octets) {
    FichierProfil p;
    const QString texte = DepuisWindows1252(octets);
    qsizetype debut = 0;
    const qsizetype n = texte.size();
    while (debut < n) {
        qsizetype i = debut;
        // A line ends at CR, at LF, or at the pair CR LF kept as one terminator. Example:
        // "a\r\nb\rc\n" gives "a" with "\r\n", "b" with "\r", "c" with "\n", and no empty line
        // after the last.
        while (i < n && texte[i] != QLatin1Char('\r') && texte[i] != QLatin1Char('\n'))
            ++i;
        Ligne l{texte.mid(debut, i - debut), {}};
        if (i < n) {
            const qsizetype longueurFin =
                texte[i] == QLatin1Char('\r') && i + 1 < n && texte[i + 1] == QLatin1Char('\n') ? 2 : 1;
            l.fin = texte.mid(i, longueurFin);
            i += longueurFin;
        }
        p.lignes_.push_back(std::move(l));
        debut = i;
    }
    return p;
}

QByteArray FichierProfil::VersOctets() const {
    QString texte;
    for (const Ligne& l : lignes_)
        texte += l.texte + l.fin;
    return VersWindows1252(texte);
}

qsizetype FichierProfil::Section(const QString& section) const {
    const QString nom = SansBlancs(section);
    // Only the first header of a name is found, so a second section of the same name is never read
    // or written.
    for (qsizetype i = 0; i < qsizetype(lignes_.size()); ++i) {
        const auto s = NomSection(lignes_[i].texte);
        if (s && Egaux(*s, nom)) return i;
    }
    return -1;
}

qsizetype FichierProfil::FinSection(qsizetype entete) const {
    qsizetype i = entete + 1;
    while (i < qsizetype(lignes_.size()) && !NomSection(lignes_[i].texte))
        ++i;
    return i;
}

qsizetype FichierProfil::Cle(qsizetype entete, const QString& cle) const {
    const QString nom = SansBlancs(cle);
    const qsizetype fin = FinSection(entete);
    for (qsizetype i = entete + 1; i < fin; ++i) {
        const QString& t = lignes_[i].texte;
        // Lines starting with ';' are skipped even when they hold '='.
        if (Commentaire(t)) continue;
        const qsizetype egal = t.indexOf(QLatin1Char('='));
        // A line without '=' is all name, so a bare "Key" line matches and reads as an empty
        // value; blank lines and "=x" have empty names and never match.
        const QString nomLigne = SansBlancs(egal < 0 ? QStringView(t) : QStringView(t).left(egal));
        if (!nomLigne.isEmpty() && Egaux(nomLigne, nom)) return i;
    }
    return -1;
}

bool FichierProfil::ContientSection(const QString& section) const {
    return Section(section) >= 0;
}

std::optional<QString> FichierProfil::Valeur(const QString& section, const QString& cle) const {
    const qsizetype entete = Section(section);
    if (entete < 0) return std::nullopt;
    const qsizetype i = Cle(entete, cle);
    if (i < 0) return std::nullopt;
    const QString& t = lignes_[i].texte;
    const qsizetype egal = t.indexOf(QLatin1Char('='));
    if (egal < 0) return QString();
    QString v = SansBlancs(QStringView(t).mid(egal + 1));
    // One pair of the same quote is removed: "'x'" gives x, while a lone quote character or
    // mismatched quotes stay as they are.
    if (v.size() >= 2 && (v.front() == QLatin1Char('"') || v.front() == QLatin1Char('\'')) &&
        v.back() == v.front())
        v = v.mid(1, v.size() - 2);
    return v;
}

QString FichierProfil::Lire(const QString& section, const QString& cle, const QString& defaut) const {
    return Valeur(section, cle).value_or(defaut);
}

void FichierProfil::Ecrire(const QString& section, const QString& cle, const QString& valeurDonnee) {
    const QString nomCle = SansBlancs(cle);
    // A value never spans lines: it ends at its first line break.
    qsizetype coupure = valeurDonnee.size();
    for (QChar c : {QLatin1Char('\r'), QLatin1Char('\n')}) {
        const qsizetype i = valeurDonnee.indexOf(c);
        if (i >= 0 && i < coupure) coupure = i;
    }
    const QString valeur = valeurDonnee.left(coupure);
    qsizetype entete = Section(section);
    if (entete < 0) {
        // A new section goes at the end, after a blank line when the file is not empty.
        if (!lignes_.empty()) {
            // A last line without terminator gets CRLF before anything is appended; if it is also
            // empty it is dropped instead.
            if (lignes_.back().fin.isEmpty()) {
                if (lignes_.back().texte.isEmpty())
                    lignes_.pop_back();
                else
                    lignes_.back().fin = CRLF;
            }
            // A blank separator goes before the new header unless the file already ends with a
            // blank line.
            if (!lignes_.empty() && !SansBlancs(lignes_.back().texte).isEmpty())
                lignes_.push_back({QString(), CRLF});
        }
        lignes_.push_back({QLatin1Char('[') + SansBlancs(section) + QLatin1Char(']'), CRLF});
        lignes_.push_back({nomCle + QLatin1Char('=') + valeur, CRLF});
        return;
    }
    const qsizetype i = Cle(entete, cle);
    if (i >= 0) {
        // Keep the key as the file spells it.
        const QString& t = lignes_[i].texte;
        const qsizetype egal = t.indexOf(QLatin1Char('='));
        const QString nomFichier = SansBlancs(egal < 0 ? QStringView(t) : QStringView(t).left(egal));
        // The whole line is rebuilt, so blanks around '=' and any text after the old value are
        // lost: "Key = 1 ; c" becomes "Key=2".
        lignes_[i].texte = nomFichier + QLatin1Char('=') + valeur;
        if (lignes_[i].fin.isEmpty()) lignes_[i].fin = CRLF;
        return;
    }
    // A new key goes after the section's last non-blank line.
    qsizetype position = FinSection(entete);
    // Backs over trailing blank lines so the new key joins the section's entries and the blank
    // line before the next header stays; the loop stops at the header, so position - 1 is always a
    // valid line.
    while (position - 1 > entete && SansBlancs(lignes_[position - 1].texte).isEmpty())
        --position;
    if (lignes_[position - 1].fin.isEmpty()) lignes_[position - 1].fin = CRLF;
    lignes_.insert(lignes_.begin() + position, Ligne{nomCle + QLatin1Char('=') + valeur, CRLF});
}

FichierProfil ChargerProfil(const QString& chemin, bool* ok) {
    if (ok) *ok = true;
    if (!FichierExiste(chemin)) return {};
    QByteArray octets;
    // A file over 16 MiB is refused before reading, while a missing file gave an empty profile
    // with ok true, so callers can tell a new file from an unreadable one.
    if (QFileInfo(chemin).size() > TailleMaxProfil || !LireFichier(chemin, TailleMaxProfil, octets)) {
        if (ok) *ok = false;
        return {};
    }
    return FichierProfil::DepuisOctets(octets);
}

Resultat EnregistrerProfil(const QString& chemin, const FichierProfil& profil) {
    QString raison;
    if (!EcrireFichierAtomique(chemin, profil.VersOctets(), &raison))
        return Resultat::Echec(QStringLiteral("Ne peut écrire dans") + LigneChemin(chemin) +
                               QStringLiteral("\n") + raison);
    return Resultat::Reussi();
}

} // namespace ulka
