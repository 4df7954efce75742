#include "FenetreBanc.h"

#include <QWidget>

namespace ulka {

void PreparerFenetreBanc(QWidget& fenetre) {
    fenetre.setAttribute(Qt::WA_AlwaysShowToolTips);
}

} // namespace ulka
