// The step functions of the geometric Break effects: the group 1..N that
// board cell (row, col), both 0..20 from the top left, belongs to; group 1
// is the effect's central figure. An In Break paints the groups from N down
// to 1, an Out Break from 1 up to N. Each effect defines its own function in
// its own file and names it in its row of the effect table.
#pragma once

namespace lumidaro {

// "Orizzontale": row bands by distance from the centre row, 1..11.
int OrizzontaleGroup(int row, int col);

// "Verticale": column bands by distance from the centre column, 1..11.
int VerticaleGroup(int row, int col);
// "Diagonale A": bands parallel to the anti-diagonal, 1..21.
int DiagonaleAGroup(int row, int col);
// "Diagonale B": bands parallel to the main diagonal, 1..21.
int DiagonaleBGroup(int row, int col);

// "Cornici": square frames around the centre cell, 1..11.
int CorniciGroup(int row, int col);
// "Rombi": diamond rings around the centre cell, cut by the edges, 1..21.
int RombiGroup(int row, int col);

// "Croci": distance to the nearer line of the central cross, 1..11.
int CrociGroup(int row, int col);
// "Sant'Andrea": distance to the nearer of the two diagonals, 1..11.
int SantAndreaGroup(int row, int col);

// "Zig-Zag Orizz.": two serpentine paths of 3 x 7 blocks, 1..11.
int ZigZagOrizzGroup(int row, int col);
// "Zig-Zag Vert.": two serpentine paths of 7 x 3 blocks, 1..11.
int ZigZagVertGroup(int row, int col);

// "Spirale": a clockwise square spiral of 3 x 3 blocks, 1..13.
int SpiraleGroup(int row, int col);

}  // namespace lumidaro
