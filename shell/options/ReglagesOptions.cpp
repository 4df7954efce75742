/*
 * Holds the options logic that needs no widget. Prendre and Rendre copy the same fields in
 * opposite directions, so a field added to one must also be added to the other, or Annuler will
 * not restore it. ValiderSesame decides which password text to store, and two functions overwrite
 * the five element colours.
 */
#include "ReglagesOptions.h"

#include "shell/reglages/BornesReglages.h"
#include "shell/reglages/Sesame.h"

namespace ulka {

InstantaneOptions InstantaneOptions::Prendre(const EtatBanc& e, const Preferences& p) {
    InstantaneOptions s;
    s.DimensionIndex = e.DimensionIndex;
    s.TipFlag = p.TipFlag;
    s.CouplageNoSymboleFlag = e.CouplageNoSymboleFlag;
    s.LabelSupFlag = e.LabelSupFlag;
    s.SpinSupFlag = e.SpinSupFlag;
    s.BullesFlag = p.BullesFlag;
    s.BullesPlusFlag = p.BullesPlusFlag;
    s.SplashFlag = p.SplashFlag;
    s.SesameFlag = p.SesameFlag;
    s.SesameString = p.SesameString;
    s.SesameAstuceFlag = p.SesameAstuceFlag;
    s.TAColor = e.TAColor;
    s.TBColor = e.TBColor;
    s.FColor = e.FColor;
    s.GColor = e.GColor;
    s.BColor = e.BColor;
    s.IOSon = p.IOSon;
    s.SesameSon = p.SesameSon;
    s.ConfirmeSon = p.ConfirmeSon;
    s.AlarmeSon = p.AlarmeSon;
    return s;
}

void InstantaneOptions::Rendre(EtatBanc& e, Preferences& p) const {
    e.DimensionIndex = DimensionIndex;
    p.TipFlag = TipFlag;
    e.CouplageNoSymboleFlag = CouplageNoSymboleFlag;
    e.LabelSupFlag = LabelSupFlag;
    e.SpinSupFlag = SpinSupFlag;
    p.BullesFlag = BullesFlag;
    p.BullesPlusFlag = BullesPlusFlag;
    p.SplashFlag = SplashFlag;
    p.SesameFlag = SesameFlag;
    p.SesameString = SesameString;
    p.SesameAstuceFlag = SesameAstuceFlag;
    e.TAColor = TAColor;
    e.TBColor = TBColor;
    e.FColor = FColor;
    e.GColor = GColor;
    e.BColor = BColor;
    p.IOSon = IOSon;
    p.SesameSon = SesameSon;
    p.ConfirmeSon = ConfirmeSon;
    p.AlarmeSon = AlarmeSon;
}

std::optional<QString> ValiderSesame(bool protege, const QString& saisie1, const QString& saisie2,
                                     const QString& stocke) {
    // Protection off: the empty string is returned, which erases any stored password.
    if (!protege) return QString();
    const QString t1 = SesameNormalise(saisie1), t2 = SesameNormalise(saisie2);
    // Both boxes empty while a password is stored: the stored text comes back untouched.
    if (t1.isEmpty() && t2.isEmpty() && !stocke.isEmpty()) return stocke;
    // Refused when the first text is empty or the two texts differ. For example, "abc" with an
    // empty second box fails, and so do two empty boxes with nothing stored.
    if (t1.isEmpty() || t1 != t2) return std::nullopt;
    return HacherSesame(t1, stocke);
}

void CouleursParDefaut(EtatBanc& e) {
    e.TAColor = 0x00FF00;
    e.TBColor = 0x00FF00;
    e.FColor = 0x000000;
    e.GColor = 0x808080;
    e.BColor = 0xFFFFFF;
}

void CouleursImpression(EtatBanc& e) {
    e.TAColor = 0x000000;
    e.TBColor = 0x000000;
    e.FColor = 0xFFFFFF;
    e.GColor = 0x000000;
    e.BColor = 0x000000;
}

} // namespace ulka
