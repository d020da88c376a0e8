// Every shift pattern against its own tables: the permutation it makes on the
// board, the step contract, its period, its inverse, and what the temporaries
// hold afterwards. Then single marks followed through one or more steps.
#include <functional>
#include <map>
#include <set>

#include "shift_pattern_checks.h"
#include "window_fixture.h"

namespace lumidaro::test {
namespace {

using Source = std::array<int, 81>;

// Row or column number on the quadrant's torus.
int T(int x) { return ((x - 1) % 9 + 9) % 9 + 1; }
// old(r, c), on the torus.
int Old(int r, int c) { return QPos(T(r), T(c)); }
// QuadrantBase b as a position.
int FromBase(int b) { return (b - 1) / 4; }

// Every position takes its own value, so Cycles, Written and Paths start from it and any cell they
// do not list stays where it is.
Source Identity() {
    Source s{};
    for (int p = 0; p < 81; ++p) s[p] = p;
    return s;
}

// new(r, c) = old(rule(r, c)).
Source Rule(const std::function<int(int, int)>& rule) {
    // The array starts zeroed, but the loop below writes all 81 entries, so no zero survives as a
    // source.
    Source s{};
    // The rule gets the cell's row and column and returns the position whose old value lands
    // there; for ShiftCampoOrizzontaleIn at column 1 it asks Old(r, 0), and T(0) = ((-1 % 9) + 9)
    // % 9 + 1 = 9, so column 1 takes column 9's value.
    for (int p = 0; p < 81; ++p) s[p] = rule(QRow(p), QCol(p));
    return s;
}

// Cycles (a b c ... z): the value of a goes to b, .., that of z to a (cells rc).
Source Cycles(const std::vector<std::vector<int>>& cycles) {
    Source s = Identity();
    for (const auto& c : cycles)
        for (std::size_t j = 0; j < c.size(); ++j) s[Rc(c[(j + 1) % c.size()])] = Rc(c[j]);
    return s;
}

// Cells in the order written: each takes the value of the next one in its
// line, the last one that of the first. `pos` turns a listed cell into a position.
Source Written(const std::vector<std::vector<int>>& lines, int (*pos)(int)) {
    // Cells in no line keep their own value, and a one-cell line maps its cell to itself.
    Source s = Identity();
    for (const auto& l : lines)
        for (std::size_t j = 0; j < l.size(); ++j) s[pos(l[j])] = pos(l[(j + 1) % l.size()]);
    return s;
}

// Values move one place along each path (toward its end when forward), the
// value at the far end wrapping to the other end.
Source Paths(const std::vector<std::vector<int>>& paths, int (*pos)(int), bool forward) {
    Source s = Identity();
    for (const auto& path : paths) {
        // A path that lists a position twice has the later write win.
        const std::size_t n = path.size();
        for (std::size_t j = 0; j < n; ++j) {
            // Adding n before subtracting keeps the unsigned index from wrapping below zero at j =
            // 0: with n = 81, j = 0 gives from = 80. Forward, path[j] takes path[j - 1], so
            // ShiftSpiralOut's place 1 (cell 54) takes place 0 (cell 55), and place 0 takes place
            // 80 (cell 11).
            const std::size_t from = forward ? (j + n - 1) % n : (j + 1) % n;
            s[pos(path[j])] = pos(path[from]);
        }
    }
    return s;
}

// A block pattern from the cycle of cell (1, 1); the other eight cycles are it
// shifted by the same (dr, dc) in every cell.
Source BlockCycles(const std::vector<int>& cycleOf11) {
    // All nine cycles go into one Cycles call, so cells they do not cover keep their values.
    std::vector<std::vector<int>> cycles;
    for (int dr = 0; dr < 3; ++dr)
        for (int dc = 0; dc < 3; ++dc) {
            std::vector<int> c;
            // The offset is added to the listed number itself: with dr = 1 and dc = 2, 11 becomes
            // 23 and 47 becomes 59.
            for (int rc : cycleOf11) c.push_back(rc + 10 * dr + dc);
            cycles.push_back(c);
        }
    return Cycles(cycles);
}

// A 9 x 9 table: cell (r, c) holds the old value of table[r - 1][c - 1] (rc).
Source Table(const std::array<std::array<int, 9>, 9>& t) {
    Source s{};
    // Row r of the table is row r of the board: for ShiftStarRays the entry in row 2, column 2 is
    // 11, so cell 22 takes 11's value, as the mark case from 11 to 22 expects; an entry equal to
    // its own cell, such as 12 in row 1, column 2, leaves that cell fixed.
    for (int p = 0; p < 81; ++p) s[p] = Rc(t[QRow(p) - 1][QCol(p) - 1]);
    return s;
}

// Called with row and column numbers 1 to 9 only, so it picks 1, 3, 5, 7 and 9.
bool Odd(int x) { return x % 2 == 1; }
// The band of three rows or columns, 4 to 6, that the Ha3 and Va3 rules move against the other
// six.
bool Middle(int x) { return x >= 4 && x <= 6; }

// The path is written in base numbers: FromBase(b) = (b - 1) / 4 turns 1, 5, .., 33 into positions
// 0 to 8 and then 69, 65, .., 37 into 17 down to 9, so the path runs along one row and back along
// the next. All 81 positions appear once, giving one 81-cell cycle.
const std::vector<int> kRowPath = {
    1,   5,   9,   13,  17,  21,  25,  29,  33,  69,  65,  61,  57,  53,  49,  45,  41,
    37,  73,  77,  81,  85,  89,  93,  97,  101, 105, 141, 137, 133, 129, 125, 121, 117,
    113, 109, 145, 149, 153, 157, 161, 165, 169, 173, 177, 213, 209, 205, 201, 197, 193,
    189, 185, 181, 217, 221, 225, 229, 233, 237, 241, 245, 249, 285, 281, 277, 273, 269,
    265, 261, 257, 253, 289, 293, 297, 301, 305, 309, 313, 317, 321};
// Consecutive bases differ by 36, that is nine positions: 1, 37, 73 become 0, 9, 18, so the path
// goes down one column and, from 293 (position 73), back up the next.
const std::vector<int> kColumnPath = {
    1,   37,  73,  109, 145, 181, 217, 253, 289, 293, 257, 221, 185, 149, 113, 77,  41,
    5,   9,   45,  81,  117, 153, 189, 225, 261, 297, 301, 265, 229, 193, 157, 121, 85,
    49,  13,  17,  53,  89,  125, 161, 197, 233, 269, 305, 309, 273, 237, 201, 165, 129,
    93,  57,  21,  25,  61,  97,  133, 169, 205, 241, 277, 313, 317, 281, 245, 209, 173,
    137, 101, 65,  29,  33,  69,  105, 141, 177, 213, 249, 285, 321};

// The three strands, as CellIndex, from their start in column 1.
const std::vector<std::vector<int>> kStrands = {
    {1,   5,   9,   13,  17,  21,  25,  29,  33,  69,  105, 141, 177, 213,
     209, 205, 201, 197, 193, 189, 225, 229, 233, 237, 241, 245, 249},
    {37,  41,  45,  49,  53,  57,  61,  65,  101, 137, 173, 169, 165, 161,
     157, 153, 149, 185, 221, 257, 261, 265, 269, 273, 277, 281, 285},
    {73,  77,  81,  85,  89,  93,  97,  133, 129, 125, 121, 117, 113, 109,
     145, 181, 217, 253, 289, 293, 297, 301, 305, 309, 313, 317, 321},
};

// The spiral, places 0 to 80.
const std::vector<int> kSpiral = {
    55, 54, 64, 65, 66, 56, 46, 45, 44, 43, 53, 63, 73, 74, 75, 76, 77, 67, 57, 47, 37,
    36, 35, 34, 33, 32, 42, 52, 62, 72, 82, 83, 84, 85, 86, 87, 88, 78, 68, 58, 48, 38,
    28, 27, 26, 25, 24, 23, 22, 21, 31, 41, 51, 61, 71, 81, 91, 92, 93, 94, 95, 96, 97,
    98, 99, 89, 79, 69, 59, 49, 39, 29, 19, 18, 17, 16, 15, 14, 13, 12, 11};

// One entry of the main test. A parkedBlock at or above zero marks a block pattern; those keep
// memC at -1, and every other entry keeps parkedBlock at -1.
struct PatternCase {
    const char* name;
    StepFn step;
    Source expected;          // the pattern's own table
    int period;               // steps that give every cell back, and no fewer
    // Checked only when parkedBlock is negative, through lblMemC's colour and caption and again
    // with numbers hidden.
    int memC = -1;            // the cell whose old content lblMemC holds after a step
    int parkedBlock = -1;     // block patterns: cell (0, 0) of the block parked in lblMemory
    // nullptr skips the round trip; a name here must match another entry exactly, since CaseNamed
    // throws otherwise.
    const char* inverse = nullptr;
};

std::vector<PatternCase> AllPatterns() {
    // Starts of the parked block: the In block patterns park the block starting at kCentre, the
    // Out ones the block starting at kTop.
    const int kTop = Rc(11), kCentre = Rc(77);
    // The periods follow the cycle lengths: the field shifts move by one on a 9-cell torus and
    // need 9 steps, the single 81-cell paths need 81, the 27-cell strands 27, ShiftWeave's cycles
    // of 5 and 4 cells need 20, the rings of 32, 24, 16 and 8 cells need 96, and ShiftBlockBands'
    // cycles of 6 and 3 need 6.
    return {
        {"ShiftCampoOrizzontaleIn", ShiftCampoOrizzontaleIn, Rule([](int r, int c) { return Old(r, c - 1); }),
         9, Rc(99), -1, "ShiftCampoOrizzontaleOut"},
        {"ShiftCampoOrizzontaleOut", ShiftCampoOrizzontaleOut, Rule([](int r, int c) { return Old(r, c + 1); }),
         9, Rc(91), -1, "ShiftCampoOrizzontaleIn"},
        {"ShiftCampoVerticaleIn", ShiftCampoVerticaleIn, Rule([](int r, int c) { return Old(r - 1, c); }),
         9, Rc(99), -1, "ShiftCampoVerticaleOut"},
        {"ShiftCampoVerticaleOut", ShiftCampoVerticaleOut, Rule([](int r, int c) { return Old(r + 1, c); }),
         9, Rc(19), -1, "ShiftCampoVerticaleIn"},
        {"ShiftStrisceOrizzontaliIn", ShiftStrisceOrizzontaliIn,
         Rule([](int r, int c) { return Odd(r) ? Old(r, c - 1) : Old(r, c + 1); }), 9, Rc(99), -1,
         "ShiftStrisceOrizzontaliOut"},
        {"ShiftStrisceOrizzontaliOut", ShiftStrisceOrizzontaliOut,
         Rule([](int r, int c) { return Odd(r) ? Old(r, c + 1) : Old(r, c - 1); }), 9, Rc(89), -1,
         "ShiftStrisceOrizzontaliIn"},
        {"ShiftStrisceVerticaliIn", ShiftStrisceVerticaliIn,
         Rule([](int r, int c) { return Odd(c) ? Old(r - 1, c) : Old(r + 1, c); }), 9, Rc(18), -1,
         "ShiftStrisceVerticaliOut"},
        {"ShiftStrisceVerticaliOut", ShiftStrisceVerticaliOut,
         Rule([](int r, int c) { return Odd(c) ? Old(r + 1, c) : Old(r - 1, c); }), 9, Rc(19), -1,
         "ShiftStrisceVerticaliIn"},
        {"ShiftStrisceHa3In", ShiftStrisceHa3In,
         Rule([](int r, int c) { return Middle(r) ? Old(r, c + 1) : Old(r, c - 1); }), 9, Rc(99), -1,
         "ShiftStrisceHa3Out"},
        {"ShiftStrisceHa3Out", ShiftStrisceHa3Out,
         Rule([](int r, int c) { return Middle(r) ? Old(r, c - 1) : Old(r, c + 1); }), 9, Rc(91), -1,
         "ShiftStrisceHa3In"},
        {"ShiftStrisceVa3In", ShiftStrisceVa3In,
         Rule([](int r, int c) { return Middle(c) ? Old(r + 1, c) : Old(r - 1, c); }), 9, Rc(99), -1,
         "ShiftStrisceVa3Out"},
        {"ShiftStrisceVa3Out", ShiftStrisceVa3Out,
         Rule([](int r, int c) { return Middle(c) ? Old(r - 1, c) : Old(r + 1, c); }), 9, Rc(19), -1,
         "ShiftStrisceVa3In"},
        {"ShiftCampoDiagonaleAIn", ShiftCampoDiagonaleAIn,
         Written({{99, 88, 77, 66, 55, 44, 33, 22, 11},
                  {89, 78, 67, 56, 45, 34, 23, 12, 91},
                  {79, 68, 57, 46, 35, 24, 13, 92, 81},
                  {69, 58, 47, 36, 25, 14, 93, 82, 71},
                  {59, 48, 37, 26, 15, 94, 83, 72, 61},
                  {49, 38, 27, 16, 95, 84, 73, 62, 51},
                  {39, 28, 17, 96, 85, 74, 63, 52, 41},
                  {29, 18, 97, 86, 75, 64, 53, 42, 31},
                  {19, 98, 87, 76, 65, 54, 43, 32, 21}},
                 Rc),
         9, Rc(19), -1, "ShiftCampoDiagonaleAOut"},
        {"ShiftCampoDiagonaleAOut", ShiftCampoDiagonaleAOut, Rule([](int r, int c) { return Old(r + 1, c + 1); }),
         9, Rc(19), -1, "ShiftCampoDiagonaleAIn"},
        {"ShiftCampoDiagonaleBIn", ShiftCampoDiagonaleBIn,
         Written({{33, 65, 97, 129, 161, 193, 225, 257, 289},
                  {69, 101, 133, 165, 197, 229, 261, 293, 1},
                  {105, 137, 169, 201, 233, 265, 297, 5, 37},
                  {141, 173, 205, 237, 269, 301, 9, 41, 73},
                  {177, 209, 241, 273, 305, 13, 45, 77, 109},
                  {213, 245, 277, 309, 17, 49, 81, 113, 145},
                  {249, 281, 313, 21, 53, 85, 117, 149, 181},
                  {285, 317, 25, 57, 89, 121, 153, 185, 217},
                  {321, 29, 61, 93, 125, 157, 189, 221, 253}},
                 FromBase),
         9, Rc(99), -1, "ShiftCampoDiagonaleBOut"},
        {"ShiftCampoDiagonaleBOut", ShiftCampoDiagonaleBOut, Rule([](int r, int c) { return Old(r - 1, c + 1); }),
         9, Rc(99), -1, "ShiftCampoDiagonaleBIn"},
        {"ShiftZigZagOrizzontaleIn", ShiftZigZagOrizzontaleIn, Paths({kRowPath}, FromBase, true), 81, Rc(99), -1,
         "ShiftZigZagOrizzontaleOut"},
        {"ShiftZigZagOrizzontaleOut", ShiftZigZagOrizzontaleOut, Paths({kRowPath}, FromBase, false), 81, Rc(11),
         -1, "ShiftZigZagOrizzontaleIn"},
        {"ShiftZigZagVerticaleIn", ShiftZigZagVerticaleIn, Paths({kColumnPath}, FromBase, true), 81, Rc(99), -1,
         "ShiftZigZagVerticaleOut"},
        {"ShiftZigZagVerticaleOut", ShiftZigZagVerticaleOut, Paths({kColumnPath}, FromBase, false), 81, Rc(11),
         -1, "ShiftZigZagVerticaleIn"},
        {"ShiftZigZagHa3In", ShiftZigZagHa3In, BlockCycles({11, 14, 17, 47, 44, 41, 71, 74, 77}), 9, -1, kCentre,
         "ShiftZigZagHa3Out"},
        {"ShiftZigZagHa3Out", ShiftZigZagHa3Out, BlockCycles({11, 77, 74, 71, 41, 44, 47, 17, 14}), 9, -1, kTop,
         "ShiftZigZagHa3In"},
        {"ShiftZigZagVa3In", ShiftZigZagVa3In, BlockCycles({11, 41, 71, 74, 44, 14, 17, 47, 77}), 9, -1, kCentre,
         "ShiftZigZagVa3Out"},
        {"ShiftZigZagVa3Out", ShiftZigZagVa3Out, BlockCycles({11, 77, 47, 17, 14, 44, 74, 71, 41}), 9, -1, kTop,
         "ShiftZigZagVa3In"},
        // The patterns that no mode code selects.
        {"ShiftThreeStrandZigZagIn", ShiftThreeStrandZigZagIn, Paths(kStrands, FromBase, true), 27, Rc(79), -1,
         "ShiftThreeStrandZigZagOut"},
        {"ShiftThreeStrandZigZagOut", ShiftThreeStrandZigZagOut, Paths(kStrands, FromBase, false), 27, Rc(31), -1,
         "ShiftThreeStrandZigZagIn"},
        {"ShiftSpiralOut", ShiftSpiralOut, Paths({kSpiral}, Rc, true), 81, Rc(11)},
        {"ShiftWeave", ShiftWeave,
         Cycles({{11, 19, 17, 15, 13}, {31, 39, 37, 35, 33}, {51, 59, 57, 55, 53}, {71, 79, 77, 75, 73},
                 {91, 99, 97, 95, 93}, {22, 28, 26, 24}, {42, 48, 46, 44}, {62, 68, 66, 64}, {82, 88, 86, 84},
                 {12, 32, 52, 72, 92}, {14, 34, 54, 74, 94}, {16, 36, 56, 76, 96}, {18, 38, 58, 78, 98},
                 {21, 41, 61, 81}, {23, 43, 63, 83}, {25, 45, 65, 85}, {27, 47, 67, 87}, {29, 49, 69, 89}}),
         20, Rc(89)},
        {"ShiftRingsAlternating", ShiftRingsAlternating,
         Cycles({{11, 21, 31, 41, 51, 61, 71, 81, 91, 92, 93, 94, 95, 96, 97, 98,
                  99, 89, 79, 69, 59, 49, 39, 29, 19, 18, 17, 16, 15, 14, 13, 12},
                 {22, 23, 24, 25, 26, 27, 28, 38, 48, 58, 68, 78, 88, 87, 86, 85, 84, 83, 82, 72, 62, 52, 42, 32},
                 {33, 43, 53, 63, 73, 74, 75, 76, 77, 67, 57, 47, 37, 36, 35, 34},
                 {44, 45, 46, 56, 66, 65, 64, 54}}),
         96, Rc(46)},
        {"ShiftDiagonalBands", ShiftDiagonalBands,
         Cycles({{11, 99, 88, 77, 66, 55, 44, 33, 22}, {12, 91, 89, 78, 67, 56, 45, 34, 23},
                 {13, 92, 81, 79, 68, 57, 46, 35, 24}, {14, 25, 36, 47, 58, 69, 71, 82, 93},
                 {15, 26, 37, 48, 59, 61, 72, 83, 94}, {16, 27, 38, 49, 51, 62, 73, 84, 95},
                 {17, 28, 39, 41, 52, 63, 74, 85, 96}, {18, 97, 86, 75, 64, 53, 42, 31, 29},
                 {19, 98, 87, 76, 65, 54, 43, 32, 21}}),
         9, Rc(19)},
        {"ShiftBlockBands", ShiftBlockBands,
         Cycles({{11, 19, 18, 17, 13, 12}, {21, 29, 28, 27, 23, 22}, {31, 39, 38, 37, 33, 32}, {44, 46, 45},
                 {54, 56, 55}, {64, 66, 65}, {71, 79, 78, 77, 73, 72}, {81, 89, 88, 87, 83, 82},
                 {91, 99, 98, 97, 93, 92}, {94, 14, 24, 34, 74, 84}, {95, 15, 25, 35, 75, 85},
                 {96, 16, 26, 36, 76, 86}, {61, 41, 51}, {62, 42, 52}, {63, 43, 53}, {67, 47, 57},
                 {68, 48, 58}, {69, 49, 59}}),
         6, Rc(69)},
        {"ShiftStarRays", ShiftStarRays,
         Table({{{44, 12, 23, 24, 25, 26, 27, 18, 46},
                 {21, 11, 13, 34, 35, 36, 17, 19, 29},
                 {32, 31, 22, 14, 45, 16, 28, 39, 38},
                 {42, 43, 41, 33, 15, 37, 49, 47, 48},
                 {52, 53, 54, 51, 55, 59, 56, 57, 58},
                 {62, 63, 61, 73, 95, 77, 69, 67, 68},
                 {72, 71, 82, 94, 65, 96, 88, 79, 78},
                 {81, 91, 93, 74, 75, 76, 97, 99, 89},
                 {64, 92, 83, 84, 85, 86, 87, 98, 66}}}),
         12, Rc(69)},
    };
}

// A linear search over the list from AllPatterns; the exception makes a misspelt pattern or
// inverse name fail the test with that name in its message.
const PatternCase& CaseNamed(const std::vector<PatternCase>& all, const std::string& name) {
    for (const PatternCase& c : all)
        if (name == c.name) return c;
    throw std::logic_error("no pattern " + name);
}

// A symmetric board with 81 distinct quadrant values, numbers shown, and a
// frame and centre of their own.
void PaintSymmetric(MainWindow& w) {
    PaintPositions(w);
    // Positions 0 to 80 use cells 4p + 1 to 4p + 4, that is 1 to 324, so 325 to 441 are the rest
    // of the board; a colour of its own for each, 0x00AA0000 plus its index, makes any step that
    // moves or rewrites one of them break the snapshot comparison.
    for (int i = 325; i <= 441; ++i) {
        w.board.lblLum(i).backColor = 0x00AA0000u + static_cast<Colour>(i);
        w.board.lblLum(i).caption = "f";
    }
}

TEST_F(WindowTest, EveryShiftPatternMakesItsOwnPermutationUnderTheStepContract) {
    const auto all = AllPatterns();
    for (const PatternCase& pc : all) {
        SCOPED_TRACE(pc.name);
        // Block patterns are told apart by parkedBlock alone; they park a whole block in lblMemory
        // and must leave lblMemC as it was.
        const bool blocks = pc.parkedBlock >= 0;

        // The permutation, measured on the board, is the pattern's table.
        w.board.lblVoceOpzioni(2).caption = "Y";
        // A sentinel: block patterns must leave it, and the others must overwrite it with the
        // parked cell's number.
        w.shift.lblMemC->caption = "before";
        const Source src = ObservedSource(w, pc.step);
        // ASSERT returns from the whole test, so a step that is no permutation also stops the
        // patterns after it.
        ASSERT_TRUE(IsPermutation(src));
        EXPECT_EQ(src, pc.expected);
        // Captions and number colours travel with the colours while numbers show.
        for (int p = 0; p < 81; ++p) {
            // Position p shows its number on cell 4p + 1; after one step that number and its fore
            // colour must be those of the position the content came from, so captions and number
            // colours travel with the back colours.
            EXPECT_EQ(w.board.lblLum(4 * p + 1).caption, std::to_string(src[p])) << p;
            EXPECT_EQ(w.board.lblLum(4 * p + 1).foreColor, 1u + static_cast<Colour>(src[p])) << p;
        }

        // What the temporaries hold after a step.
        if (blocks) {
            for (int dr = 0; dr < 3; ++dr)
                for (int dc = 0; dc < 3; ++dc) {
                    // Block rows are nine positions apart: with dr = 1 and dc = 2 the cell is
                    // parkedBlock + 11, expected in lblMemory(6), since the index 3dr + dc + 1
                    // counts the block row by row from 1 to 9.
                    const int cell = pc.parkedBlock + 9 * dr + dc;
                    const Element& m = w.shift.lblMemory(3 * dr + dc + 1);
                    EXPECT_EQ(PositionOfColour(m.backColor), cell);
                    EXPECT_EQ(m.caption, std::to_string(cell));
                }
            EXPECT_EQ(w.shift.lblMemC->caption, "before");
        } else {
            EXPECT_EQ(PositionOfColour(w.shift.lblMemC->backColor), pc.memC);
            EXPECT_EQ(w.shift.lblMemC->caption, std::to_string(pc.memC));
            // The parked cell must not depend on whether numbers show, so it is measured again
            // with captions off.
            w.board.lblVoceOpzioni(2).caption = "N";
            EXPECT_EQ(MemCPosition(w, pc.step), pc.memC);
        }

        // Cells 325..441 untouched, mirrors copied, captions only with "Y"
        // (block patterns always), hidden model resynchronised.
        CheckStepContract(w, pc.step, blocks, pc.name);

        // The stated period, and no fewer steps, give every cell back.
        EXPECT_EQ(PeriodOf(src), pc.period);
        w.board.lblVoceOpzioni(2).caption = "Y";
        // Repainting gives every pattern the same start, whatever the previous pass left on the
        // board.
        PaintSymmetric(w);
        const BoardState before = Snapshot(w);
        // The snapshot covers the quadrant and cells 325 to 441, so this also catches a step that
        // touches the rest of the board.
        for (int k = 0; k < pc.period; ++k) pc.step(w);
        EXPECT_TRUE(Snapshot(w) == before);

        // In then Out, and Out then In, restore the whole board.
        if (pc.inverse) {
            const StepFn undo = CaseNamed(all, pc.inverse).step;
            // After the period the board equals before again, so one step followed by its inverse
            // must give it back exactly.
            pc.step(w);
            undo(w);
            EXPECT_TRUE(Snapshot(w) == before);
        }
        // Leaves numbers hidden at the end of each pass; the next pass sets "Y" again before
        // measuring.
        w.board.lblVoceOpzioni(2).caption = "N";
    }
}

// Marks and the cells they reach: a board of one colour except the mirror
// group of `start`; after `calls` steps exactly the group of `at` is marked.
struct MarkCase {
    const char* pattern;
    // The cell, written as rc, whose four board cells carry the mark at the start.
    int start;
    std::vector<std::pair<int, int>> at;  // (calls, cell rc)
};

// Consecutive positions after 1, 2, 3, .. calls.
std::vector<std::pair<int, int>> Then(std::initializer_list<int> cells) {
    // Then({14, 17}) gives {(1, 14), (2, 17)}: the k-th cell is expected after k calls.
    std::vector<std::pair<int, int>> v;
    int k = 0;
    for (int c : cells) v.push_back({++k, c});
    return v;
}

// The test only steps forward, so each case's pairs must have rising call counts; explicit pairs
// such as {80, 11}, {81, 55} check late positions without listing every call. A cell in no cycle,
// like 55 under ShiftRingsAlternating, stays at every count, and 12 under ShiftStarRays is its own
// table entry.
const MarkCase kMarks[] = {
    // Strisce
    {"ShiftStrisceOrizzontaliIn", 11, Then({12})},
    {"ShiftStrisceOrizzontaliOut", 11, Then({19})},
    {"ShiftStrisceVerticaliIn", 11, Then({21})},
    {"ShiftStrisceVerticaliOut", 11, Then({91})},
    {"ShiftStrisceOrizzontaliIn", 21, Then({29})},
    {"ShiftStrisceOrizzontaliOut", 21, Then({22})},
    // Strisce a 3: a line in column 5, and the wraps
    {"ShiftStrisceHa3In", 15, Then({16})},
    {"ShiftStrisceHa3In", 55, Then({54})},
    {"ShiftStrisceHa3In", 85, Then({86})},
    {"ShiftStrisceHa3Out", 15, Then({14})},
    {"ShiftStrisceHa3Out", 55, Then({56})},
    {"ShiftStrisceHa3In", 29, Then({21})},
    {"ShiftStrisceHa3In", 51, Then({59})},
    {"ShiftStrisceVa3In", 92, Then({12})},
    {"ShiftStrisceVa3In", 15, Then({95})},
    // Diagonal fields
    {"ShiftCampoDiagonaleAIn", 99, Then({11})},
    {"ShiftCampoDiagonaleAIn", 91, Then({12})},
    {"ShiftCampoDiagonaleAIn", 19, Then({21})},
    {"ShiftCampoDiagonaleAIn", 44, Then({55})},
    {"ShiftCampoDiagonaleAIn", 88, Then({99})},
    {"ShiftCampoDiagonaleAOut", 11, Then({99})},
    {"ShiftCampoDiagonaleAOut", 22, Then({11})},
    {"ShiftCampoDiagonaleAOut", 21, Then({19})},
    {"ShiftCampoDiagonaleAOut", 12, Then({91})},
    {"ShiftCampoDiagonaleAOut", 91, Then({89})},
    {"ShiftCampoDiagonaleBOut", 91, Then({19})},
    {"ShiftCampoDiagonaleBOut", 92, Then({11})},
    {"ShiftCampoDiagonaleBOut", 81, Then({99})},
    {"ShiftCampoDiagonaleBIn", 11, Then({92})},
    {"ShiftCampoDiagonaleBIn", 19, Then({91})},
    {"ShiftCampoDiagonaleBIn", 55, Then({46})},
    {"ShiftCampoDiagonaleBIn", 99, Then({81})},
    // Cell zig-zags
    {"ShiftZigZagOrizzontaleIn", 19, Then({29})},
    {"ShiftZigZagOrizzontaleIn", 25, Then({24})},
    {"ShiftZigZagOrizzontaleIn", 55, Then({56})},
    {"ShiftZigZagOrizzontaleIn", 99, Then({11})},
    {"ShiftZigZagOrizzontaleOut", 29, Then({19})},
    {"ShiftZigZagOrizzontaleOut", 31, Then({21})},
    {"ShiftZigZagOrizzontaleOut", 55, Then({54})},
    {"ShiftZigZagOrizzontaleOut", 11, Then({99})},
    {"ShiftZigZagVerticaleIn", 91, Then({92})},
    {"ShiftZigZagVerticaleIn", 52, Then({42})},
    {"ShiftZigZagVerticaleIn", 55, Then({65})},
    {"ShiftZigZagVerticaleIn", 99, Then({11})},
    {"ShiftZigZagVerticaleOut", 92, Then({91})},
    {"ShiftZigZagVerticaleOut", 13, Then({12})},
    {"ShiftZigZagVerticaleOut", 55, Then({45})},
    {"ShiftZigZagVerticaleOut", 11, Then({99})},
    // Block zig-zags
    {"ShiftZigZagHa3In", 77, Then({11})},
    {"ShiftZigZagHa3In", 99, Then({33})},
    {"ShiftZigZagHa3In", 11, Then({14, 17, 47, 44, 41, 71, 74, 77, 11})},
    {"ShiftZigZagHa3Out", 11, Then({77})},
    {"ShiftZigZagVa3In", 11, Then({41})},
    {"ShiftZigZagVa3Out", 11, Then({77})},
    // Three strands
    {"ShiftThreeStrandZigZagIn", 79, Then({11})},
    {"ShiftThreeStrandZigZagIn", 89, Then({21})},
    {"ShiftThreeStrandZigZagIn", 99, Then({31})},
    {"ShiftThreeStrandZigZagIn", 19, Then({29})},
    {"ShiftThreeStrandZigZagIn", 69, Then({68})},
    {"ShiftThreeStrandZigZagIn", 63, Then({73})},
    {"ShiftThreeStrandZigZagIn", 37, Then({47})},
    {"ShiftThreeStrandZigZagIn", 47, Then({46})},
    {"ShiftThreeStrandZigZagIn", 41, Then({51})},
    {"ShiftThreeStrandZigZagIn", 28, Then({38})},
    {"ShiftThreeStrandZigZagIn", 58, Then({57})},
    {"ShiftThreeStrandZigZagIn", 52, Then({62})},
    {"ShiftThreeStrandZigZagIn", 82, Then({83})},
    {"ShiftThreeStrandZigZagIn", 91, Then({92})},
    {"ShiftThreeStrandZigZagOut", 11, Then({79})},
    {"ShiftThreeStrandZigZagOut", 21, Then({89})},
    {"ShiftThreeStrandZigZagOut", 31, Then({99})},
    {"ShiftThreeStrandZigZagOut", 29, Then({19})},
    {"ShiftThreeStrandZigZagOut", 68, Then({69})},
    {"ShiftThreeStrandZigZagOut", 73, Then({63})},
    {"ShiftThreeStrandZigZagOut", 47, Then({37})},
    {"ShiftThreeStrandZigZagOut", 51, Then({41})},
    // Spiral
    {"ShiftSpiralOut", 55, Then({54, 64, 65, 66, 56, 46, 45, 44, 43})},
    {"ShiftSpiralOut", 55, {{80, 11}, {81, 55}}},
    {"ShiftSpiralOut", 11, Then({55})},
    {"ShiftSpiralOut", 44, Then({43})},
    {"ShiftSpiralOut", 33, Then({32})},
    {"ShiftSpiralOut", 22, Then({21})},
    // Weave
    {"ShiftWeave", 11, Then({19, 17, 15, 13, 11})},
    {"ShiftWeave", 12, Then({32, 52, 72, 92, 12})},
    {"ShiftWeave", 22, Then({28, 26, 24, 22})},
    {"ShiftWeave", 21, Then({41, 61, 81, 21})},
    // Rings
    {"ShiftRingsAlternating", 11, {{1, 21}, {32, 11}}},
    {"ShiftRingsAlternating", 19, Then({18})},
    {"ShiftRingsAlternating", 22, {{1, 23}, {24, 22}, {32, 48}}},
    {"ShiftRingsAlternating", 28, Then({38})},
    {"ShiftRingsAlternating", 33, {{1, 43}, {16, 33}}},
    {"ShiftRingsAlternating", 44, {{1, 45}, {8, 44}}},
    {"ShiftRingsAlternating", 46, Then({56})},
    {"ShiftRingsAlternating", 55, {{1, 55}, {7, 55}}},
    // Diagonal bands
    {"ShiftDiagonalBands", 11, Then({99})},
    {"ShiftDiagonalBands", 12, Then({91})},
    {"ShiftDiagonalBands", 18, Then({97})},
    {"ShiftDiagonalBands", 19, Then({98})},
    {"ShiftDiagonalBands", 21, Then({19})},
    {"ShiftDiagonalBands", 49, Then({51})},
    {"ShiftDiagonalBands", 69, Then({71})},
    {"ShiftDiagonalBands", 93, Then({14})},
    {"ShiftDiagonalBands", 38, Then({49})},
    {"ShiftDiagonalBands", 13, Then({92})},
    {"ShiftDiagonalBands", 14, Then({25})},
    // Block bands
    {"ShiftBlockBands", 11, Then({19, 18, 17, 13, 12, 11})},
    {"ShiftBlockBands", 14, Then({24, 34, 74, 84, 94, 14})},
    {"ShiftBlockBands", 41, Then({51, 61, 41})},
    {"ShiftBlockBands", 44, Then({46, 45, 44})},
    // Star rays
    {"ShiftStarRays", 11, Then({22, 33, 44, 11})},
    {"ShiftStarRays", 11, {{6, 33}}},
    {"ShiftStarRays", 15, Then({45, 35, 25, 15})},
    {"ShiftStarRays", 14, Then({34, 24, 14})},
    {"ShiftStarRays", 13, Then({23, 13})},
    {"ShiftStarRays", 12, {{1, 12}, {12, 12}}},
    {"ShiftStarRays", 18, Then({18})},
    {"ShiftStarRays", 21, Then({21})},
    {"ShiftStarRays", 29, Then({29})},
    {"ShiftStarRays", 55, Then({55})},
    {"ShiftStarRays", 81, Then({81})},
    {"ShiftStarRays", 89, Then({89})},
    {"ShiftStarRays", 92, Then({92})},
    {"ShiftStarRays", 98, Then({98})},
};

TEST_F(WindowTest, MarkedCellsTravelAsEachPatternSays) {
    const auto all = AllPatterns();
    constexpr Colour kGround = 0x203040, kMark = 0x0000FF;
    for (const MarkCase& m : kMarks) {
        const StepFn step = CaseNamed(all, m.pattern).step;
        // All 441 cells, the rest of the board included, get the ground, so a mark leaking outside
        // the quadrant shows in the set.
        for (int i = 1; i <= 441; ++i) w.board.lblLum(i).backColor = kGround;
        // The four cells 4 * Rc(start) + 1 to + 4 form the group that must move together.
        for (int k = 0; k < 4; ++k) w.board.lblLum(4 * Rc(m.start) + 1 + k).backColor = kMark;
        int done = 0;
        for (const auto& [calls, cell] : m.at) {
            SCOPED_TRACE(std::string(m.pattern) + " from " + std::to_string(m.start) + " after " +
                         std::to_string(calls) + " calls");
            // done carries over between pairs, so steps accumulate: {1, 21} then {32, 11} runs one
            // step, checks, then runs 31 more.
            for (; done < calls; ++done) step(w);
            std::set<int> marked;
            for (int i = 1; i <= 441; ++i)
                if (w.board.lblLum(i).backColor == kMark) marked.insert(i);
            const int b = 4 * Rc(cell) + 1;
            // Comparing whole sets fails both on a cell the mark missed and on any extra marked
            // cell.
            EXPECT_EQ(marked, (std::set<int>{b, b + 1, b + 2, b + 3}));
        }
    }
}

// Partial periods: after `calls` steps exactly the cells that `back` names
// hold their own values again.
struct PartialPeriod {
    const char* pattern;
    int calls;
    // True for the cells, by row and column, that must be home after calls steps; every other cell
    // must still be away.
    std::function<bool(int r, int c)> back;
};

// The ring counted from the nearest edge, 1 for the outer ring to 5 for the centre: Ring(2, 3) =
// min(2, 3, 8, 7) = 2.
int Ring(int r, int c) { return std::min(std::min(r, c), std::min(10 - r, 10 - c)); }
// Star: rays (diagonal and axis), pairs and triples, by the cells' offsets from 55.
bool StarRay(int r, int c) { return std::abs(r - 5) == std::abs(c - 5) || r == 5 || c == 5; }
bool StarTriple(int r, int c) {
    // Offsets from row 5 and column 5, the centre cell 55.
    const int ar = std::abs(r - 5), ac = std::abs(c - 5);
    // Cells off the rays whose smaller offset is 1: (3, 4) gives ar = 2, ac = 1 and counts.
    return (ar > ac && ac == 1) || (ac > ar && ar == 1);
}

// Each count divides only some cycle lengths: ShiftWeave's odd rows lie on 5-cell cycles and its
// even rows on 4-cell ones; after 32 steps of ShiftRingsAlternating only the 24-cell second ring
// is away; ShiftBlockBands' rows 4 to 6 lie on 3-cell cycles and the rest on 6-cell ones;
// ShiftStarRays has only its triples away after 4 steps, and after 6 only the off-ray cells and
// the centre home.
const PartialPeriod kPartialPeriods[] = {
    {"ShiftWeave", 5, [](int r, int) { return r % 2 == 1; }},
    {"ShiftWeave", 4, [](int r, int) { return r % 2 == 0; }},
    {"ShiftRingsAlternating", 32, [](int r, int c) { return Ring(r, c) != 2; }},
    {"ShiftBlockBands", 3, [](int r, int) { return r >= 4 && r <= 6; }},
    {"ShiftStarRays", 4, [](int r, int c) { return !StarTriple(r, c); }},
    {"ShiftStarRays", 6, [](int r, int c) { return !StarRay(r, c) || (r == 5 && c == 5); }},
};

TEST_F(WindowTest, PartOfAPatternComesBackBeforeTheWhole) {
    const auto all = AllPatterns();
    for (const PartialPeriod& pp : kPartialPeriods) {
        SCOPED_TRACE(std::string(pp.pattern) + " after " + std::to_string(pp.calls) + " calls");
        const StepFn step = CaseNamed(all, pp.pattern).step;
        // Each case repaints, so steps from the previous case do not carry over.
        PaintPositions(w);
        for (int k = 0; k < pp.calls; ++k) step(w);
        // Two booleans are compared, so a cell that is back when it should be away fails just as
        // one that stays away when it should be back.
        for (int p = 0; p < 81; ++p)
            EXPECT_EQ(PositionOfColour(w.board.lblLum(4 * p + 1).backColor) == p, pp.back(QRow(p), QCol(p)))
                << "cell " << QRow(p) << QCol(p);
    }
}

}  // namespace
}  // namespace lumidaro::test
