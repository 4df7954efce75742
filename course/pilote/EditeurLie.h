#pragma once
// What applying an exercise asks of the exercise editor, without the piloted mode knowing its window.

#include <QString>

namespace ulka {

class EditeurLie {
  public:
    virtual ~EditeurLie() = default;
    virtual bool EditeurVisible() const = 0;
    // The 21 boxes take the flags, without their click handlers.
    virtual void MontrerDrapeaux() = 0;
    // Every box checked, without the click handlers.
    virtual void CocherToutesSansClic() = 0;
    // A statement read while the editor is the statement's target.
    virtual void RecevoirEnonce(const QString& enonce) = 0;
    // After an exercise is applied to the shown editor: caption and last-used path follow FichierExo.
    virtual void ApresApplication() = 0;
};

} // namespace ulka
