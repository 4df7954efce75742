#pragma once

#include <QList>
#include <QString>
#include <QUrl>

namespace ulka {

struct SujetAide {
    QString nom;   // the topic name the windows ask for
    QString titre; // the page's title, also shown in the help window's caption
};

inline const QString SujetSommaire = QStringLiteral("Sommaire");

// Every topic of the help, contents first.
const QList<SujetAide>& SujetsAide();

// The canonical name of `sujet` (letter case ignored); "Sommaire" for an unknown topic.
QString SujetConnu(const QString& sujet);

// The page of a topic ("qrc:/aide/GBF.html"); an unknown topic gives the contents page.
QUrl PageDuSujet(const QString& sujet);

// The topic shown by a page of the help, or an empty string for a page outside it.
QString SujetDeLaPage(const QUrl& page);

// Makes the compiled-in help pages available (needed once when linked statically).
void InitialiserRessourcesAide();

} // namespace ulka
