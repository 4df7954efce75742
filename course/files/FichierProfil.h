#pragma once
// Profile files: "[section]" lines and "key=value" lines, section and key names compared without
// regard to case, Windows-1252 text, CR LF line ends. Writing a key changes only that key's line
// (or adds it) and keeps every other line of the file byte for byte.

#include "Resultat.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace ulka {

class FichierProfil {
  public:
    FichierProfil() = default;

    static FichierProfil DepuisOctets(const QByteArray& octets);
    QByteArray VersOctets() const;

    // Value of the key in the first section of that name: blanks around it removed, and one pair of
    // matching quotes around it too. Nothing when the section or the key is missing.
    std::optional<QString> Valeur(const QString& section, const QString& cle) const;
    QString Lire(const QString& section, const QString& cle, const QString& defaut = {}) const;

    // Sets the key, adding the key at the end of its section, or the section at the end of the file.
    // A value ends at its first line break.
    void Ecrire(const QString& section, const QString& cle, const QString& valeur);

    bool ContientSection(const QString& section) const;

  private:
    struct Ligne {
        QString texte;
        QString fin; // "\r\n", "\n", "\r" or empty for a last line without one
    };

    // Index of the header line of the section, or -1.
    qsizetype Section(const QString& section) const;
    // Index just past the section's last line (the next header or the end of the file).
    qsizetype FinSection(qsizetype entete) const;
    // Index of the key's line in the section, or -1.
    qsizetype Cle(qsizetype entete, const QString& cle) const;

    std::vector<Ligne> lignes_;
};

// The whole file. A path that names no file reads as an empty profile; ok is false when the file
// exists but cannot be read.
FichierProfil ChargerProfil(const QString& chemin, bool* ok = nullptr);
// Safe replacement of the file (EcrireFichierAtomique). A failure reads "Ne peut écrire dans", the path on
// a line of its own, then the system's reason.
Resultat EnregistrerProfil(const QString& chemin, const FichierProfil& profil);

} // namespace ulka
