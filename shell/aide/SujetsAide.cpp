/*
 * Holds the help's topic table and maps between topic names, their compiled-in qrc pages and back.
 * Loose names fall back to the contents page, while a page URL must match exactly to give a topic.
 */
#include "shell/aide/SujetsAide.h"

#include <QtGlobal>

// Q_INIT_RESOURCE has to be called outside any namespace, so the call sits in a global function.
static void InitialiserRessourcesAideGlobal() {
    Q_INIT_RESOURCE(aide);
}

namespace ulka {

const QList<SujetAide>& SujetsAide() {
    // Built once, at the first call, and shared by every lookup that follows. "Sommaire" comes
    // first.
    static const QList<SujetAide> sujets = {
        {QStringLiteral("Sommaire"), QStringLiteral("Sommaire de l'aide d'Ulka")},
        {QStringLiteral("Oscillo"), QStringLiteral("L'oscilloscope")},
        {QStringLiteral("POTAR"), QStringLiteral("Les boutons rotatifs et la barre de réglage")},
        {QStringLiteral("GBF"), QStringLiteral("Le générateur basse fréquence (GBF)")},
        {QStringLiteral("Alim"), QStringLiteral("L'alimentation continue variable")},
        {QStringLiteral("DYNAMO"), QStringLiteral("La génératrice de bicyclette")},
        {QStringLiteral("Piles"), QStringLiteral("Les piles")},
        {QStringLiteral("DiodeMono"), QStringLiteral("Le redressement simple alternance")},
        {QStringLiteral("DiodeDouble"), QStringLiteral("Le redressement double alternance")},
        {QStringLiteral("VOLTMETRE"), QStringLiteral("Le voltmètre")},
        {QStringLiteral("CHRONOMETRE"), QStringLiteral("Le chronomètre")},
        {QStringLiteral("Options"), QStringLiteral("Les options du logiciel")},
        {QStringLiteral("Modes"), QStringLiteral("Mode libre et mode piloté")},
        {QStringLiteral("SEABUILDER"), QStringLiteral("L'éditeur de séances d'exercices")},
        {QStringLiteral("EXOBUILDER"), QStringLiteral("L'éditeur d'exercices")},
        {QStringLiteral("UNIFORME"), QStringLiteral("Uniformiser les fenêtres d'énoncé")},
        {QStringLiteral("SEARCH"), QStringLiteral("Rechercher un exercice")},
        {QStringLiteral("Printer"), QStringLiteral("Imprimer un fond d'écran")},
    };
    return sujets;
}

// Surrounding blanks and letter case are ignored, so " gbf " gives "GBF". Any name not in the
// table gives the contents topic.
QString SujetConnu(const QString& sujet) {
    const QString nettoye = sujet.trimmed();
    for (const SujetAide& s : SujetsAide())
        if (s.nom.compare(nettoye, Qt::CaseInsensitive) == 0) return s.nom;
    return SujetSommaire;
}

QUrl PageDuSujet(const QString& sujet) {
    return QUrl(QStringLiteral("qrc:/aide/%1.html").arg(SujetConnu(sujet)));
}

// The match here is exact, with letter case counted. "qrc:/aide/GBF.html" has the path
// "/aide/GBF.html"; dropping the first 6 characters and then the 5 of ".html" leaves "GBF".
QString SujetDeLaPage(const QUrl& page) {
    if (page.scheme() != QLatin1String("qrc") || !page.path().startsWith(QLatin1String("/aide/"))) return {};
    QString nom = page.path().mid(6);
    if (!nom.endsWith(QLatin1String(".html"))) return {};
    nom.chop(5);
    for (const SujetAide& s : SujetsAide())
        if (s.nom == nom) return s.nom;
    return {};
}

void InitialiserRessourcesAide() {
    // A static local is initialised only once, even with concurrent calls, so the resources are
    // registered a single time.
    static const bool fait = (InitialiserRessourcesAideGlobal(), true);
    Q_UNUSED(fait);
}

} // namespace ulka
