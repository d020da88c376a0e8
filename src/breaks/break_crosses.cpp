// "Croci" and "Sant'Andrea": the board changes by distance to the nearer arm
// of a cross, the central cross (a widening plus sign) or the diagonal one
// (a widening X).
#include <algorithm>
#include <cstdlib>

#include "breaks/break_groups.h"

namespace lumidaro {

int CrociGroup(int row, int col) { return std::min(std::abs(row - 10), std::abs(col - 10)) + 1; }

int SantAndreaGroup(int row, int col) {
    return std::min(std::abs(row - col), std::abs(row + col - 20)) + 1;
}

}  // namespace lumidaro
