#include "MotDePasse.h"

#include "shell/reglages/Preferences.h"
#include "shell/reglages/Sesame.h"
#include "shell/utilitaires/Constantes.h"

namespace ulka {

QString MajusculesSaisie(const QString& saisie) {
    QString texte = saisie;
    for (QChar& c : texte)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) c = QChar(c.unicode() - 'a' + 'A');
    return texte;
}

bool MotDePasseAccepte(const QString& saisie, const Preferences& prefs) {
    // The stored password is a salted hash; the built-in one always opens the free mode too.
    return (!prefs.SesameString.isEmpty() && SesameVerifie(prefs.SesameString, saisie)) ||
           MajusculesSaisie(saisie) == MotDePasseDefaut();
}

} // namespace ulka
