/*
 * Maps between the 1..441 cell indices and board rows and columns, and pairs mirror groups across
 * the main diagonal. For a quadrant index, i - 1 modulo 4 selects which of the four mirror images
 * the cell is, and the group base fixes its quadrant row and column. CellIndex undoes
 * CellPosition: index 7 gives (19, 18), and CellIndex(19, 18) gives 7 again.
 */
#include "board/cells.h"

#include <algorithm>

namespace lumidaro {

RowCol CellPosition(int i) {
    // Tested first because (441 - 1) % 4 is 0, so 441 would otherwise fall through to the corner
    // table as (0, 0).
    if (i == 441) return {10, 10};
    const int k = (i - 1) % 4;
    const int b = i - k;
    if (i <= 324) {
        const int q = (b - 1) / 4;
        const int r = q / 9 + 1, c = q % 9 + 1;
        const RowCol places[4] = {{r, c}, {r, 20 - c}, {20 - r, 20 - c}, {20 - r, c}};
        return places[k];
    }
    if (i <= 364) {
        const int d = (b - 325) / 4;
        const RowCol places[4] = {{d, 10}, {10, 20 - d}, {20 - d, 10}, {10, d}};
        return places[k];
    }
    if (i <= 400) {
        const int c = (b - 365) / 4 + 1;
        const RowCol places[4] = {{0, c}, {0, 20 - c}, {20, 20 - c}, {20, c}};
        return places[k];
    }
    if (i <= 436) {
        const int r = (b - 401) / 4 + 1;
        const RowCol places[4] = {{r, 0}, {r, 20}, {20 - r, 20}, {20 - r, 0}};
        return places[k];
    }
    const RowCol corners[4] = {{0, 0}, {0, 20}, {20, 20}, {20, 0}};
    return corners[k];
}

int CellIndex(int row, int col) {
    if (row == 10 && col == 10) return 441;
    if (row == 0 && col == 0) return 437;
    if (row == 0 && col == 20) return 438;
    if (row == 20 && col == 20) return 439;
    if (row == 20 && col == 0) return 440;
    // Tested after the corners and before the quadrant formula, because the cross arms include the
    // border cells (0, 10), (10, 20), (20, 10) and (10, 0).
    if (col == 10) return row < 10 ? 325 + 4 * row : 325 + 4 * (20 - row) + 2;
    if (row == 10) return col > 10 ? 325 + 4 * (20 - col) + 1 : 325 + 4 * col + 3;
    const int r = std::min(row, 20 - row), c = std::min(col, 20 - col);
    const int k = row < 10 ? (col < 10 ? 0 : 1) : (col > 10 ? 2 : 3);
    if (row == 0 || row == 20) return 365 + 4 * (c - 1) + k;
    if (col == 0 || col == 20) return 401 + 4 * (r - 1) + k;
    return 36 * (r - 1) + 4 * (c - 1) + 1 + k;
}

int DiagonalPartnerBase(int b) {
    if (b >= 1 && b <= 324) {
        const int q = (b - 1) / 4;
        const int r = q / 9 + 1, c = q % 9 + 1;
        // The bases of (r, c) and (c, r) differ by 36(c - r) - 4(c - r) = 32(c - r). So base 5,
        // quadrant (1, 2), pairs with 37.
        return r == c ? 0 : b + 32 * (c - r);
    }
    if (b >= 365 && b <= 400) return b + 36;
    if (b >= 401 && b <= 436) return b - 36;
    return 0;
}

}  // namespace lumidaro
