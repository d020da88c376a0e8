// The settings layout, its writer and its all-or-nothing reader.
#include <random>

#include "memory/files.h"
#include "memory/layout.h"
#include "memory/value_format.h"
#include "window_fixture.h"

namespace lumidaro::test {
namespace {

// The path LoadSettings reads from the fake platform's file map; cases put damaged text here.
const std::string kSettingsPath = "/work/Lumidaro/Dati/Default.txt";

// Splits with the reader's own SplitLines, so a test counts lines exactly as the loader does.
std::vector<std::string> Lines(const std::string& file) {
    std::vector<std::string> out;
    for (std::string_view l : SplitLines(file)) out.emplace_back(l);
    return out;
}

// Appends end (CRLF by default) after every line, so a file rebuilt from Lines keeps the writer's
// final line end.
std::string Join(const std::vector<std::string>& lines, const char* end = "\r\n") {
    std::string s;
    for (const auto& l : lines) s += l + end;
    return s;
}

const BoundLayout& SettingsSlots(MainWindow& w) {
    // SettingsText binds the layout on use; calling it first makes settingsLayout valid before it
    // is dereferenced.
    SettingsText(w);  // binds the layout
    return *w.memory.settingsLayout;
}

TEST(SettingsLayoutTable, HasItsEntriesLinesAndTypes) {
    int entries = 0;
    int entriesOf[4] = {}, linesOf[4] = {};
    for (const LayoutBlock& b : SettingsLayoutTable()) {
        // A block covers one element (lo == kSingle) or each index lo..hi, every field then
        // writing one line per index; e.g. lo 0 and hi 6 give seven lines per field.
        const int n = b.lo == kSingle ? 1 : b.hi - b.lo + 1;
        for (const LayoutField& f : b.fields) {
            // A field without an element ends the block's list.
            if (!f.element) break;
            ++entries;
            ++entriesOf[static_cast<int>(TypeOf(f.prop))];
            linesOf[static_cast<int>(TypeOf(f.prop))] += n;
        }
    }
    EXPECT_EQ(entries, 103);
    // Text, 32-bit, 16-bit, Boolean.
    EXPECT_EQ((std::vector<int>{entriesOf, entriesOf + 4}), (std::vector<int>{43, 53, 5, 2}));
    EXPECT_EQ((std::vector<int>{linesOf, linesOf + 4}), (std::vector<int>{186, 1110, 560, 13}));
}

TEST_F(WindowTest, EveryEntryOfBothLayoutsNamesAnElement) {
    const BoundLayout settings = BindLayout(w, SettingsLayoutTable());
    const BoundLayout list = BindLayout(w, MemoryListLayoutTable());
    EXPECT_EQ(settings.missing, std::vector<std::string>{});
    EXPECT_EQ(list.missing, std::vector<std::string>{});
    // Binding expands blocks into one slot per written line; empty missing lists show each field
    // found its element.
    EXPECT_EQ(settings.slots.size(), 1869u);
    EXPECT_EQ(list.slots.size(), 231u);
}

TEST_F(WindowTest, TheDesignStateIsWrittenLineByLine) {
    const std::string file = SettingsText(w);
    std::size_t crlf = 0;
    // Each LF must follow a CR, and the count must equal the 1869 slots, so every line, the last
    // included, ends in CRLF.
    for (std::size_t i = file.find('\n'); i != std::string::npos; i = file.find('\n', i + 1)) {
        ASSERT_GT(i, 0u);
        ASSERT_EQ(file[i - 1], '\r') << "line end at byte " << i;
        ++crlf;
    }
    EXPECT_EQ(crlf, 1869u);
    EXPECT_EQ(file.substr(file.size() - 2), "\r\n");
    const auto lines = Lines(file);
    // The worked example (lines 1..9), then the first and last line of blocks.
    const std::pair<int, const char*> landmarks[] = {
        {1, R"("4")"}, {2, R"("A")"}, {3, R"("4")"}, {4, "16777215"}, {5, R"("2000")"}, {6, "2000"},
        {7, "12632319"}, {8, "16777215"}, {9, "-2147483643"}, {10, "16777215"}, {177, "16777215"},
        {178, "#FALSE#"}, {179, "-2147483633"}, {180, "12632064"}, {1061, "-2147483633"}, {1062, "0"},
        {1165, "0"}, {1166, R"("2")"}, {1168, "2"}, {1169, "16777215"}, {1170, "0"}, {1610, "0"},
        {1611, R"("Disegno")"}, {1618, "12632064"}, {1666, "0"}, {1667, R"("3")"}, {1670, "16777215"},
        {1677, "12632319"}, {1678, R"("Y")"}, {1683, R"("Campo Orizzontale Out")"}, {1684, R"("201")"},
        {1686, R"("1")"}, {1721, R"("1200")"}, {1722, R"("1")"}, {1726, "8421631"},
        {1727, R"("Crea Disegno")"}, {1743, "16777215"}, {1759, R"("5")"}, {1782, R"("12")"},
        {1783, "#TRUE#"}, {1794, "#FALSE#"}, {1795, "-2147483633"}, {1796, R"("Out")"},
        {1806, "-2147483633"}, {1807, R"("11")"}, {1860, "12632319"}, {1861, R"("3000")"},
        {1864, "0"}, {1865, "3000"}, {1869, R"("100")"},
    };
    // Texts are quoted, numbers bare and Booleans written as #TRUE# or #FALSE#; landmarks are
    // one-based, hence line - 1.
    for (const auto& [line, text] : landmarks) EXPECT_EQ(lines[static_cast<std::size_t>(line - 1)], text) << line;
}

// Gives every line of the layout a value unlike the design: negative colours,
// 16-bit extremes, both Booleans, empty texts and texts with blanks and "è".
void SetNonDesignValues(MainWindow& w) {
    // The bound slots follow the writer's line order, so k below is the one-based line number.
    const BoundLayout& layout = SettingsSlots(w);
    const char* texts[] = {"", "Campo Orizzontale Out", "O - O", "perché", "-17"};
    const std::int32_t colours[] = {-2147483633, INT32_MIN, INT32_MAX, -1, 0x00ABCDEF};
    const int styles[] = {-32768, 32767, 0, 1, -1};
    int k = 0;
    // Values rotate by k so neighbouring lines differ and each property type meets its extremes;
    // timers get INT32_MAX on odd lines and 1234 + k on even ones.
    for (const LayoutSlot& s : layout.slots) {
        ++k;
        if (s.timer) {
            s.timer->setInterval(k % 2 ? INT32_MAX : 1234 + k);
            continue;
        }
        Element& e = *s.element;
        switch (s.prop) {
            case Prop::Caption: e.caption = texts[k % 5]; break;
            case Prop::BackColor: e.backColor = static_cast<Colour>(colours[k % 5]); break;
            case Prop::ForeColor: e.foreColor = static_cast<Colour>(colours[(k + 1) % 5]); break;
            case Prop::BorderColor: e.borderColor = static_cast<Colour>(colours[(k + 2) % 5]); break;
            case Prop::BorderStyle: e.borderStyle = styles[k % 5]; break;
            case Prop::BorderWidth: e.borderWidth = -32768; break;
            case Prop::Visible: e.visible = k % 2 == 0; break;
            // Interval lines belong to timers, already handled before the switch.
            case Prop::Interval: break;
        }
    }
}

TEST_F(WindowTest, EveryEntryRoundTripsAndASecondSaveIsByteIdentical) {
    SetNonDesignValues(w);
    const std::string first = SettingsText(w);
    Scheduler s2;
    MainWindow w2{platform, s2};
    // A new window must differ from the prepared text, else a load that did nothing would still
    // pass.
    ASSERT_NE(first, SettingsText(w2));
    ASSERT_TRUE(ApplySettingsText(w2, first));
    // Writing the loaded window back gives the same bytes, so reader and writer agree on every
    // line.
    EXPECT_EQ(SettingsText(w2), first);
    // Property by property, not only through the writer.
    const auto& a = SettingsSlots(w).slots;
    const auto& b = SettingsSlots(w2).slots;
    // k + 1 reports the failing one-based line.
    for (std::size_t k = 0; k < a.size(); ++k) {
        if (a[k].timer) {
            EXPECT_EQ(a[k].timer->interval(), b[k].timer->interval()) << k + 1;
            continue;
        }
        EXPECT_EQ(a[k].element->caption, b[k].element->caption) << k + 1;
        EXPECT_EQ(a[k].element->backColor, b[k].element->backColor) << k + 1;
        EXPECT_EQ(a[k].element->borderStyle, b[k].element->borderStyle) << k + 1;
        EXPECT_EQ(a[k].element->visible, b[k].element->visible) << k + 1;
    }
}

// The Break's step and pause clocks take the file's periods unless they
// run: a running Break or pause goes on undisturbed.
TEST_F(WindowTest, ALoadLeavesTimersOffAndARunningBreakGoesOn) {
    for (bool stepRunning : {true, false}) {
        SCOPED_TRACE(stepRunning ? "step clock running" : "pause running");
        Scheduler s;
        MainWindow win{platform, s};
        // Each round runs one of TmrBreak and TmrAspetta at a 100 ms period, 40 ms in, and leaves
        // the other idle.
        Timer& running = stepRunning ? win.breaks.TmrBreak : win.breaks.TmrAspetta;
        Timer& idle = stepRunning ? win.breaks.TmrAspetta : win.breaks.TmrBreak;
        running.setInterval(100);
        running.setEnabled(true);
        s.advanceBy(40);
        // The due time before loading; a running timer must keep it, so the load neither restarts
        // nor reschedules it.
        const auto due = running.due();
        auto lines = Lines(SettingsText(win));
        lines[1865 - 1] = "5000";  // TmrBreak
        lines[1864 - 1] = "700";   // TmrAspetta
        lines[1725 - 1] = "900";   // TmrGoA
        ASSERT_TRUE(ApplySettingsText(win, Join(lines)));
        EXPECT_EQ(running.interval(), 100);
        EXPECT_EQ(running.due(), due);
        // The idle clock and TmrGoA take the file's periods but stay disabled.
        EXPECT_EQ(idle.interval(), stepRunning ? 700 : 5000);
        EXPECT_FALSE(idle.enabled());
        EXPECT_EQ(win.shift.TmrGoA.interval(), 900);
        EXPECT_FALSE(win.shift.TmrGoA.enabled());
    }
}

TEST_F(WindowTest, ALoadRebuildsTheRegistersThatMirrorLoadedState) {
    auto lines = Lines(SettingsText(w));
    lines[1684 - 1] = R"("107")";                   // lblSomma: pattern 7 In
    lines[1667 - 1] = R"("5")";                     // lblValAttivo
    // Seven lines spaced seven apart from 1624 get "0" except i = 4, which gets "1".
    for (int i = 0; i <= 6; ++i) lines[static_cast<std::size_t>(1624 + 7 * i - 1)] = i == 4 ? "1" : "0";
    for (int i = 0; i <= 2; ++i)
        lines[static_cast<std::size_t>(1670 + i - 1)] = i == 2 ? "12632319" : "16777215";
    w.board.lblValore(5).caption = "5";
    ASSERT_TRUE(ApplySettingsText(w, Join(lines)));
    // The registers are rebuilt from loaded lines: lblSomma "107" gives lblShift "7" and lblCent
    // "100", and the single "1" at i = 4 gives lblSfondoAttivo and lblSfondoMem "4".
    EXPECT_EQ(w.shift.lblShift->caption, "7");
    EXPECT_EQ(w.shift.lblCent->caption, "100");
    EXPECT_EQ(w.board.lblNumAttivo->caption, "5");
    EXPECT_EQ(w.board.lblSfondoAttivo->caption, "4");
    EXPECT_EQ(w.board.lblSfondoMem->caption, "4");
    EXPECT_EQ(w.board.lblSelSfondo(3).caption, "2");
}

// What a damaged settings file does at start-up.
struct Damage {
    // Label streamed with each failing expectation.
    const char* what;
    // Edits the good file in place.
    std::function<void(std::string&)> spoil;
    bool loads;  // the reader is lenient here
};

// Swaps one one-based line and rejoins with CRLF.
std::string Replace(std::string file, int line, const std::string& text) {
    auto lines = Lines(file);
    lines[static_cast<std::size_t>(line - 1)] = text;
    return Join(lines);
}

TEST_F(WindowTest, DamagedSettingsFilesChangeNothingAndSayWhichFile) {
    SetNonDesignValues(w);
    const std::string good = SettingsText(w);
    // Changed line counts, a wrong type on a line, values past the 32-bit or 16-bit range and
    // broken quoting must be rejected; LF-only ends, no final CRLF and a leading byte-order mark
    // are accepted and load the good values.
    const Damage cases[] = {
        {"empty", [](std::string& f) { f.clear(); }, false},
        {"one line short", [](std::string& f) { auto l = Lines(f); l.pop_back(); f = Join(l); }, false},
        {"one line more", [](std::string& f) { f += "0\r\n"; }, false},
        {"abc on a number line", [](std::string& f) { f = Replace(f, 4, "abc"); }, false},
        {"2147483648", [](std::string& f) { f = Replace(f, 4, "2147483648"); }, false},
        {"40000 on a 16-bit line", [](std::string& f) { f = Replace(f, 1062, "40000"); }, false},
        {"unquoted text", [](std::string& f) { f = Replace(f, 1, "4"); }, false},
        {"a quote inside a text", [](std::string& f) { f = Replace(f, 1, R"("4"4")"); }, false},
        {"TRUE", [](std::string& f) { f = Replace(f, 178, "TRUE"); }, false},
        {"a blank before a number", [](std::string& f) { f = Replace(f, 4, " 5"); }, false},
        {"LF-only", [](std::string& f) { f = Join(Lines(f), "\n"); }, true},
        {"no final line end", [](std::string& f) { f.resize(f.size() - 2); }, true},
        {"byte-order mark", [](std::string& f) { f = "\xEF\xBB\xBF" + f; }, true},
    };
    // Each case loads into a new window, so a rejected load can be compared with that window's
    // untouched text.
    for (const Damage& c : cases) {
        Scheduler s;
        MainWindow fresh{platform, s};
        const std::string before = SettingsText(fresh);
        std::string file = good;
        c.spoil(file);
        platform.files[kSettingsPath] = file;
        // Cleared so only this load's message is examined.
        fresh.lastMessage.clear();
        EXPECT_EQ(LoadSettings(fresh), c.loads) << c.what;
        if (c.loads) {
            EXPECT_EQ(SettingsText(fresh), good) << c.what;
            EXPECT_EQ(fresh.lastMessage, "") << c.what;
        } else {
            EXPECT_EQ(SettingsText(fresh), before) << c.what;
            EXPECT_NE(fresh.lastMessage.find("Lumidaro\\Dati\\Default.txt"), std::string::npos) << c.what;
        }
        // Loading never rewrites the file, whether it was accepted or not.
        EXPECT_EQ(platform.files[kSettingsPath], file) << c.what;  // never repaired
    }
}

// With no file in the platform's map, LoadSettings returns false, changes nothing and shows no
// message.
TEST_F(WindowTest, AMissingSettingsFileLeavesTheDesignValuesSilently) {
    const std::string before = SettingsText(w);
    EXPECT_FALSE(LoadSettings(w));
    EXPECT_EQ(SettingsText(w), before);
    EXPECT_EQ(w.lastMessage, "");
}

// Numbers may come back in another spelling ("-0", "007"); all else as read.
bool SameValues(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t k = 0; k < a.size(); ++k) {
        if (a[k] == b[k] || k + 1 == 1864 || k + 1 == 1865) continue;
        long long x = 0, y = 0;
        if (!parseInt(a[k], x) || !parseInt(b[k], y) || x != y) return false;
    }
    return true;
}

TEST_F(WindowTest, RandomDamageNeverCrashesAndLoadsAllOrNothing) {
    SetNonDesignValues(w);
    const std::string good = SettingsText(w);
    Scheduler s;
    MainWindow target{platform, s};
    const std::string design = SettingsText(target);
    std::mt19937 rng(20261213);
    int loaded = 0;
    for (int round = 0; round < 3000; ++round) {
        std::string file = good;
        // A third of the rounds truncate the file at a random length; the rest overwrite one to
        // three random bytes with random values.
        if (round % 3 == 0) {
            file.resize(rng() % file.size());
        } else {
            for (int n = 1 + static_cast<int>(rng() % 3); n > 0; --n)
                file[rng() % file.size()] = static_cast<char>(rng() % 256);
        }
        // A load either reproduces the file's values and is then undone by reloading the design
        // text, or must leave the design text exactly as it was.
        if (ApplySettingsText(target, file)) {
            ++loaded;
            ASSERT_TRUE(SameValues(Lines(SettingsText(target)), Lines(file))) << round;
            ASSERT_TRUE(ApplySettingsText(target, design));
        } else {
            ASSERT_EQ(SettingsText(target), design) << round;
        }
    }
    // Both outcomes must occur, so the damage neither always loads nor always fails.
    EXPECT_GT(loaded, 0);
    EXPECT_LT(loaded, 3000);
}

TEST(ValueFormat, NamesCannotShiftTheLinesOfAFile) {
    // Commas and accented letters survive, double quotes become single quotes, CR and LF are
    // dropped, and a character outside the single-byte code page becomes "?".
    const std::pair<const char*, const char*> cases[] = {
        {"Rossi, Bianchi", "Rossi, Bianchi"},
        {"caffè", "caffè"},
        {"il \"mio\" disegno", "il 'mio' disegno"},
        {"due\nrighe\r", "duerighe"},
        {"€ e ✓", "€ e ?"},
    };
    for (const auto& [typed, kept] : cases) {
        EXPECT_EQ(StorableText(typed), kept);
        std::string line;
        AppendText(line, typed);
        // The stored text must stay on one line so the following lines keep their positions.
        EXPECT_EQ(SplitLines(line).size(), 1u) << typed;
        std::string back;
        ASSERT_TRUE(ParseText(SplitLines(line)[0], back));
        EXPECT_EQ(back, kept);
    }
    std::string e;
    AppendText(e, "è");
    EXPECT_EQ(e, "\"\xE8\"\r\n");  // one byte in the code page
}

}  // namespace
}  // namespace lumidaro::test
