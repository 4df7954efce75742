/*
 * The QSignalBlocker puts back the box's earlier blocking state when it goes out of scope, right
 * after setChecked.
 */
#include "CocheSansClic.h"

#include <QCheckBox>
#include <QSignalBlocker>

namespace ulka {

void CocheSansClic(QCheckBox* boite, bool coche) {
    if (!boite) return;
    const QSignalBlocker bloque(boite);
    boite->setChecked(coche);
}

} // namespace ulka
