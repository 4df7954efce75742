#pragma once
// The teacher's answer sheet of the starter course: every exercise's expected answers on one page.

#include "course/depart/SourceCours.h"

#include <QString>

#include <vector>

namespace ulka {

QString PageCorrige(const std::vector<SeanceCours>& seances);

} // namespace ulka
