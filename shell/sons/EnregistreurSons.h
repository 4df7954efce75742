#pragma once

#include "shell/sons/CatalogueSons.h"
#include "shell/sons/ServiceSon.h"

#include <QList>
#include <QStringList>

namespace ulka {

// Test double: remembers every number asked and the resource each would have played.
class EnregistreurSons : public ServiceSon {
  public:
    void JoueSon(int numero) override {
        numeros.append(numero);
        const QString ressource = RessourceSon(numero);
        if (!ressource.isEmpty()) joues.append(ressource);
    }

    void Vider() {
        numeros.clear();
        joues.clear();
    }

    QList<int> numeros; // every call, silent ones included
    QStringList joues;  // resources that would have been heard, in order
};

} // namespace ulka
