/*
 * Maps sound numbers to list texts and to resource paths. Numbers 0..8 are recorded files, 9..13
 * are beeps named in a fixed table, and anything else is silence.
 */
#include "shell/sons/CatalogueSons.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must be called outside any namespace, hence this global helper.
static void InitialiserRessourcesSonsGlobal() {
    Q_INIT_RESOURCE(sons);
}

namespace ulka {

const QStringList& NomsSons() {
    static const QStringList noms = {
        QStringLiteral("Vite"),
        QStringLiteral("Ding"),
        QStringLiteral("Ressort"),
        QStringLiteral("Electro"),
        QStringLiteral("Goutte"),
        QStringLiteral("Sonne"),
        QStringLiteral("Phone"),
        QStringLiteral("Dong1"),
        QStringLiteral("Dong2"),
        QStringLiteral("Windows - Son défaut"),
        QStringLiteral("Windows - Astérisque"),
        QStringLiteral("Windows - Exclamation"),
        QStringLiteral("Windows - Arrêt critique"),
        QStringLiteral("Windows - Question"),
        QStringLiteral("[Aucun] - Pas de son"),
    };
    return noms;
}

QString RessourceSon(int numero) {
    // Files are numbered from 1, so sound 0 is ":/sons/son1.wav".
    if (numero >= 0 && numero < NombreSonsEnregistres)
        return QStringLiteral(":/sons/son%1.wav").arg(numero + 1);
    // Beeps in the order of the system's message beeps: default, asterisk, exclamation,
    // critical stop, question.
    static const char* const bips[] = {"bip_defaut", "bip_asterisque", "bip_exclamation", "bip_arret",
                                       "bip_question"};
    // Beeps are indexed from PremierBip: 11 gives "bip_exclamation".
    if (numero >= PremierBip && numero < SonAucun)
        return QStringLiteral(":/sons/%1.wav").arg(QLatin1String(bips[numero - PremierBip]));
    return {};
}

void InitialiserRessourcesSons() {
    // The function-local static runs the registration once, however often this is called.
    static const bool fait = (InitialiserRessourcesSonsGlobal(), true);
    Q_UNUSED(fait);
}

} // namespace ulka
