#pragma once
// The program's names and its built-in password, decoded from the scrambled constants at run time.
//
// Plain values:
//   NomLogiciel      "UlkaOscillo"        (11 characters) display name, ends the settings key path
//   SuffixeTitre     " : banc de mesure"  (17 characters) follows the name in the main caption
//   MotDePasseDefaut "VOLT"               (4 characters)  always opens the free mode
// TitrePrincipal is " " + NomLogiciel + SuffixeTitre.

#include <QByteArrayView>
#include <QString>

namespace ulka {

// Scrambled forms (key-index byte first), as carried by the program: 12, 18 and 5 bytes.
QByteArrayView NomLogicielBrouille();
QByteArrayView SuffixeTitreBrouille();
QByteArrayView MotDePasseDefautBrouille();

QString NomLogiciel();
QString SuffixeTitre();
QString TitrePrincipal();
QString MotDePasseDefaut();

} // namespace ulka
