/*
 * Gives each kind of message its caption. A value outside the four enumerators gets an empty
 * caption.
 */
#include "ServiceMessages.h"

namespace ulka {

QString TitreMessage(GenreMessage genre) {
    switch (genre) {
    case GenreMessage::Avertissement:
        return QStringLiteral("Avertissement");
    case GenreMessage::Erreur:
        return QStringLiteral("Erreur");
    case GenreMessage::Information:
        return QStringLiteral("Information");
    case GenreMessage::Confirmation:
        return QStringLiteral("Confirmation");
    }
    return QString();
}

} // namespace ulka
