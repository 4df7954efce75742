#pragma once
// The panels' font: Arial (a metric-compatible face where Arial is missing) at a pixel height.

#include <QFont>

namespace ulka {

inline QFont PolicePanneau(int pixels, bool gras = false) {
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(pixels);
    f.setBold(gras);
    return f;
}

} // namespace ulka
