#pragma once
// A file chooser for tests: answers with the paths it was given, in order (an empty path is a
// cancelled dialog), and records what it was asked.

#include "ChoixFichier.h"

#include <QStringList>

namespace ulka {

class ChoixFichierScripte final : public ChoixFichier {
  public:
    QStringList reponses;
    QStringList titres, nomsProposes, filtres;

    QString Enregistrer(QWidget*, const QString& titre, const QString& nomPropose,
                        const QString& filtre) override {
        titres << titre;
        nomsProposes << nomPropose;
        filtres << filtre;
        return reponses.isEmpty() ? QString() : reponses.takeFirst();
    }
};

} // namespace ulka
