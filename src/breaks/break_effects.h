// The Break effects as one table, and the one step every effect makes.
//
// An effect is a row: its number 1..12, its name, its number of steps N and
// the group of each board cell. A Break of N steps starts its counter
// lblBreak at N + 1; every tick lowers it to k and paints group k (In) or
// N + 1 - k (Out), copying the hidden model (plain family) or painting the
// chosen colour value (coloured family, which then rebuilds the hidden model
// from the display). The cell lists of each group are computed once.
// "Immediato" is the exception: every step paints the whole board, and its
// coloured step writes the hidden model itself.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/element.h"

namespace lumidaro {

struct MainWindow;

struct BreakEffect {
    int number;       // BreakEffectNumber, 1..12
    const char* name;  // as the panel and the text line show it
    int steps;        // N
    // The group 1..steps of cell (row, col); null for an effect whose groups
    // are not built: its steps only lower the counter.
    int (*group)(int row, int col);
};

inline constexpr int kImmediato = 12;

// The row of effect `number`, or null when the table has none.
const BreakEffect* FindBreakEffect(int number);

// The row of the effect whose number a caption spells exactly ("5", not
// "05" or " 5"), or null.
const BreakEffect* FindBreakEffect(std::string_view caption);

// The cells of group k (1..steps) of an effect, in ascending index order;
// empty for any other k and for an effect without groups.
const std::vector<int>& BreakGroupCells(const BreakEffect& effect, int k);

// One step: lowers the counter and paints one group. A counter that is not
// a number makes the step do nothing.
void RunBreakStep(MainWindow& w, const BreakEffect& effect, bool out, bool coloured);

// A step of an effect without a row: the counter goes down, nothing else.
void RunBlankBreakStep(MainWindow& w);

// Every cell of the display and of the hidden model takes colour value
// `value`, its number included (the display's only while numbers are shown).
void FillBoard(MainWindow& w, const Element& value);

// The procedure names of the steps: "Break" + the name without blanks and
// punctuation + "In"/"Out" (not for "Immediato") + "Colore" for the coloured
// family, e.g. "BreakOrizzontaleOutColore", "BreakSantAndreaIn",
// "BreakImmediato".
std::string BreakProcedureName(const BreakEffect& effect, bool out, bool coloured);

// Runs the step that a procedure name stands for; false when no row of the
// table has that name.
bool RunBreakProcedure(MainWindow& w, std::string_view name);

}  // namespace lumidaro
