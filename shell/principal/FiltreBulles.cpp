/*
 * Swallows the tool-tip event of any widget whose top-level window the predicate rejects, so no
 * hint shows there; every other event passes on.
 */
#include "FiltreBulles.h"

#include <QEvent>
#include <QWidget>

namespace ulka {

bool FiltreBulles::eventFilter(QObject* objet, QEvent* ev) {
    if (ev->type() == QEvent::ToolTip && objet->isWidgetType()) {
        const auto* w = static_cast<QWidget*>(objet);
        if (!montrer_(w->window())) return true;
    }
    return QObject::eventFilter(objet, ev);
}

} // namespace ulka
