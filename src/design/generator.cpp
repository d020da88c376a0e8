// The two design generators share one schedule of random blocks: a clear,
// rectangles between two random quadrant points, groups of the central cross
// after a possible centre, groups of the border after possible corners and
// arm ends, and single quadrant groups. What differs is the painter: "Crea
// Disegno" drives the board editor as a user would (its clicks toggle, and
// paint the display and the hidden model together), while the next picture of
// a plain Break is written straight into the hidden model in the next Break's
// colour values. Both read the same count keys.
#include "app/main_window.h"
#include "board/board.h"
#include "board/painting.h"
#include "board/palette.h"
#include "colour/colour.h"
#include "design/counts.h"
#include "design/design.h"

namespace lumidaro {

namespace {

// How one generator draws its colours and paints its blocks.
class DesignPainter {
public:
    virtual ~DesignPainter() = default;
    virtual void clear() = 0;
    virtual void beginRectangles() {}
    // The slot of a rectangle, drawn after its two corners.
    virtual int rectangleSlot() = 0;
    virtual void rectangle(int firstBase, int lastBase, int slot) = 0;
    virtual void endRectangles() {}
    // Called once the cross count is known, before its groups.
    virtual void beforeCross() {}
    // The centre before the cross groups; true when it was painted.
    virtual bool centre(bool drawn) = 0;
    virtual int slot() = 0;
    // A cross, border-row or quadrant group with its mirror images.
    virtual void group(int base, int slot) = 0;
    // A corner or arm-end group before the border groups.
    virtual void preFill(int base) = 0;
};

// A base count and the bound of a random extra; not valid when either key
// holds no count, and then the block is left out.
struct BlockCount {
    bool valid = false;
    int base = 0;
    int extra = 0;
};

struct DesignCounts {
    BlockCount rectangles, cross, border;
    bool singles = false;  // the single quadrant groups run
    int singlesBound = 0;
};

BlockCount ReadBlock(const MainWindow& w, int baseKey, int extraKey) {
    BlockCount c;
    c.valid = ReadCount(w, baseKey, c.base) && ReadCount(w, extraKey, c.extra);
    return c;
}

DesignCounts ReadCounts(const MainWindow& w, bool withSingles) {
    DesignCounts c;
    c.rectangles = ReadBlock(w, 1, 2);
    c.cross = ReadBlock(w, 3, 4);
    c.border = ReadBlock(w, 5, 6);
    c.singles = withSingles && ReadCount(w, 11, c.singlesBound) && c.singlesBound != 0;
    return c;
}

// The number of blocks: the base count, plus a random 1..extra when the
// extra is not 0 (no draw at all when it is).
int BlockSize(MainWindow& w, const BlockCount& c) { return c.base + (c.extra != 0 ? RandomPick(w, c.extra) : 0); }

int RandomQuadrantBase(MainWindow& w) { return 4 * RandomPick(w, 81) - 3; }

void RunSchedule(MainWindow& w, DesignPainter& p, const DesignCounts& c) {
    p.clear();

    p.beginRectangles();
    if (c.rectangles.valid) {
        const int n = BlockSize(w, c.rectangles);
        for (int k = 0; k < n; ++k) {
            const int first = RandomQuadrantBase(w);
            const int last = RandomQuadrantBase(w);
            p.rectangle(first, last, p.rectangleSlot());
        }
    }
    p.endRectangles();

    const int crossCount = c.cross.valid ? BlockSize(w, c.cross) : 0;
    p.beforeCross();
    if (crossCount != 0) {
        int n = crossCount;
        if (p.centre(RandomPick(w, 2) == 2)) --n;
        for (int k = 0; k < n; ++k) {
            const int s = p.slot();
            p.group(4 * RandomPick(w, 9) + 325, s);
        }
    }

    if (c.border.valid) {
        int n = BlockSize(w, c.border);
        if (n != 0) {
            // Both pre-fills may happen, so the count can end at -1.
            if (RandomPick(w, 3) == 1) {
                p.preFill(437);
                --n;
            }
            if (RandomPick(w, 3) == 1) {
                p.preFill(325);
                --n;
            }
            for (int k = 0; k < n; ++k) {
                const int s = p.slot();
                p.group(4 * RandomPick(w, 9) + 361, s);
            }
        }
    }

    if (c.singles) {
        const int n = RandomPick(w, c.singlesBound + 1) - 1;
        for (int k = 0; k < n; ++k) {
            const int s = p.slot();
            p.group(RandomQuadrantBase(w), s);
        }
    }
}

// "Crea Disegno": selects a value and clicks cells through the board editor,
// using the rectangle tool for the rectangles. K values are in use.
class EditorPainter : public DesignPainter {
public:
    EditorPainter(MainWindow& w, int k) : w_(w), k_(k), tool_(w.design.lblComCol(4)) {}

    void clear() override {
        const Board& b = w_.board;
        int bg = 0;
        if (w_.design.lblComCol(7).backColor != ColourSelected || !CaptionNumber(*b.lblSfondoAttivo, 0, 6, bg))
            return;
        const Element& value = b.lblValore(bg);
        for (int i = 1; i <= 441; ++i) PaintCell(w_, i, value.backColor, value.foreColor, value.caption);
    }
    void beginRectangles() override {
        tool_.backColor = ColourSelected;
        tool_.caption = "1";
        w_.design.ShpRettangolo->visible = false;
    }
    int rectangleSlot() override { return slot(); }
    void rectangle(int firstBase, int lastBase, int s) override {
        lblValore_Click(w_, s);
        tool_.caption = "1";
        lblLum_Click(w_, firstBase);
        tool_.caption = "2";
        lblLum_Click(w_, lastBase);
    }
    void endRectangles() override {
        tool_.backColor = ColourNormal;
        tool_.caption = "R";
    }
    // The centre, corners and arm ends take the value selected last.
    bool centre(bool drawn) override {
        if (drawn) lblLum_Click(w_, 441);
        return drawn;
    }
    int slot() override { return RandomPick(w_, k_) - 1; }
    void group(int base, int s) override {
        lblValore_Click(w_, s);
        lblLum_Click(w_, base);
    }
    void preFill(int base) override { lblLum_Click(w_, base); }

private:
    MainWindow& w_;
    int k_;
    Element& tool_;
};

// The next picture: writes the hidden model directly, never toggling, in the
// colour values of the next Break. The colour count is fixed or, with "R",
// drawn anew for each rectangle and once before the cross.
class HiddenPainter : public DesignPainter {
public:
    HiddenPainter(MainWindow& w, int fixedK) : w_(w), fixedK_(fixedK), k_(fixedK != 0 ? fixedK : 7) {}

    void clear() override {
        int bg = 0;
        if (w_.design.lblCrea(10).backColor != ColourSelected ||
            !CaptionNumber(*w_.board.lblSfondoAttivo, 0, 6, bg))
            return;
        for (int i = 1; i <= 441; ++i) write(i, bg);
    }
    int rectangleSlot() override {
        drawK();
        return slot();
    }
    void rectangle(int firstBase, int lastBase, int s) override {
        ForEachGroupInBox(firstBase, lastBase, [&](int base) { writeGroup(base, s); });
    }
    void beforeCross() override { drawK(); }
    // A slot is drawn for the centre even when it is not painted.
    bool centre(bool drawn) override {
        const int s = slot();
        if (drawn) write(441, s);
        return drawn;
    }
    int slot() override { return RandomPick(w_, k_) - 1; }
    // A border-row group brings its border-column partner, as in the editor.
    void group(int base, int s) override {
        writeGroup(base, s);
        if (base > 324)
            if (const int partner = DiagonalPartnerBase(base)) writeGroup(partner, s);
    }
    // The corners and arm ends always take value 1.
    void preFill(int base) override { writeGroup(base, 1); }

private:
    void drawK() {
        if (fixedK_ == 0) k_ = RandomPick(w_, 6) + 1;
    }
    void write(int i, int s) {
        Element& cell = w_.board.lblLum2(i);
        const Element& value = w_.breaks.lblValoreB(s);
        cell.caption = value.caption;
        CopyColours(cell, value);
    }
    void writeGroup(int base, int s) {
        for (int i = base; i <= base + 3; ++i) write(i, s);
    }

    MainWindow& w_;
    int fixedK_;  // 0: drawn at random
    int k_;
};

// The colour-change operation that "Modif." runs: drawn among "T", "II", "S"
// and "R" when "A" is on, else the highlighted operation key.
int ModifOperation(MainWindow& w) {
    const ElementArray& keys = w.colour.lblCambioCol;
    if (keys(9).backColor == ColourSelected) {
        static const int drawn[4] = {1, 2, 3, 10};
        return drawn[RandomPick(w, 4) - 1];
    }
    int op = 0;
    for (int k = 1; k <= 4; ++k)
        if (keys(k).backColor == ColourSelected) {
            op = k;
            break;
        }
    return keys(10).backColor == ColourSelected ? 10 : op;
}

}  // namespace

void CreaDisegno(MainWindow& w) {
    int entry = 0, k = 0;
    if (!CaptionNumber(*w.board.lblValAttivo, 0, 6, entry) || !CaptionNumber(*w.colour.lblNSc, 2, 7, k)) return;
    EditorPainter painter(w, k);
    RunSchedule(w, painter, ReadCounts(w, true));
    if (w.design.lblComCol(8).backColor == ColourSelected) lblCambioCol_Click(w, ModifOperation(w));
    lblValore_Click(w, entry);
}

void CreateHiddenDesign(MainWindow& w) {
    const Element& count = w.design.lblCrea(7);
    int k = 0;
    if (count.caption != "R" && !CaptionNumber(count, 2, 7, k)) return;
    HiddenPainter painter(w, k);
    RunSchedule(w, painter, ReadCounts(w, false));
}

}  // namespace lumidaro
