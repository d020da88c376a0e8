#include "breaks/break_groups.h"

#include <algorithm>
#include <cstdlib>

namespace lumidaro {

namespace {

// Offset of a row or column from the centre line.
int FromCentre(int x) { return std::abs(x - 10); }

// The zig-zag rule on a board cut into 3 bands `across` (0..2) and 7 strips
// `along` (0..6). Strip 3 holds the centre block; a strip on the low side
// takes the number of its image under the half turn. Going outward the path
// turns at every strip, so it runs one way along odd strips and back along
// even ones.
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

int GroupVerticale(int, int col) { return FromCentre(col) + 1; }

int GroupCornici(int row, int col) { return std::max(FromCentre(row), FromCentre(col)) + 1; }

int GroupRombi(int row, int col) { return FromCentre(row) + FromCentre(col) + 1; }

int GroupCroci(int row, int col) { return std::min(FromCentre(row), FromCentre(col)) + 1; }

int GroupSantAndrea(int row, int col) {
    return std::min(std::abs(row - col), std::abs(row + col - 20)) + 1;
}

int GroupZigZagVert(int row, int col) { return ZigZagGroup(row / 7, col / 3); }

// The vertical zig-zag with rows and columns exchanged.
int GroupZigZagOrizz(int row, int col) { return ZigZagGroup(col / 7, row / 3); }

int GroupSpirale(int row, int col) {
    const int R = row / 3 - 3, C = col / 3 - 3;  // block offsets from the centre block
    const int m = std::max(std::abs(R), std::abs(C));
    if (m == 0) return 1;
    // Each strip of ring m holds one corner block, the one it ends on going
    // clockwise: top, right, bottom, left.
    int side;
    if (R == -m && C > -m) side = 0;
    else if (C == m && R > -m) side = 1;
    else if (R == m && C < m) side = 2;
    else side = 3;
    return 4 * m - 2 + side;
}

int GroupDiagonaleA(int row, int col) { return std::abs(row + col - 20) + 1; }

int GroupDiagonaleB(int row, int col) { return std::abs(row - col) + 1; }

}  // namespace lumidaro
