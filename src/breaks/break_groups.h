// The geometry of the geometric Break effects: for every effect, the step
// group 1..N of the cell in row `row`, column `col` (both 0..20 from the top
// left). Group 1 is the central figure; a Break paints one group per step,
// In from group N down to 1, Out from 1 up to N.
#pragma once

namespace lumidaro {

// Columns by their distance from the central column: 1..11.
int GroupVerticale(int row, int col);
// Square frames around the centre cell: 1..11.
int GroupCornici(int row, int col);
// Diamond rings around the centre cell, cut by the board's edges: 1..21.
int GroupRombi(int row, int col);
// Distance to the nearer line of the central cross: 1..11.
int GroupCroci(int row, int col);
// Distance to the nearer of the two diagonals: 1..11.
int GroupSantAndrea(int row, int col);
// Two serpentine paths of 3 x 7 blocks from the centre block: 1..11.
int GroupZigZagOrizz(int row, int col);
// Two serpentine paths of 7 x 3 blocks from the centre block: 1..11.
int GroupZigZagVert(int row, int col);
// A clockwise square spiral of 3 x 3 blocks from the centre block: 1..13.
int GroupSpirale(int row, int col);
// Bands parallel to the anti-diagonal: 1..21.
int GroupDiagonaleA(int row, int col);
// Bands parallel to the main diagonal: 1..21.
int GroupDiagonaleB(int row, int col);

}  // namespace lumidaro
