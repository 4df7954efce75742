/*
 * Builds one icon from eight resource bitmaps, each added at its own square size.
 */
#include "IconeUlka.h"

namespace ulka {

QIcon IconeUlka() {
    QIcon icone;
    for (int taille : {16, 22, 24, 32, 48, 64, 128, 256})
        icone.addFile(QStringLiteral(":/images/ulka_%1.png").arg(taille), QSize(taille, taille));
    return icone;
}

} // namespace ulka
