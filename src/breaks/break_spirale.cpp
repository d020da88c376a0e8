// "Spirale": the board is cut into 7 x 7 blocks of 3 x 3 cells; from the
// centre block a square spiral winds clockwise outward, one straight strip
// of blocks per step. Ring m (m = 1..3 blocks from the centre) has four
// strips of 2m blocks, top, right, bottom, left, each ending on the corner
// block it holds; the top strip of a ring starts above the top-left corner
// of the ring inside it.
#include <algorithm>
#include <cstdlib>

#include "breaks/break_groups.h"

namespace lumidaro {

int SpiraleGroup(int row, int col) {
    const int R = row / 3 - 3, C = col / 3 - 3;  // block offsets from the centre block
    const int m = std::max(std::abs(R), std::abs(C));
    if (m == 0) return 1;
    int side;
    if (R == -m && C > -m) side = 0;      // top, to the top-right corner
    else if (C == m && R > -m) side = 1;  // right, to the bottom-right corner
    else if (R == m && C < m) side = 2;   // bottom, to the bottom-left corner
    else side = 3;                        // left, to the top-left corner
    return 4 * m - 2 + side;
}

}  // namespace lumidaro
