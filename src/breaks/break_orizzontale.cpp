// "Orizzontale": the board changes in bands of rows symmetric about the
// centre row; band 1 is row 10, band k the rows 11 - k and 9 + k.
#include <cstdlib>

#include "breaks/break_groups.h"

namespace lumidaro {

int OrizzontaleGroup(int row, int) { return std::abs(row - 10) + 1; }

}  // namespace lumidaro
