// "Cornici" and "Rombi": rings around the centre cell, square frames by the
// larger of the two offsets from the centre, diamonds by their sum; the
// diamonds beyond distance 10 are cut by the edges into corner segments.
#include <algorithm>
#include <cstdlib>

#include "breaks/break_groups.h"

namespace lumidaro {

int CorniciGroup(int row, int col) { return std::max(std::abs(row - 10), std::abs(col - 10)) + 1; }

int RombiGroup(int row, int col) { return std::abs(row - 10) + std::abs(col - 10) + 1; }

}  // namespace lumidaro
