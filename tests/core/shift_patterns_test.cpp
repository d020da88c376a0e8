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

Source Identity() {
    Source s{};
    for (int p = 0; p < 81; ++p) s[p] = p;
    return s;
}

// new(r, c) = old(rule(r, c)).
Source Rule(const std::function<int(int, int)>& rule) {
    Source s{};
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
        const std::size_t n = path.size();
        for (std::size_t j = 0; j < n; ++j) {
            const std::size_t from = forward ? (j + n - 1) % n : (j + 1) % n;
            s[pos(path[j])] = pos(path[from]);
        }
    }
    return s;
}

// A block pattern from the cycle of cell (1, 1); the other eight cycles are it
// shifted by the same (dr, dc) in every cell.
Source BlockCycles(const std::vector<int>& cycleOf11) {
    std::vector<std::vector<int>> cycles;
    for (int dr = 0; dr < 3; ++dr)
        for (int dc = 0; dc < 3; ++dc) {
            std::vector<int> c;
            for (int rc : cycleOf11) c.push_back(rc + 10 * dr + dc);
            cycles.push_back(c);
        }
    return Cycles(cycles);
}

// A 9 x 9 table: cell (r, c) holds the old value of table[r - 1][c - 1] (rc).
Source Table(const std::array<std::array<int, 9>, 9>& t) {
    Source s{};
    for (int p = 0; p < 81; ++p) s[p] = Rc(t[QRow(p) - 1][QCol(p) - 1]);
    return s;
}

bool Odd(int x) { return x % 2 == 1; }
bool Middle(int x) { return x >= 4 && x <= 6; }

const std::vector<int> kRowPath = {
    1,   5,   9,   13,  17,  21,  25,  29,  33,  69,  65,  61,  57,  53,  49,  45,  41,
    37,  73,  77,  81,  85,  89,  93,  97,  101, 105, 141, 137, 133, 129, 125, 121, 117,
    113, 109, 145, 149, 153, 157, 161, 165, 169, 173, 177, 213, 209, 205, 201, 197, 193,
    189, 185, 181, 217, 221, 225, 229, 233, 237, 241, 245, 249, 285, 281, 277, 273, 269,
    265, 261, 257, 253, 289, 293, 297, 301, 305, 309, 313, 317, 321};
const std::vector<int> kColumnPath = {
    1,   37,  73,  109, 145, 181, 217, 253, 289, 293, 257, 221, 185, 149, 113, 77,  41,
    5,   9,   45,  81,  117, 153, 189, 225, 261, 297, 301, 265, 229, 193, 157, 121, 85,
    49,  13,  17,  53,  89,  125, 161, 197, 233, 269, 305, 309, 273, 237, 201, 165, 129,
    93,  57,  21,  25,  61,  97,  133, 169, 205, 241, 277, 313, 317, 281, 245, 209, 173,
    137, 101, 65,  29,  33,  69,  105, 141, 177, 213, 249, 285, 321};

struct PatternCase {
    const char* name;
    StepFn step;
    Source expected;          // the pattern's own table
    int period;               // steps that give every cell back, and no fewer
    int memC = -1;            // the cell whose old content lblMemC holds after a step
    int parkedBlock = -1;     // block patterns: cell (0, 0) of the block parked in lblMemory
    const char* inverse = nullptr;
};

std::vector<PatternCase> AllPatterns() {
    const int kTop = Rc(11), kCentre = Rc(77);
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
    };
}

const PatternCase& CaseNamed(const std::vector<PatternCase>& all, const std::string& name) {
    for (const PatternCase& c : all)
        if (name == c.name) return c;
    throw std::logic_error("no pattern " + name);
}

// A symmetric board with 81 distinct quadrant values, numbers shown, and a
// frame and centre of their own.
void PaintSymmetric(MainWindow& w) {
    PaintPositions(w);
    for (int i = 325; i <= 441; ++i) {
        w.board.lblLum(i).backColor = 0x00AA0000u + static_cast<Colour>(i);
        w.board.lblLum(i).caption = "f";
    }
}

TEST_F(WindowTest, EveryShiftPatternMakesItsOwnPermutationUnderTheStepContract) {
    const auto all = AllPatterns();
    for (const PatternCase& pc : all) {
        SCOPED_TRACE(pc.name);
        const bool blocks = pc.parkedBlock >= 0;

        // The permutation, measured on the board, is the pattern's table.
        w.board.lblVoceOpzioni(2).caption = "Y";
        w.shift.lblMemC->caption = "before";
        const Source src = ObservedSource(w, pc.step);
        ASSERT_TRUE(IsPermutation(src));
        EXPECT_EQ(src, pc.expected);
        // Captions and number colours travel with the colours while numbers show.
        for (int p = 0; p < 81; ++p) {
            EXPECT_EQ(w.board.lblLum(4 * p + 1).caption, std::to_string(src[p])) << p;
            EXPECT_EQ(w.board.lblLum(4 * p + 1).foreColor, 1u + static_cast<Colour>(src[p])) << p;
        }

        // What the temporaries hold after a step.
        if (blocks) {
            for (int dr = 0; dr < 3; ++dr)
                for (int dc = 0; dc < 3; ++dc) {
                    const int cell = pc.parkedBlock + 9 * dr + dc;
                    const Element& m = w.shift.lblMemory(3 * dr + dc + 1);
                    EXPECT_EQ(PositionOfColour(m.backColor), cell);
                    EXPECT_EQ(m.caption, std::to_string(cell));
                }
            EXPECT_EQ(w.shift.lblMemC->caption, "before");
        } else {
            EXPECT_EQ(PositionOfColour(w.shift.lblMemC->backColor), pc.memC);
            EXPECT_EQ(w.shift.lblMemC->caption, std::to_string(pc.memC));
            w.board.lblVoceOpzioni(2).caption = "N";
            EXPECT_EQ(MemCPosition(w, pc.step), pc.memC);
        }

        // Cells 325..441 untouched, mirrors copied, captions only with "Y"
        // (block patterns always), hidden model resynchronised.
        CheckStepContract(w, pc.step, blocks, pc.name);

        // The stated period, and no fewer steps, give every cell back.
        EXPECT_EQ(PeriodOf(src), pc.period);
        w.board.lblVoceOpzioni(2).caption = "Y";
        PaintSymmetric(w);
        const BoardState before = Snapshot(w);
        for (int k = 0; k < pc.period; ++k) pc.step(w);
        EXPECT_TRUE(Snapshot(w) == before);

        // In then Out, and Out then In, restore the whole board.
        if (pc.inverse) {
            const StepFn undo = CaseNamed(all, pc.inverse).step;
            pc.step(w);
            undo(w);
            EXPECT_TRUE(Snapshot(w) == before);
        }
        w.board.lblVoceOpzioni(2).caption = "N";
    }
}

// Marks and the cells they reach: a board of one colour except the mirror
// group of `start`; after `calls` steps exactly the group of `at` is marked.
struct MarkCase {
    const char* pattern;
    int start;
    std::vector<std::pair<int, int>> at;  // (calls, cell rc)
};

// Consecutive positions after 1, 2, 3, .. calls.
std::vector<std::pair<int, int>> Then(std::initializer_list<int> cells) {
    std::vector<std::pair<int, int>> v;
    int k = 0;
    for (int c : cells) v.push_back({++k, c});
    return v;
}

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
};

TEST_F(WindowTest, MarkedCellsTravelAsEachPatternSays) {
    const auto all = AllPatterns();
    constexpr Colour kGround = 0x203040, kMark = 0x0000FF;
    for (const MarkCase& m : kMarks) {
        const StepFn step = CaseNamed(all, m.pattern).step;
        for (int i = 1; i <= 441; ++i) w.board.lblLum(i).backColor = kGround;
        for (int k = 0; k < 4; ++k) w.board.lblLum(4 * Rc(m.start) + 1 + k).backColor = kMark;
        int done = 0;
        for (const auto& [calls, cell] : m.at) {
            SCOPED_TRACE(std::string(m.pattern) + " from " + std::to_string(m.start) + " after " +
                         std::to_string(calls) + " calls");
            for (; done < calls; ++done) step(w);
            std::set<int> marked;
            for (int i = 1; i <= 441; ++i)
                if (w.board.lblLum(i).backColor == kMark) marked.insert(i);
            const int b = 4 * Rc(cell) + 1;
            EXPECT_EQ(marked, (std::set<int>{b, b + 1, b + 2, b + 3}));
        }
    }
}

}  // namespace
}  // namespace lumidaro::test
