#include "MotDePasse.h"

#include "shell/reglages/Preferences.h"
#include "shell/utilitaires/Constantes.h"

namespace ulka {

QString MajusculesSaisie(const QString& saisie) {
    QString texte = saisie;
    for (QChar& c : texte)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) c = QChar(c.unicode() - 'a' + 'A');
    return texte;
}

bool MotDePasseAccepte(const QString& saisie, const Preferences& prefs) {
    const QString texte = MajusculesSaisie(saisie);
    return texte == prefs.SesameString || texte == MotDePasseDefaut();
}

} // namespace ulka
