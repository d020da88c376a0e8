// The line layouts of the settings file (which every memory file and preset
// shares) and of the memory list, as tables. One table drives both the
// writer and the reader, so the two can never disagree about a line.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ui/element.h"
#include "ui/scheduler.h"

namespace lumidaro {

struct MainWindow;

// The property a line holds; its type on the line follows from it.
enum class Prop : std::uint8_t { Caption, BackColor, ForeColor, BorderStyle, BorderColor, BorderWidth, Visible, Interval };
enum class ValueType : std::uint8_t { Text, Int32, Int16, Boolean };

constexpr ValueType TypeOf(Prop p) {
    switch (p) {
        case Prop::Caption: return ValueType::Text;
        case Prop::BorderStyle:
        case Prop::BorderWidth: return ValueType::Int16;
        case Prop::Visible: return ValueType::Boolean;
        default: return ValueType::Int32;
    }
}

// An element outside any array (a lone label, a timer, the window itself).
inline constexpr int kSingle = -1;

struct LayoutField {
    const char* element = nullptr;  // null ends the block's fields
    Prop prop = Prop::Caption;
};

// Fields that share an index range: for each i ascending, every field in
// order, then the next i. A lone entry is a block of one field with lo = hi.
struct LayoutBlock {
    int lo = kSingle;
    int hi = kSingle;
    std::array<LayoutField, 7> fields{};
};

std::span<const LayoutBlock> SettingsLayoutTable();
std::span<const LayoutBlock> MemoryListLayoutTable();

// A table resolved against one window: one slot per line of the file.
struct LayoutSlot {
    Element* element = nullptr;
    Timer* timer = nullptr;
    Prop prop = Prop::Caption;
};

struct BoundLayout {
    std::vector<LayoutSlot> slots;
    std::vector<std::string> missing;  // "name(i)" of entries naming nothing
};

BoundLayout BindLayout(MainWindow& w, std::span<const LayoutBlock> table);

// The whole file for the present state.
std::string WriteLayout(const BoundLayout& layout);

// Checks the whole file against the layout (line count, every line's type
// and range) and only then assigns every value; false (and nothing changed)
// when any line is wrong. `badLine` gets the 1-based line at fault (0 for a
// wrong line count).
bool ReadLayout(const BoundLayout& layout, std::string_view file, int* badLine = nullptr);

}  // namespace lumidaro
