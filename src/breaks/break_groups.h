// The step functions of the geometric Break effects: the group 1..N that
// board cell (row, col), both 0..20 from the top left, belongs to; group 1
// is the effect's central figure. An In Break paints the groups from N down
// to 1, an Out Break from 1 up to N. Each effect defines its own function in
// its own file and names it in its row of the effect table.
#pragma once

namespace lumidaro {

// "Orizzontale": row bands by distance from the centre row, 1..11.
int OrizzontaleGroup(int row, int col);

}  // namespace lumidaro
