#pragma once
// Where to click a two-arrow spin button: its upper half steps up, its lower half down.

#include <QPoint>
#include <QWidget>

namespace ulka::test {

inline QPoint Haut(const QWidget* s) { return QPoint(s->width() / 2, s->height() / 4); }
inline QPoint Bas(const QWidget* s) { return QPoint(s->width() / 2, s->height() * 3 / 4); }

} // namespace ulka::test
