#pragma once
// The path routines of the utilities (CheminComplet, CheminRelatif) live with the session and
// exercise files, which need them without any window; this header only makes them reachable
// from here.

#include "course/files/Chemins.h"
