#pragma once
// A whole program in the test process with a temporary course folder: settings in a temporary file
// (written beforehand when a test needs a preference), scripted message boxes and file dialogs,
// recorded help and sounds. Exercises and sessions are written with the program's own codecs.

#include "course/files/FichierExercice.h"
#include "course/files/Seance.h"
#include "shell/aide/EnregistreurAide.h"
#include "shell/demarrage/Application.h"
#include "shell/messages/MessagesScriptes.h"
#include "shell/reglages/MagasinReglages.h"
#include "shell/reglages/Reglages.h"
#include "shell/sons/EnregistreurSons.h"

#include "engine/Horloge.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <deque>
#include <functional>
#include <memory>

namespace ulka::test {

struct ProgrammeCours {
    QTemporaryDir dossier;
    QString cours;
    MessagesScriptes messages;
    EnregistreurAide aide;
    EnregistreurSons sons;
    HorlogeManuelle horloge{36000.0};
    std::deque<QString> choixOuvrir, choixEnregistrer; // answers of the file dialogs (empty: cancelled)
    int dialoguesOuvrir = 0, dialoguesEnregistrer = 0;
    std::unique_ptr<Application> app;

    // prefs runs on the preferences stored before the start (sounds get distinct numbers here).
    explicit ProgrammeCours(const std::function<void(Preferences&)>& prefs = {}) {
        cours = dossier.filePath(QStringLiteral("cours"));
        QDir().mkpath(cours);
        const QString reglages = dossier.filePath(QStringLiteral("reglages.conf"));
        {
            Banc banc;
            Preferences p;
            p.IOSon = 1;
            p.SesameSon = 2;
            p.ConfirmeSon = 3;
            p.TipFlag = false;
            if (prefs) prefs(p);
            SauveReglages(*OuvrirReglagesFichier(reglages), banc, p);
        }
        OptionsDemarrage o;
        o.ouvrirReglages = [reglages] { return OuvrirReglagesFichier(reglages); };
        o.dossierVerrou = dossier.filePath(QStringLiteral("run"));
        o.messages = &messages;
        o.aide = &aide;
        o.sons = &sons;
        o.horloge = &horloge;
        o.repLogiciel = cours;
        o.dialoguesExercice.ouvrir = [this](const DemandeFichier&) {
            ++dialoguesOuvrir;
            return Prendre(choixOuvrir);
        };
        o.dialoguesExercice.enregistrer = [this](const DemandeFichier&) {
            ++dialoguesEnregistrer;
            return Prendre(choixEnregistrer);
        };
        app = std::make_unique<Application>(o);
    }

    Contexte& c() { return app->Ctx(); }
    QString Chemin(const QString& nom) const { return QDir(cours).filePath(nom); }

    // An exercise file in the course folder, from a default bench changed by reglage.
    QString Exercice(const QString& nom, const std::function<void(Banc&)>& reglage,
                     const QString& enonce) const {
        Banc b;
        if (reglage) reglage(b);
        const QString chemin = Chemin(nom);
        QDir().mkpath(QFileInfo(chemin).absolutePath());
        EnregistrerExercice(chemin, b, enonce);
        return chemin;
    }

    // A session file in the course folder listing the given exercise paths.
    QString Session(const QString& nom, const QStringList& exercices) const {
        Seance s;
        s.FichierSeance = Chemin(nom);
        s.NbExos = static_cast<int>(exercices.size());
        for (int i = 0; i < s.NbExos; ++i)
            s.ExoChemins[static_cast<std::size_t>(i)] = exercices[i];
        EcrireSeance(s, cours);
        return s.FichierSeance;
    }

    const MessagesScriptes::Boite* DerniereBoite() const {
        return messages.boites.empty() ? nullptr : &messages.boites.back();
    }

  private:
    static QString Prendre(std::deque<QString>& file) {
        if (file.empty()) return {};
        QString s = file.front();
        file.pop_front();
        return s;
    }
};

// The stored part of a bench and a statement, as the exercise file holds them: two benches with the
// same image store the same values.
inline QByteArray Image(const Banc& b, const QString& enonce = {}) {
    return EncoderExercice(b, enonce);
}

} // namespace ulka::test
