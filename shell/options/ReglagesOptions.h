#pragma once
// What the options dialog edits, apart from its widgets: the snapshot that "Annuler" puts back,
// the password rules, and the two ready-made colour sets.

#include "shell/reglages/Preferences.h"

#include "engine/EtatBanc.h"

#include <QString>

#include <optional>

namespace ulka {

// Every setting the dialog can change, as it stood when the dialog was shown.
struct InstantaneOptions {
    std::int32_t DimensionIndex = 0;
    bool TipFlag = true, CouplageNoSymboleFlag = true, LabelSupFlag = true, SpinSupFlag = true;
    bool BullesFlag = true, BullesPlusFlag = true, SplashFlag = true;
    bool SesameFlag = false, SesameAstuceFlag = false;
    QString SesameString;
    Couleur TAColor = 0, TBColor = 0, FColor = 0, GColor = 0, BColor = 0;
    std::uint8_t IOSon = 9, SesameSon = 9, ConfirmeSon = 9, AlarmeSon = 9;

    static InstantaneOptions Prendre(const EtatBanc& e, const Preferences& p);
    void Rendre(EtatBanc& e, Preferences& p) const;
};

// The password check of "Ok" and "Appliquer". With the protection on, both texts are upper-cased
// (a..z only) and must be equal and not empty; both left empty keep the password already stored,
// when there is one (it is never shown, only its hash is kept). With the protection off the
// password is erased. Returns the text to store (a hash, or empty), or nothing when refused.
std::optional<QString> ValiderSesame(bool protege, const QString& saisie1, const QString& saisie2,
                                     const QString& stocke);

// "Couleurs par défaut": green traces on black, grey grid, white borders.
void CouleursParDefaut(EtatBanc& e);
// "Adapter à l'impression": black drawing on white.
void CouleursImpression(EtatBanc& e);

} // namespace ulka
