// "Verticale", "Diagonale A" and "Diagonale B": the board changes in straight
// bands symmetric about a central line; band 1 is that line, band d + 1 the
// two lines at distance d from it.
#include <cstdlib>

#include "breaks/break_groups.h"

namespace lumidaro {

int VerticaleGroup(int, int col) { return std::abs(col - 10) + 1; }

int DiagonaleAGroup(int row, int col) { return std::abs(row + col - 20) + 1; }

int DiagonaleBGroup(int row, int col) { return std::abs(row - col) + 1; }

}  // namespace lumidaro
