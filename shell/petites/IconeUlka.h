#pragma once

#include <QIcon>

namespace ulka {

// The program's icon, every size drawn by the artwork program (16 to 256 pixels).
QIcon IconeUlka();

} // namespace ulka
