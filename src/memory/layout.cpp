// The two line layouts as data, and the one writer and reader that walk
// them. A window binds a table once to a flat list of slots (one per line),
// so writing or reading 1,869 lines does no name lookups. Reading checks
// every line before assigning any, so a damaged file changes nothing.
#include "memory/layout.h"

#include "app/main_window.h"
#include "memory/value_format.h"

namespace lumidaro {

namespace {

using enum Prop;

// A block whose lo and hi are both kSingle names one element or timer that is not an array, giving
// one line.
constexpr LayoutBlock One(const char* element, Prop prop) {
    return {.lo = kSingle, .hi = kSingle, .fields = {{{element, prop}}}};
}

// One element of an array at a fixed index, giving one line.
constexpr LayoutBlock At(const char* element, int index, Prop prop) {
    return {.lo = index, .hi = index, .fields = {{{element, prop}}}};
}

// The entries' order is the file's line order. Adding, removing or moving one shifts every later
// line, so existing files then fail ReadLayout's line count or are misread. A block with several
// fields writes all its fields for one index before the next: the lblNOrdine block gives
// lblNOrdine(1).BackColor, lblTmrA(1).Caption and on to lblTmrC(1).BackColor, then index 2, in all
// 24 × 7 = 168 lines.
constexpr LayoutBlock kSettings[] = {
    // The sequencer and the switch of engine E.
    At("lblSeq", 4, Caption),
    At("lblSeq", 3, Caption),
    At("lblSeq", 5, Caption),
    At("lblSeq", 11, BackColor),
    At("lblSeq", 0, Caption),
    One("TmrSequencer", Interval),
    At("lblScritteVarie", 12, BackColor),
    At("lblScritteVarie", 13, BackColor),
    At("lblScritteVarie", 19, BackColor),
    {.lo = 1,
     .hi = 24,
     .fields = {{{"lblNOrdine", BackColor},
                 {"lblTmrA", Caption},
                 {"lblTmrA", BackColor},
                 {"lblTmrB", Caption},
                 {"lblTmrB", BackColor},
                 {"lblTmrC", Caption},
                 {"lblTmrC", BackColor}}}},
    At("FraPannello", 2, Visible),
    At("cmdOnOff", 5, BackColor),
    // The board.
    {.lo = 1, .hi = 441, .fields = {{{"lblLum", BackColor}, {"lblLum2", BackColor}}}},
    {.lo = 1, .hi = 104, .fields = {{{"lblColore", BorderStyle}}}},
    At("lblComCol", 2, Caption),
    One("ShpContour", BorderColor),
    One("ShpContour", BorderWidth),
    At("lblComCol", 0, BackColor),
    {.lo = 1, .hi = 441, .fields = {{{"lblLum", BorderStyle}}}},
    // Palette target, titles, window colour, colour values, swatches, colour change.
    At("lblComCol", 3, Caption),
    At("lblScritteVarie", 7, ForeColor),
    At("lblScritteVarie", 8, ForeColor),
    At("lblScritteVarie", 9, ForeColor),
    One("frmLumidaro20", BackColor),
    At("lblComCol", 7, BackColor),
    At("lblComCol", 8, BackColor),
    {.lo = 0,
     .hi = 6,
     .fields = {{{"lblValore", BackColor},
                 {"lblValore", ForeColor},
                 {"lblValore", BorderStyle},
                 {"lblTav", Caption},
                 {"lblSfondo", BackColor},
                 {"lblSfondo", ForeColor},
                 {"lblSfondo", BorderStyle}}}},
    One("lblValAttivo", Caption),
    One("lblValAttivo", BackColor),
    One("lblValAttivo", ForeColor),
    {.lo = 0, .hi = 2, .fields = {{{"lblSelSfondo", BackColor}}}},
    {.lo = 1, .hi = 3, .fields = {{{"lblCambioCol", BackColor}}}},
    {.lo = 9, .hi = 10, .fields = {{{"lblCambioCol", BackColor}}}},
    At("lblCambioCol", 6, Caption),
    One("lblNSc", Caption),
    At("cmdOnOff", 0, BackColor),
    At("lblTmrRndCol", 0, Caption),
    One("TmrGoD", Interval),
    // The shift patterns and engine A.
    At("lblMode", 1, Caption),
    One("lblSomma", Caption),
    One("lblSyncro", BackColor),
    {.lo = 1,
     .hi = 12,
     .fields = {{{"lblSposta", Caption}, {"lblSposta", BackColor}, {"lblIntervalA", Caption}}}},
    At("lblIntervalA", 0, Caption),
    One("lblOraria", Caption),
    At("lblVelo", 1, Caption),
    One("TmrGoA", Interval),
    At("cmdOnOff", 1, BackColor),
    // The transform modes, the design generator and engine B.
    At("lblMode", 2, Caption),
    {.lo = 0, .hi = 7, .fields = {{{"lblTransf", Caption}, {"lblTransf", BackColor}}}},
    {.lo = 1, .hi = 7, .fields = {{{"lblInterv", Caption}}}},
    At("lblVelo", 2, Caption),
    One("TmrGoB", Interval),
    {.lo = 1, .hi = 6, .fields = {{{"lblCrea", Caption}}}},
    At("lblCrea", 11, Caption),
    One("lblAngoli", Caption),
    One("lblColNumber", Caption),
    {.lo = 1, .hi = 8, .fields = {{{"lblLung", BackColor}}}},
    One("lblCasel", Caption),
    One("lblLungh", Caption),
    {.lo = 1, .hi = 5, .fields = {{{"lblMinMax", BackColor}}}},
    {.lo = 0, .hi = 1, .fields = {{{"lblOpzAggrega", Caption}}}},
    One("lblFase", Caption),
    One("lblSquareOpz", BackColor),
    One("lblColSq", Caption),
    One("lblNScambi", Caption),
    {.lo = 1, .hi = 12, .fields = {{{"FraTransf", Visible}}}},
    At("cmdOnOff", 2, BackColor),
    // Frame colouring and engine C.
    {.lo = 1, .hi = 2, .fields = {{{"lblCorniceOpzio", Caption}, {"lblCorniceOpzio", BackColor}}}},
    One("lblSyn", BackColor),
    One("lblRandomC", BackColor),
    At("lblRndC", 0, Caption),
    One("lblColCornice", Caption),
    At("lblVelo", 3, Caption),
    One("TmrGoC", Interval),
    At("cmdOnOff", 3, BackColor),
    // The Break panel and the Break clocks.
    {.lo = 0, .hi = 26, .fields = {{{"lblBreakMode", Caption}, {"lblBreakMode", BackColor}}}},
    At("lblBrk", 0, Caption),
    At("lblBrk", 3, Caption),
    At("cmdOnOff", 4, BackColor),
    One("TmrAspetta", Interval),
    One("TmrBreak", Interval),
    One("TmrVeloBreak", Interval),
    One("TmrBrk", Interval),
    One("TmrScorriBrk", Interval),
    At("lblTmrBreak", 0, Caption),
};

// The memory list has three single lines, then lblComb 0..105 with two fields (212 lines) and
// lblSave 0..15 (16 lines), 231 lines in all.
constexpr LayoutBlock kMemoryList[] = {
    One("lblNomefile", Caption),
    One("lblSelez", Caption),
    At("lblMemo", 0, Caption),
    {.lo = 0, .hi = 105, .fields = {{{"lblComb", Caption}, {"lblComb", BackColor}}}},
    {.lo = 0, .hi = 15, .fields = {{{"lblSave", BackColor}}}},
};

// A load that set the period of a running Break's step clock or of its
// waiting pause would restart that countdown, so such a clock keeps its
// period; an idle one takes the file's, which the next save writes back.
bool KeptOnLoad(const Timer& timer) {
    // Only an enabled TmrBreak or TmrAspetta is kept; every other timer, enabled or not, takes the
    // file's interval.
    return timer.enabled() && (timer.name() == "TmrBreak" || timer.name() == "TmrAspetta");
}

// Gives "TmrGoA" for a single slot and "lblLum(5)" for index 5, for the list of names that did not
// bind.
std::string SlotName(const char* element, int index) {
    return index == kSingle ? std::string(element) : std::string(element) + "(" + std::to_string(index) + ")";
}

// One parsed line: a number (colour, style, period, 0/1 for a Boolean) or a text.
struct Value {
    std::int32_t number = 0;
    std::string text;
};

// The parser is chosen by the property's value type, not by the element. An Int16 line outside
// -32768..32767 is rejected even though the number is held in 32 bits.
bool ParseLine(std::string_view line, Prop prop, Value& v) {
    switch (TypeOf(prop)) {
        case ValueType::Text: return ParseText(line, v.text);
        case ValueType::Int32: return ParseNumber(line, INT32_MIN, INT32_MAX, v.number);
        case ValueType::Int16: return ParseNumber(line, INT16_MIN, INT16_MAX, v.number);
        case ValueType::Boolean: {
            bool b = false;
            if (!ParseBoolean(line, b)) return false;
            v.number = b ? 1 : 0;
            return true;
        }
    }
    // A value type not handled above rejects the line.
    return false;
}

// Runs only after every line has parsed. Text is moved out of the Value, so each parsed value is
// assigned at most once.
void Assign(const LayoutSlot& s, Value& v) {
    if (s.timer) {
        s.timer->setInterval(v.number);
        return;
    }
    // A slot that bound to nothing still took up its line, and that line is simply dropped here.
    if (!s.element) return;
    Element& e = *s.element;
    switch (s.prop) {
        case Caption: e.caption = std::move(v.text); break;
        case BackColor: e.backColor = static_cast<Colour>(v.number); break;
        case ForeColor: e.foreColor = static_cast<Colour>(v.number); break;
        case BorderColor: e.borderColor = static_cast<Colour>(v.number); break;
        case BorderStyle: e.borderStyle = v.number; break;
        case BorderWidth: e.borderWidth = v.number; break;
        // Any nonzero number shows the element.
        case Visible: e.visible = v.number != 0; break;
        // An Interval on an element has nowhere to go; only timer slots keep periods.
        case Interval: break;
    }
}

// Each path ends in a single Append call for the slot, keeping the written lines in step with the
// slots.
void Write(std::string& out, const LayoutSlot& s) {
    if (s.timer) return AppendNumber(out, s.timer->interval());
    if (!s.element) {
        // A slot that names nothing (a test keeps this from happening)
        // still writes a line of its type, so the layout never shifts.
        switch (TypeOf(s.prop)) {
            case ValueType::Text: return AppendText(out, "");
            case ValueType::Boolean: return AppendBoolean(out, false);
            default: return AppendNumber(out, 0);
        }
    }
    const Element& e = *s.element;
    switch (s.prop) {
        case Caption: return AppendText(out, e.caption);
        case BackColor: return AppendNumber(out, static_cast<std::int32_t>(e.backColor));
        case ForeColor: return AppendNumber(out, static_cast<std::int32_t>(e.foreColor));
        case BorderColor: return AppendNumber(out, static_cast<std::int32_t>(e.borderColor));
        case BorderStyle: return AppendNumber(out, static_cast<std::int16_t>(e.borderStyle));
        case BorderWidth: return AppendNumber(out, static_cast<std::int16_t>(e.borderWidth));
        case Visible: return AppendBoolean(out, e.visible);
        // An element slot with Interval writes 0, as the unbound case does for numbers.
        case Interval: return AppendNumber(out, 0);
    }
}

}  // namespace

std::span<const LayoutBlock> SettingsLayoutTable() { return kSettings; }
std::span<const LayoutBlock> MemoryListLayoutTable() { return kMemoryList; }

// Slots follow the table in block, index, field order. A slot is pushed even when nothing binds,
// so the bound list has one slot per line the table describes.
BoundLayout BindLayout(MainWindow& w, std::span<const LayoutBlock> table) {
    BoundLayout bound;
    for (const LayoutBlock& block : table) {
        for (int i = block.lo; i <= block.hi; ++i) {
            for (const LayoutField& f : block.fields) {
                // The first field with no element name ends the block's field list; fields after
                // it are ignored.
                if (!f.element) break;
                LayoutSlot slot;
                slot.prop = f.prop;
                if (f.prop == Interval) {
                    // Timers are looked up by name only in single blocks. An Interval field in an
                    // indexed block binds nothing and is listed as missing.
                    slot.timer = i == kSingle ? w.scheduler.find(f.element) : nullptr;
                } else if (i == kSingle) {
                    // A single name equal to the form's own name binds the form, and the element
                    // tree is not asked for it.
                    slot.element = f.element == w.form().name ? &w.form() : w.tree.single(f.element);
                } else if (const ElementArray* a = w.tree.array(f.element); a && a->contains(i)) {
                    slot.element = &(*a)(i);
                }
                // Names that bound nothing are only recorded; binding itself never fails.
                if (!slot.timer && !slot.element) bound.missing.push_back(SlotName(f.element, i));
                bound.slots.push_back(slot);
            }
        }
    }
    return bound;
}

std::string WriteLayout(const BoundLayout& layout) {
    std::string out;
    // Reserves an estimate of 12 characters per line to avoid repeated growth on the long settings
    // layout.
    out.reserve(layout.slots.size() * 12);
    for (const LayoutSlot& s : layout.slots) Write(out, s);
    return out;
}

bool ReadLayout(const BoundLayout& layout, std::string_view file, int* badLine) {
    const std::vector<std::string_view> lines = SplitLines(file);
    if (lines.size() != layout.slots.size()) {
        if (badLine) *badLine = 0;
        return false;
    }
    std::vector<Value> values(lines.size());
    // First pass: every line is parsed into values before anything is assigned. A bad line k
    // reports k + 1 and leaves the window as it was.
    for (std::size_t k = 0; k < lines.size(); ++k) {
        if (!ParseLine(lines[k], layout.slots[k].prop, values[k])) {
            if (badLine) *badLine = static_cast<int>(k) + 1;
            return false;
        }
    }
    // Second pass, reached only when all lines parsed: values are assigned in order, skipping a
    // running Break clock so its countdown is not restarted.
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const LayoutSlot& s = layout.slots[k];
        if (s.timer && KeptOnLoad(*s.timer)) continue;
        Assign(s, values[k]);
    }
    return true;
}

}  // namespace lumidaro
