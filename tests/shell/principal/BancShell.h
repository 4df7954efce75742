#pragma once
// A whole program started in the test process: settings in a temporary file, the lock in a temporary
// folder, scripted message boxes, recorded help and sounds.

#include "shell/aide/EnregistreurAide.h"
#include "shell/demarrage/Application.h"
#include "shell/impression/ChoixFichierScripte.h"
#include "shell/messages/MessagesScriptes.h"
#include "shell/reglages/MagasinReglages.h"
#include "shell/sons/EnregistreurSons.h"

#include "engine/Horloge.h"

#include <QDialog>
#include <QTemporaryDir>

#include <memory>

namespace ulka::test {

struct Dossiers {
    QTemporaryDir dossier;
    QString Reglages() const { return dossier.filePath(QStringLiteral("reglages.conf")); }
    QString Verrou() const { return dossier.filePath(QStringLiteral("run")); }
};

struct Programme {
    MessagesScriptes messages;
    EnregistreurAide aide;
    EnregistreurSons sons;
    HorlogeManuelle horloge{36000.0};
    ChoixFichierScripte fichiers;
    // Modal windows are shown without waiting; their class names are noted, and `pendantModale` runs
    // while each is up.
    QStringList modales;
    std::function<void(QDialog&)> pendantModale;
    std::unique_ptr<Application> app;

    explicit Programme(const Dossiers& d, const std::function<void(OptionsDemarrage&)>& regler = {}) {
        OptionsDemarrage o;
        const QString chemin = d.Reglages();
        o.ouvrirReglages = [chemin] { return OuvrirReglagesFichier(chemin); };
        o.dossierVerrou = d.Verrou();
        o.messages = &messages;
        o.aide = &aide;
        o.sons = &sons;
        o.horloge = &horloge;
        o.fichiers = &fichiers;
        o.montrerModal = [this](QDialog& fenetre) {
            modales
                << QString::fromLatin1(fenetre.metaObject()->className()).remove(QStringLiteral("ulka::"));
            fenetre.show();
            if (pendantModale) pendantModale(fenetre);
        };
        if (regler) regler(o);
        app = std::make_unique<Application>(o);
    }
};

} // namespace ulka::test
