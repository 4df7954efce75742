#pragma once

#include <QString>

namespace ulka {

// The in-program help, opened at a topic by name by every "&Aide" button.
class ServiceAide {
  public:
    virtual ~ServiceAide() = default;
    // Shows the help at `sujet` ("Oscillo", "GBF", ...); an unknown topic shows the contents.
    virtual void OuvrirAide(const QString& sujet) = 0;
    // Closes the help if it is open (oscilloscope switched on or off, end of the program).
    virtual void FermerAide() = 0;
    virtual bool EstOuverte() const = 0;
};

} // namespace ulka
