#pragma once
// Pieces every accessory window is built from: its window kind, glyph buttons, panel labels, and the
// close request that only the program may grant.

#include "ServicesInstrument.h"

#include <QFont>
#include <QRect>
#include <QString>

class QCloseEvent;
class QLabel;
class QToolButton;
class QWidget;

namespace ulka {

// A tool window with a caption and no close box.
Qt::WindowFlags DrapeauxInstrument();

// Settings every bench window shares (hints shown while another window is active).
void PreparerFenetreInstrument(QWidget* fenetre, const QString& legende, QSize client);

// A flat button with a panel picture (":/images/<image>.png") that never takes the focus.
QToolButton* BoutonGlyphe(QWidget* parent, QRect r, const char* image, const QString& bulle);

// A label placed at its top-left corner and sized to its text.
QLabel* Etiquette(QWidget* parent, QPoint coin, const QString& texte, const QFont& police);

// Accepts the close request only when the main window closes the window itself, or at the end.
void DemandeFermeture(QCloseEvent* ev, const ServicesInstrument& services);

} // namespace ulka
