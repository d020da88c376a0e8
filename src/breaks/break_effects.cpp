#include "breaks/break_effects.h"

#include <array>
#include <cctype>
#include <climits>

#include "app/main_window.h"
#include "board/board.h"
#include "board/cells.h"
#include "breaks/break_groups.h"

namespace lumidaro {

namespace {

// The twelve effects, numbered and named as the Break panel shows them; each
// geometric effect's groups come from its rule in break_groups.h.
// "Immediato" has none: every step of it paints the whole board.
const BreakEffect kEffects[] = {
    {1, "Orizzontale", 11, OrizzontaleGroup},
    {2, "Verticale", 11, VerticaleGroup},
    {3, "Diagonale A", 21, DiagonaleAGroup},
    {4, "Diagonale B", 21, DiagonaleBGroup},
    {5, "Cornici", 11, CorniciGroup},
    {6, "Rombi", 21, RombiGroup},
    {7, "Croci", 11, CrociGroup},
    {8, "Sant'Andrea", 11, SantAndreaGroup},
    {9, "Zig-Zag Orizz.", 11, ZigZagOrizzGroup},
    {10, "Zig-Zag Vert.", 11, ZigZagVertGroup},
    {11, "Spirale", 13, SpiraleGroup},
    {kImmediato, "Immediato", 1, nullptr},
};

constexpr int kMaxNumber = kImmediato;

// groups[n][k]: the cells of group k of effect n, computed once.
using GroupLists = std::vector<std::vector<int>>;

const std::array<GroupLists, kMaxNumber + 1>& AllGroups() {
    static const std::array<GroupLists, kMaxNumber + 1> groups = [] {
        std::array<GroupLists, kMaxNumber + 1> g;
        for (const BreakEffect& e : kEffects) {
            GroupLists& lists = g[static_cast<std::size_t>(e.number)];
            lists.resize(static_cast<std::size_t>(e.steps) + 1);
            if (!e.group) continue;
            for (int i = 1; i <= CellCount; ++i) {
                const RowCol p = CellPosition(i);
                const int k = e.group(p.row, p.col);
                if (k >= 1 && k <= e.steps) lists[static_cast<std::size_t>(k)].push_back(i);
            }
        }
        return g;
    }();
    return groups;
}

// Lowers the counter by one; false (and nothing written) when it does not
// hold a number.
bool LowerCounter(MainWindow& w, int& k) {
    Element& counter = *w.breaks.lblBreak;
    int n;
    if (!CaptionNumber(counter, INT_MIN + 1, INT_MAX, n)) return false;
    k = n - 1;
    counter.caption = std::to_string(k);
    return true;
}

// The chosen colour value of a coloured Break; null when lblColSCelto names
// none of the seven.
const Element* ChosenValue(MainWindow& w) {
    int v;
    if (!CaptionNumber(*w.breaks.lblColSCelto, 0, 6, v)) return nullptr;
    return &w.board.lblValore(v);
}

void RevealCells(MainWindow& w, const std::vector<int>& cells) {
    const bool numbers = ShowNumbers(w);
    Element* const* lum = w.board.lblLum.begin();    // index 0 first
    Element* const* lum2 = w.board.lblLum2.begin();  // index 0 first
    for (int i : cells) {
        Element& cell = *lum[i];
        const Element& model = *lum2[i];
        if (numbers) cell.caption = model.caption;
        cell.backColor = model.backColor;
        cell.foreColor = model.foreColor;
    }
}

void ColourCells(MainWindow& w, const std::vector<int>& cells, const Element& value) {
    const bool numbers = ShowNumbers(w);
    Element* const* lum = w.board.lblLum.begin();
    for (int i : cells) {
        Element& cell = *lum[i];
        if (numbers) cell.caption = value.caption;
        cell.backColor = value.backColor;
        cell.foreColor = value.foreColor;
    }
}

const std::vector<int>& WholeBoard() {
    static const std::vector<int> cells = [] {
        std::vector<int> c;
        for (int i = 1; i <= CellCount; ++i) c.push_back(i);
        return c;
    }();
    return cells;
}

// "Immediato": the whole board at every step; the coloured family writes
// the hidden model cell by cell, each cell taking the chosen value's number.
void ImmediatoStep(MainWindow& w, bool coloured) {
    if (!coloured) {
        RevealCells(w, WholeBoard());
        return;
    }
    if (const Element* value = ChosenValue(w)) FillBoard(w, *value);
}

}  // namespace

void FillBoard(MainWindow& w, const Element& value) {
    const bool numbers = ShowNumbers(w);
    Element* const* lum = w.board.lblLum.begin();    // index 0 first
    Element* const* lum2 = w.board.lblLum2.begin();  // index 0 first
    for (int i = 1; i <= CellCount; ++i) {
        Element& cell = *lum[i];
        Element& model = *lum2[i];
        if (numbers) cell.caption = value.caption;
        cell.backColor = model.backColor = value.backColor;
        cell.foreColor = model.foreColor = value.foreColor;
        model.caption = value.caption;
    }
}

const BreakEffect* FindBreakEffect(int number) {
    for (const BreakEffect& e : kEffects)
        if (e.number == number) return &e;
    return nullptr;
}

const BreakEffect* FindBreakEffect(std::string_view caption) {
    for (const BreakEffect& e : kEffects)
        if (caption == std::to_string(e.number)) return &e;
    return nullptr;
}

const std::vector<int>& BreakGroupCells(const BreakEffect& effect, int k) {
    static const std::vector<int> none;
    if (effect.number < 1 || effect.number > kMaxNumber) return none;
    const GroupLists& lists = AllGroups()[static_cast<std::size_t>(effect.number)];
    if (k < 1 || k >= static_cast<int>(lists.size())) return none;
    return lists[static_cast<std::size_t>(k)];
}

void RunBreakStep(MainWindow& w, const BreakEffect& effect, bool out, bool coloured) {
    int k;
    if (!LowerCounter(w, k)) return;
    if (effect.number == kImmediato) {
        ImmediatoStep(w, coloured);
        return;
    }
    if (!effect.group) return;
    // k outside 1..N names no group in either direction.
    const std::vector<int>& cells = BreakGroupCells(effect, out ? effect.steps + 1 - k : k);
    if (!coloured) {
        RevealCells(w, cells);
        return;
    }
    if (const Element* value = ChosenValue(w)) ColourCells(w, cells, *value);
    ResyncHiddenGrid(w);
}

void RunBlankBreakStep(MainWindow& w) {
    int k;
    LowerCounter(w, k);
}

std::string BreakProcedureName(const BreakEffect& effect, bool out, bool coloured) {
    std::string name = "Break";
    for (const char* c = effect.name; *c; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
    if (effect.number != kImmediato) name += out ? "Out" : "In";
    if (coloured) name += "Colore";
    return name;
}

bool RunBreakProcedure(MainWindow& w, std::string_view name) {
    for (const BreakEffect& e : kEffects)
        for (bool out : {false, true})
            for (bool coloured : {false, true})
                if (BreakProcedureName(e, out, coloured) == name) {
                    RunBreakStep(w, e, out, coloured);
                    return true;
                }
    return false;
}

}  // namespace lumidaro
