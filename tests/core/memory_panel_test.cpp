// The memory panel, the memory list, start-up and "Esc".
#include "app/info_window.h"
#include "app/startup.h"
#include "memory/files.h"
#include "memory/value_format.h"
#include "window_fixture.h"

namespace lumidaro::test {
namespace {

// Slot files are named by their key under this folder: slot 3 is "3.txt" and preset A is "A.txt".
// Error messages name them with backslashes, as in "Lumidaro\\Save\\3.txt".
const std::string kSave = "/work/Lumidaro/Save/";
const std::string kList = "/work/Lumidaro/Dati/Memorie.txt";
const std::string kSettings = "/work/Lumidaro/Dati/Default.txt";

// A fixture on WindowTest that writes three memory files and marks two slots, so each test starts
// with one stored slot, one current slot and a board that matches neither.
class MemoryPanel : public WindowTest {
protected:
    Memory& m = w.memory;
    // Slot 3 holds a memory whose cell 1 is red; slot 4 is current (cell 1 blue).
    void SetUp() override {
        w.board.lblLum(1).backColor = 0x0000FF;
        platform.files[kSave + "3.txt"] = SettingsText(w);
        // "A.txt" gets the same settings as slot 4, so loading preset A (key 11) shows the same
        // cell colour as slot 4.
        w.board.lblLum(1).backColor = 0xFF0000;
        platform.files[kSave + "4.txt"] = SettingsText(w);
        platform.files[kSave + "A.txt"] = SettingsText(w);
        // The board ends on a third colour, which the tests call "kept": if cell 1 still has it,
        // nothing was loaded.
        w.board.lblLum(1).backColor = 0x00FF00;
        m.lblComb(3).caption = "tre";
        m.lblComb(3).backColor = ColourStored;
        m.lblComb(4).caption = "quattro";
        m.lblComb(4).backColor = ColourPressed;
        // Redraws the digit keys from lblComb for the decade shown, so lblSave(3) and lblSave(4)
        // take the colours set above.
        ShowMemoryDecade(w);
    }
    // Reaches a mode by the clicks a user would make; "none" clicks nothing. It assumes the panel
    // starts in no mode, which the case loop ensures.
    void Arm(const std::string& mode) {
        if (mode == "save") lblComandiVari_Click(w, 1);
        if (mode == "delete") lblCanc_Click(w);
    }
    // Reads the mode back from key colours only. The Save key is checked first, so if both keys
    // were selected the result would be "save".
    std::string Mode() {
        if (m.lblComandiVari(1).backColor == ColourSelected) return "save";
        if (m.lblCanc->backColor == ColourSelected) return "delete";
        return "none";
    }
};

TEST_F(MemoryPanel, StateMachine) {
    struct Case {
        const char* mode;
        int key;  // a digit key, 11 preset A, -1 "Save", -2 "Canc"
        const char* next;
        bool entryOpen;
        Colour cell1;  // what the board shows afterwards
    };
    const Colour kept = 0x00FF00, red = 0x0000FF, blue = 0xFF0000;
    // Key 3 is stored but not current, key 4 is current and key 5 is empty. With no mode armed, 3
    // and 4 load their colours and 5 does nothing. In save mode, a digit opens the name entry
    // without loading, while preset A loads. In delete mode, slot 3 ends the mode without loading,
    // but the current slot 4 and preset A load blue and the mode stays armed.
    const Case cases[] = {
        {"none", -1, "save", false, kept},      {"none", -2, "delete", false, kept},
        {"none", 3, "none", false, red},        {"none", 4, "none", false, blue},
        {"none", 5, "none", false, kept},       {"save", -1, "none", false, kept},
        {"save", -2, "delete", false, kept},    {"save", 5, "save", true, kept},
        {"save", 3, "save", true, kept},        {"delete", -2, "none", false, kept},
        {"delete", -1, "save", false, kept},    {"delete", 3, "none", false, kept},
        {"delete", 4, "delete", false, blue},   {"delete", 5, "delete", false, kept},
        {"delete", 11, "delete", false, blue},  {"save", 11, "save", false, blue},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " key " + std::to_string(c.key));
        // SetUp does not reset the mode colours or the entry frame, so they are cleared here.
        // SetUp then rewrites the files and captions a previous case may have changed.
        m.lblCanc->backColor = ColourNormal;
        m.lblComandiVari(1).backColor = ColourNormal;
        m.FraMemoria->visible = false;
        SetUp();
        Arm(c.mode);
        if (c.key == -1) lblComandiVari_Click(w, 1);
        if (c.key == -2) lblCanc_Click(w);
        // Digits and 11 go to the slot keys; the negative codes go to the two command keys above.
        if (c.key >= 0) lblSave_Click(w, c.key);
        EXPECT_EQ(Mode(), c.next);
        EXPECT_EQ(m.FraMemoria->visible, c.entryOpen);
        EXPECT_EQ(w.board.lblLum(1).backColor, c.cell1);
    }
}

TEST_F(MemoryPanel, LoadingMarksOneSlotAndOneKeyAndNamesIt) {
    lblSave_Click(w, 3);
    EXPECT_EQ(m.lblSelez->caption, "3");
    EXPECT_EQ(m.lblNomefile->caption, "tre");
    int pressed = 0;
    // lblComb has entries 0 to 105. Exactly one must be pressed: loading slot 3 returns slot 4
    // from pressed to stored.
    for (int i = 0; i <= 105; ++i) pressed += m.lblComb(i).backColor == ColourPressed;
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(m.lblComb(3).backColor, ColourPressed);
    EXPECT_EQ(m.lblComb(4).backColor, ColourStored);
    EXPECT_EQ(m.lblSave(3).backColor, ColourPressed);
    EXPECT_EQ(m.lblSave(4).backColor, ColourStored);
}

// Three failing loads: slot 7 is stored but has no file, slot 8's file holds one quoted line, and
// key 12 has no file in this fixture. Each must leave the settings unchanged, post a message and
// keep slot 4 as the current one.
TEST_F(MemoryPanel, AMissingOrDamagedMemoryChangesNothingAndIsReported) {
    m.lblComb(7).backColor = ColourStored;
    platform.files[kSave + "8.txt"] = "\"rotto\"\r\n";
    m.lblComb(8).backColor = ColourStored;
    ShowMemoryDecade(w);
    for (int key : {7, 8, 12}) {
        SCOPED_TRACE(key);
        // The settings text is taken again on each pass, so every key is checked against the
        // window as it is just before that click.
        const std::string before = SettingsText(w);
        w.lastMessage.clear();
        lblSave_Click(w, key);
        EXPECT_EQ(SettingsText(w), before);
        EXPECT_NE(w.lastMessage, "");
        EXPECT_EQ(m.lblSelez->caption, "A");
        EXPECT_EQ(m.lblComb(4).backColor, ColourPressed);
        EXPECT_EQ(m.lblSave(key).backColor, ColourStored);
    }
}

// Save mode plus an empty slot opens the entry with an empty name and gives it the keyboard.
// Pressing Enter (13) writes the file, names and marks the slot, and closes everything.
TEST_F(MemoryPanel, SavingNamesAndMarksTheSlotAfterItsFileIsWritten) {
    lblComandiVari_Click(w, 1);
    lblSave_Click(w, 5);
    EXPECT_EQ(m.lblSelez->caption, "5");
    EXPECT_EQ(m.TxtNomeMemoria->caption, "");
    EXPECT_EQ(w.focus, m.TxtNomeMemoria);
    for (int key : std::vector<int>{'P', 'e', 'r', 'c', 'h', 0xE8, '"', ',', 8, '!'}) TxtNomeMemoria_KeyPress(w, key);
    // The expected caption has no double quote and no comma left in it, after the backspace (8)
    // and the "!".
    EXPECT_EQ(m.TxtNomeMemoria->caption, "Perchè'!");
    TxtNomeMemoria_KeyPress(w, 13);
    // The slot file must equal the window's current settings text at the moment Enter was pressed.
    EXPECT_EQ(platform.files[kSave + "5.txt"], SettingsText(w));
    EXPECT_EQ(m.lblComb(5).caption, "Perchè'!");
    EXPECT_EQ(m.lblNomefile->caption, "Perchè'!");
    EXPECT_EQ(m.lblComb(5).backColor, ColourPressed);
    EXPECT_EQ(m.lblComb(4).backColor, ColourStored);
    EXPECT_FALSE(m.FraMemoria->visible);
    EXPECT_EQ(Mode(), "none");
}

// Writes to "3.txt" are made to fail while the entry is open on slot 3. Clicking OK (lblSalvaComb
// index 0) must then keep the old file, slot names, colours and current name, and only report the
// path.
TEST_F(MemoryPanel, AFailingSaveKeepsTheOldFileAndThePanel) {
    platform.files[kSave + "3.txt"] = "old";
    platform.failingWrites.insert(kSave + "3.txt");
    lblComandiVari_Click(w, 1);
    lblSave_Click(w, 3);
    m.TxtNomeMemoria->caption = "nuovo";
    lblSalvaComb_Click(w, 0);
    EXPECT_EQ(platform.files[kSave + "3.txt"], "old");
    EXPECT_NE(w.lastMessage.find("Lumidaro\\Save\\3.txt"), std::string::npos);
    EXPECT_EQ(m.lblComb(3).caption, "tre");
    EXPECT_EQ(m.lblComb(3).backColor, ColourStored);
    EXPECT_EQ(m.lblComb(4).backColor, ColourPressed);
    EXPECT_EQ(m.lblNomefile->caption, "Default");
    EXPECT_TRUE(m.FraMemoria->visible);  // the user may cancel or try again
}

// Key 1 steps the decade back, wrapping from 0 to 9. Key 2 steps forward at once on mouse down,
// and while held TmrScorriMemo steps again after 150 ms, going 0 to 1. Mouse up stops the timer.
TEST_F(MemoryPanel, DecadeKeysWrapAndAnOddDecadeReachesNoSlot) {
    lblMemo_MouseDown(w, 1);
    lblMemo_MouseUp(w, 1);
    EXPECT_EQ(m.lblMemo(0).caption, "9");
    lblMemo_MouseDown(w, 2);
    EXPECT_EQ(m.lblMemo(0).caption, "0");
    scheduler.advanceBy(150);
    EXPECT_EQ(m.lblMemo(0).caption, "1");
    lblMemo_MouseUp(w, 2);
    EXPECT_FALSE(m.TmrScorriMemo.enabled());

    // A decade caption that is not a single digit: the slot key loads nothing and the forward key
    // leaves "12" as it is.
    m.lblMemo(0).caption = "12";
    m.lblSave(3).backColor = ColourStored;
    const std::string before = SettingsText(w);
    lblSave_Click(w, 3);
    lblMemo_MouseDown(w, 2);
    lblMemo_MouseUp(w, 2);
    EXPECT_EQ(m.lblMemo(0).caption, "12");
    EXPECT_EQ(SettingsText(w), before);
}

// The entry was opened on slot 3 under decade 0, then the decade moved to 1. OK still saves to
// slot 3 and then redraws keys 0 to 9 from lblComb(10) to lblComb(19).
TEST_F(MemoryPanel, OkRedrawsTheDigitKeysForTheDecadeShown) {
    lblComandiVari_Click(w, 1);
    lblSave_Click(w, 3);
    lblMemo_MouseDown(w, 2);  // decade 1 while the entry is open
    lblMemo_MouseUp(w, 2);
    lblSalvaComb_Click(w, 0);
    EXPECT_EQ(m.lblComb(3).backColor, ColourPressed);  // the slot set on opening
    for (int i = 0; i <= 9; ++i) EXPECT_EQ(m.lblSave(i).backColor, m.lblComb(10 + i).backColor) << i;
}

// Round trip through a fresh window: names with a comma, an accented letter and an empty name,
// decade "7" and key 14 pressed. The file has 231 lines for these captions.
TEST_F(MemoryPanel, TheListRoundTripsNamesStatesAndKeys) {
    m.lblComb(0).caption = "Rossi, Bianchi";
    m.lblComb(1).caption = "caffè";
    m.lblComb(2).caption = "";
    m.lblMemo(0).caption = "7";
    m.lblSave(14).backColor = ColourPressed;
    ASSERT_TRUE(SaveMemoryList(w));
    EXPECT_EQ(SplitLines(platform.files[kList]).size(), 231u);
    Scheduler s2;
    MainWindow w2{platform, s2};
    ASSERT_TRUE(LoadMemoryList(w2));
    EXPECT_EQ(MemoryListText(w2), MemoryListText(w));
    EXPECT_EQ(w2.memory.lblComb(1).caption, "caffè");

    // nullptr stands for the saved file with its quoted "7" replaced by "x". The other two are an
    // empty file and a single quoted line. Each must be refused whole and reported with the file
    // name.
    for (const char* damaged : std::vector<const char*>{nullptr, "", "\"x\"\r\n"}) {
        std::string file = platform.files[kList];
        if (damaged) file = damaged;
        else file.replace(file.find("\"7\""), 3, "\"x\"");  // a decade that is no digit
        platform.files[kList] = file;
        Scheduler s3;
        MainWindow w3{platform, s3};
        const std::string before = MemoryListText(w3);
        EXPECT_FALSE(LoadMemoryList(w3));
        EXPECT_EQ(MemoryListText(w3), before);
        EXPECT_NE(w3.lastMessage.find("Memorie.txt"), std::string::npos);
    }
}

// Start-up applies the saved settings to both cell arrays, so lblLum(7) and lblLum2(7) match. It
// restores the slot marks from the list, yet the selection caption reads "Def" and the name
// "Default" whatever the list held.
TEST_F(WindowTest, StartUpReadsTheSettingsAndTheListThenNamesTheDefault) {
    w.board.lblLum(7).backColor = 0x123456;
    w.memory.lblComb(9).backColor = ColourPressed;
    w.memory.lblSelez->caption = "9";
    platform.files[kSettings] = SettingsText(w);
    platform.files[kList] = MemoryListText(w);
    Scheduler s2;
    MainWindow w2{platform, s2};
    Form_Load(w2);
    EXPECT_EQ(w2.board.lblLum(7).backColor, 0x123456u);
    EXPECT_EQ(w2.board.lblLum2(7).backColor, 0x123456u);
    EXPECT_EQ(w2.memory.lblComb(9).backColor, ColourPressed);
    EXPECT_EQ(w2.memory.lblSelez->caption, "Def");
    EXPECT_EQ(w2.memory.lblNomefile->caption, "Default");
    EXPECT_EQ(w2.lastMessage, "");
}

// A window built straight from its design gives the reference values. After Form_Load fails on the
// damaged file, the board must equal that reference, and the file must not be rewritten.
TEST_F(WindowTest, ADamagedSettingsFileAtStartUpShowsAMessageAndTheDesignValues) {
    platform.files[kSettings] = "\"4\"\r\nabc\r\n";
    Scheduler s2;
    MainWindow design{platform, s2};
    const std::string before = SettingsText(design);
    Form_Load(w);
    EXPECT_NE(w.lastMessage.find("Default.txt"), std::string::npos);
    EXPECT_EQ(platform.files[kSettings], "\"4\"\r\nabc\r\n");
    EXPECT_EQ(w.board.lblLum(1).backColor, design.board.lblLum(1).backColor);
}

// Esc is lblComandiVari index 2. It writes exactly two files, settings first and then the list,
// and only after that asks for the info window and the close. The lamp is lit while the flag is
// off, and the expected flag line shows the saved flag following the lamp.
TEST_F(WindowTest, EscSavesTheSettingsThenTheListThenShowsTheInfoWindowAndCloses) {
    std::vector<std::string> order;
    w.showInfoWindowRequested = [&] { order.push_back("info"); };
    w.closeRequested = [&] { order.push_back("close"); };
    w.breaks.lblSpiaBreak->backColor = ColourSelected;
    w.breaks.lblBreakMode(21).backColor = ColourNormal;
    w.memory.lblComandiVari(1).backColor = ColourSelected;
    w.memory.FraMemoria->visible = true;  // an open entry is dropped
    w.shift.TmrGoA.setEnabled(true);
    lblComandiVari_Click(w, 2);
    EXPECT_EQ(order, (std::vector<std::string>{"info", "close"}));
    EXPECT_EQ(platform.writes, 2);
    EXPECT_EQ(platform.files[kSettings], SettingsText(w));
    EXPECT_EQ(platform.files[kList], MemoryListText(w));
    EXPECT_EQ(SplitLines(platform.files[kSettings])[1860 - 1], "12632319");  // the repeat flag
    EXPECT_EQ(w.infoWindow().lblAvvertimento2->caption, "...alla prossima!");
    EXPECT_TRUE(w.closed);
    EXPECT_FALSE(w.shift.TmrGoA.enabled());
}

// When the settings write fails, Esc still closes, prefixes the farewell with the failure, and
// leaves no settings file behind.
TEST_F(WindowTest, EscWithAFailedSaveStillClosesAndSaysSo) {
    platform.failingWrites.insert(kSettings);
    lblComandiVari_Click(w, 2);
    EXPECT_TRUE(w.closed);
    EXPECT_EQ(w.infoWindow().lblAvvertimento2->caption, "Impostazioni non salvate. ...alla prossima!");
    EXPECT_EQ(platform.files.count(kSettings), 0u);
}

}  // namespace
}  // namespace lumidaro::test
