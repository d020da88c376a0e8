// "Zig-Zag Orizz." and "Zig-Zag Vert.": the board is cut into 21 blocks, 3
// across by 7 along; two serpentine paths of ten blocks leave the centre
// block, each the other's image under the half turn, and one step changes
// the blocks at the same place on both. The two effects are one rule with
// rows and columns exchanged.
#include "breaks/break_groups.h"

namespace lumidaro {

namespace {

// Block `across` (0..2) of strip `along` (0..6); strip 3 holds the centre
// block. A block on the low side takes the number of its half-turn image.
// Going outward the path turns into the next strip at every strip's end, so
// it runs one way along odd strips and back along even ones.
int ZigZagGroup(int across, int along) {
    int d = along - 3;
    int t = across;
    if (d < 0) {
        d = -d;
        t = 2 - across;
    }
    if (d == 0) return t == 1 ? 1 : 2;
    return d % 2 == 1 ? 3 * d + t : 3 * d + 2 - t;
}

}  // namespace

// Blocks of 7 rows x 3 columns, the paths running through the columns.
int ZigZagVertGroup(int row, int col) { return ZigZagGroup(row / 7, col / 3); }

// Blocks of 3 rows x 7 columns, the paths running through the rows.
int ZigZagOrizzGroup(int row, int col) { return ZigZagGroup(col / 7, row / 3); }

}  // namespace lumidaro
