#pragma once
// Setting a check box from code without running what a user's click would run.

class QCheckBox;

namespace ulka {

// Sets the box's state without emitting any of its signals (clicked, toggled, stateChanged), so
// the handlers connected to them do not run; the box repaints as usual. A box whose signals were
// already blocked stays blocked.
void CocheSansClic(QCheckBox* boite, bool coche);

} // namespace ulka
