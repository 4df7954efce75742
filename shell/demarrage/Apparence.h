#pragma once
// The look of the whole program: the classic grey of instrument panels, disabled text that stays
// readable on it, and a hint pause of 400 ms.

class QApplication;

namespace ulka {

void AppliquerApparence(QApplication& application);

} // namespace ulka
