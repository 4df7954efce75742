#pragma once
// Pictures of the panels (resources under :/images) made transparent by corner-colour replacement.

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QString>

namespace ulka {

// Every pixel of the colour of the top-left pixel becomes `fond` (alpha included, so Qt::transparent
// gives real transparency). A null image comes back null. The result is ARGB32.
QImage RemplacerCouleurCoin(QImage image, QColor fond);

// Loads ":/images/<nom>.png" and replaces its corner colour by `fond`, normally the button face.
// An unknown name gives a null pixmap and a warning on the debug output.
QPixmap ImageTransparente(const QString& nom, QColor fond);

} // namespace ulka
