#pragma once

#include "shell/aide/ServiceAide.h"
#include "shell/aide/SujetsAide.h"

#include <QStringList>

namespace ulka {

// Test double: remembers the topics asked (as the real help would resolve them) and whether
// the help would be open.
class EnregistreurAide : public ServiceAide {
  public:
    void OuvrirAide(const QString& sujet) override {
        demandes.append(sujet);
        sujetsOuverts.append(SujetConnu(sujet));
        ouverte = true;
    }
    void FermerAide() override {
        ++fermetures;
        ouverte = false;
    }
    bool EstOuverte() const override { return ouverte; }

    QStringList demandes;      // the names as asked
    QStringList sujetsOuverts; // the topics shown ("Sommaire" for an unknown name)
    bool ouverte = false;
    int fermetures = 0;
};

} // namespace ulka
