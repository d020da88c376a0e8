/*
 * Builds the colour values with their background swatches, the 104-entry palette, the hidden
 * renumber keys and the hidden Command1 button, and handles their clicks. lblValore(k) holds value
 * k's colours and number, lblSfondo(k) its swatch, and lblTav(k) the palette entry it uses. A
 * border on a palette entry marks it as in use. Selecting a value copies its index, colours and
 * number into lblValAttivo and lblNumAttivo, which the other handlers read. Renumbering and the
 * random colour change keep those registers in step with the value they alter.
 */
#include "board/palette.h"

#include <string>

#include "app/main_window.h"
#include "board/board.h"
#include "board/random.h"

namespace lumidaro {

namespace {

// paletteIndex goes as text into the value's lblTav caption, where
// AssignRandomColourToSelectedValue reads it back.
struct ValueDesign {
    const char* number;
    const char* paletteIndex;
    Colour colour;
    Colour numberColour;
};

// Each colour equals the palette entry named by its paletteIndex, and each number colour matches
// that entry's black or white.
constexpr ValueDesign kValues[7] = {
    {"0", "55", 0x00C0C000, 0x00000000}, {"1", "22", 0x0000FFFF, 0x00000000},
    {"2", "14", 0x000080FF, 0x00000000}, {"3", "6", 0x000000FF, 0x00000000},
    {"4", "86", 0x00FF00FF, 0x00000000}, {"5", "78", 0x00FF0080, 0x00FFFFFF},
    {"6", "70", 0x00FF0000, 0x00FFFFFF},
};

// The number colour a value gets from an entry: black, white, or (entry 67)
// the toolkit's default label text colour.
enum NumberColour { kBlack, kWhite, kDefault };

struct Entry {
    Colour colour;
    NumberColour number;
};

// Entries 1..104: twelve hue rows of eight shades, then the greys.
constexpr Entry kPalette[104] = {
    {0x00404080, kWhite}, {0x005555AA, kBlack}, {0x008D8DC7, kBlack}, {0x00AAAAFF, kBlack},
    {0x005555FF, kBlack}, {0x000000FF, kBlack}, {0x000000AA, kWhite}, {0x00000055, kWhite},
    {0x00385572, kWhite}, {0x005480AB, kBlack}, {0x008DAAC7, kBlack}, {0x00C0E0FF, kBlack},
    {0x0055AAFF, kBlack}, {0x000080FF, kBlack}, {0x000055AA, kWhite}, {0x00002B55, kWhite},
    {0x00387272, kWhite}, {0x0054ABAB, kBlack}, {0x008DC7C7, kBlack}, {0x00AAFFFF, kBlack},
    {0x0080FFFF, kBlack}, {0x0000FFFF, kBlack}, {0x0000AAAA, kBlack}, {0x00005555, kWhite},
    {0x00387255, kWhite}, {0x0054AB80, kBlack}, {0x008DC7AA, kBlack}, {0x00AAFFD5, kBlack},
    {0x0055FFAA, kBlack}, {0x0000FF80, kBlack}, {0x0000AA55, kWhite}, {0x0000552B, kWhite},
    {0x00387238, kWhite}, {0x0055AA55, kBlack}, {0x008DC78D, kBlack}, {0x00AAFFAA, kBlack},
    {0x0055FF55, kBlack}, {0x0000FF00, kBlack}, {0x0000AA00, kBlack}, {0x00005500, kWhite},
    {0x00557238, kWhite}, {0x0080AA55, kBlack}, {0x00AAC78D, kBlack}, {0x00D5FFAA, kBlack},
    {0x00AAFF55, kBlack}, {0x0080FF00, kBlack}, {0x0055AA00, kWhite}, {0x002B5500, kWhite},
    {0x00727238, kWhite}, {0x00AAAA55, kBlack}, {0x00C7C78D, kBlack}, {0x00FFFFAA, kBlack},
    {0x00FFFF55, kBlack}, {0x00FFFF00, kBlack}, {0x00C0C000, kBlack}, {0x00555500, kWhite},
    {0x00725538, kWhite}, {0x00AA8055, kBlack}, {0x00C7AA8D, kBlack}, {0x00FFD5AA, kBlack},
    {0x00FFAA55, kBlack}, {0x00FF8000, kBlack}, {0x00AA5500, kWhite}, {0x00552B00, kWhite},
    {0x00723838, kWhite}, {0x00AA5555, kWhite}, {0x00C78D8D, kDefault}, {0x00FFAAAA, kBlack},
    {0x00FF5555, kWhite}, {0x00FF0000, kWhite}, {0x00AA0000, kWhite}, {0x00550000, kWhite},
    {0x00723855, kWhite}, {0x00AA5580, kWhite}, {0x00C78DAA, kBlack}, {0x00FFAAD5, kBlack},
    {0x00FF55AA, kBlack}, {0x00FF0080, kWhite}, {0x00AA0055, kWhite}, {0x0055002B, kWhite},
    {0x00723872, kWhite}, {0x00AA55AA, kBlack}, {0x00C78DC7, kBlack}, {0x00FFAAFF, kBlack},
    {0x00FF55FF, kBlack}, {0x00FF00FF, kBlack}, {0x00AA00AA, kWhite}, {0x00550055, kWhite},
    {0x00553872, kWhite}, {0x008055AA, kBlack}, {0x00AA8DC7, kBlack}, {0x00D5AAFF, kBlack},
    {0x00AA55FF, kBlack}, {0x008000FF, kBlack}, {0x005500AA, kWhite}, {0x002B0055, kWhite},
    {0x00FFFFFF, kBlack}, {0x00EBEBEB, kBlack}, {0x00808080, kWhite}, {0x00404040, kWhite},
    {0x00000000, kWhite}, {0x8000000F, kBlack}, {0x00C0C0C0, kBlack}, {0x00E0E0E0, kBlack},
};

// The grey row is not laid out like the hue rows: Left of entries 97..104.
constexpr float kGreyLeft[8] = {1845, 1605, 645, 405, 165, 1125, 885, 1365};

// These are the paletteIndex numbers of kValues. They are bordered at start, so the random pick
// treats them as taken.
constexpr int kDesignMarks[7] = {6, 14, 22, 55, 70, 78, 86};

Element& StateLabel(ElementTree& t, const char* name, Element& parent) {
    Element& e = t.add(Kind::Label, name, parent);
    e.visible = false;
    return e;
}

void CreateColourValues(MainWindow& w) {
    Board& b = w.board;
    ElementTree& t = w.tree;
    Element& right = w.app.FraPannello(1);
    t.addArray(b.lblValore, Kind::Label, "lblValore", 0, 7, right);
    t.addArray(b.lblSfondo, Kind::Label, "lblSfondo", 0, 7, right);
    t.addArray(b.lblTav, Kind::Label, "lblTav", 0, 7, right);
    for (int k = 0; k <= 7; ++k) {
        Element& v = b.lblValore(k);
        Element& s = b.lblSfondo(k);
        Element& tav = b.lblTav(k);
        tav.visible = false;
        v.alignment = s.alignment = Align::Centre;
        v.width = v.height = s.width = s.height = 255;
        v.fontBold = s.fontBold = true;
        s.caption = "*";
        // Spare 7 goes to FraLum2 and gets no position, colour, number or click handler.
        if (k == 7) {
            t.reparent(v, *w.app.FraLum2);
            t.reparent(s, *w.app.FraLum2);
            continue;
        }
        // Key and swatch share a column per value, so value 6 sits at left 1890, and swatch k
        // starts in value k's colours.
        v.left = s.left = 120.0f + 295.0f * static_cast<float>(k);
        v.top = 5265;
        s.top = 5670;
        v.caption = kValues[k].number;
        v.backColor = s.backColor = kValues[k].colour;
        v.foreColor = s.foreColor = kValues[k].numberColour;
        tav.caption = kValues[k].paletteIndex;
        v.onClick = [&w, k](const MouseArgs&) { lblValore_Click(w, k); };
    }
    // The starting selection is value 3 and background 0. The registers below repeat value 3's
    // colours and number so they agree with the bordered key.
    b.lblValore(3).borderStyle = 1;
    b.lblSfondo(0).borderStyle = 1;

    b.lblValAttivo = &StateLabel(t, "lblValAttivo", right);
    b.lblValAttivo->caption = "3";
    b.lblValAttivo->backColor = 0x000000FF;
    b.lblValAttivo->foreColor = 0x00000000;
    b.lblNumAttivo = &StateLabel(t, "lblNumAttivo", right);
    b.lblNumAttivo->caption = "3";
    b.lblMemoCol = &StateLabel(t, "lblMemoCol", right);
    b.lblMemoCol->backColor = 0x00E0E0E0;
    b.lblValClick = &StateLabel(t, "lblValClick", right);
}

void CreatePalette(MainWindow& w) {
    Board& b = w.board;
    ElementTree& t = w.tree;
    t.addArray(b.lblColore, Kind::Label, "lblColore", 0, 104, w.app.FraPannello(1));
    Element& spare = b.lblColore(0);
    spare.place(3120, 480, 315, 315);
    spare.backColor = 0xFFFFFF;
    spare.foreColor = 0xFFFFFF;
    spare.visible = false;
    for (int n = 1; n <= 104; ++n) {
        Element& e = b.lblColore(n);
        const Entry& entry = kPalette[n - 1];
        const int row = (n - 1) / 8;  // 0..12
        const int m = (n - 1) % 8;    // place in the row, counted from the right
        // Hue entries fill each row right to left from left 1845: entry 10 (row 1, m = 1) lands at
        // left 1605, top 720. Greys take their lefts from kGreyLeft.
        e.place(n <= 96 ? 1845.0f - 240.0f * static_cast<float>(m) : kGreyLeft[n - 97],
                480.0f + 240.0f * static_cast<float>(row), 195, 195);
        e.backColor = entry.colour;
        // A kDefault entry matches neither test and keeps the element's default text colour.
        if (entry.number == kBlack) e.foreColor = 0x000000;
        if (entry.number == kWhite) e.foreColor = 0xFFFFFF;
        e.onClick = [&w, n](const MouseArgs&) { lblColore_Click(w, n); };
    }
    for (int n : kDesignMarks) b.lblColore(n).borderStyle = 1;
}

void CreateRenumberKeys(MainWindow& w) {
    Board& b = w.board;
    ElementTree& t = w.tree;
    t.addArray(b.lblPiù, Kind::Label, "lblPiù", 0, 6, w.app.FraPannello(0));
    const float lefts[7] = {6720, 7005, 7275, 7560, 7845, 8115, 8400};
    for (int k = 0; k <= 6; ++k) {
        Element& e = b.lblPiù(k);
        PlaceKey(e, ">", lefts[k], 6405, 255, 255);
        e.visible = false;
        e.onMouseDown = [&w, k](const MouseArgs&) { lblPiù_MouseDown(w, k); };
        e.onMouseUp = [&w, k](const MouseArgs&) { lblPiù_MouseUp(w, k); };
        e.onClick = [&w, k](const MouseArgs&) { lblPiù_Click(w, k); };
    }
    b.TmrColori.onTick = [&w] { TmrColori_Timer(w); };

    Element& c = t.add(Kind::Button, "Command1", t.window());
    c.caption = "Command1";
    c.place(11040, 120, 975, 375);
    c.visible = false;
    c.onClick = [&w](const MouseArgs&) { Command1_Click(w); };
    b.Command1 = &c;
}

// One step of renumbering value i: "0".."5" advance by one, "6" wraps to "0".
void RenumberValue(MainWindow& w, int i) {
    Element& value = w.board.lblValore(i);
    int n = 0;
    // A caption outside 0..6 leaves the value unchanged. Seven steps bring a number back to where
    // it started.
    if (!CaptionNumber(value, 0, 6, n)) return;
    value.caption = n == 6 ? "0" : std::to_string(n + 1);
}

}  // namespace

void CreatePaletteElements(MainWindow& w) {
    CreateColourValues(w);
    CreatePalette(w);
    CreateRenumberKeys(w);
}

void lblValore_Click(MainWindow& w, int index) {
    Board& b = w.board;
    // Spare value 7 is rejected here like any other out-of-range index.
    if (index < 0 || index > 6) return;
    Element& value = b.lblValore(index);
    b.lblValAttivo->caption = std::to_string(index);
    b.lblNumAttivo->caption = value.caption;
    CopyColours(*b.lblValAttivo, value);
    // All seven borders are cleared first, so only the chosen key among 0..6 carries one.
    // AssignRandomColourToSelectedValue finds the selection by that border.
    for (int k = 0; k <= 6; ++k) b.lblValore(k).borderStyle = 0;
    value.borderStyle = 1;
}

void lblPiù_MouseDown(MainWindow& w, int index) {
    Board& b = w.board;
    if (!b.lblPiù.contains(index)) return;
    // The held key's index goes to lblValClick for the timer, so holding the key renumbers that
    // value on every tick.
    b.lblValClick->caption = std::to_string(index);
    b.lblPiù(index).backColor = ColourSelected;
    b.TmrColori.setEnabled(true);
}

void lblPiù_MouseUp(MainWindow& w, int index) {
    Board& b = w.board;
    if (!b.lblPiù.contains(index)) return;
    b.lblPiù(index).backColor = ColourNormal;
    // Only the repeat stops; lblValClick keeps the last index.
    b.TmrColori.setEnabled(false);
}

void TmrColori_Timer(MainWindow& w) {
    Board& b = w.board;
    int held = 0;
    // lblNumAttivo is refreshed from the selected value whichever value was held. Cells and swatch
    // pad are renumbered only by lblPiù_Click.
    if (CaptionNumber(*b.lblValClick, 0, 6, held)) RenumberValue(w, held);
    int selected = 0;
    if (CaptionNumber(*b.lblValAttivo, 0, 6, selected))
        b.lblNumAttivo->caption = b.lblValore(selected).caption;
}

void lblPiù_Click(MainWindow& w, int index) {
    Board& b = w.board;
    if (index < 0 || index > 6) return;
    // Renumbering before selecting lets lblNumAttivo take the new number.
    RenumberValue(w, index);
    lblValore_Click(w, index);
    const Colour colour = b.lblValAttivo->backColor;
    const std::string& number = b.lblNumAttivo->caption;
    // Pad swatches and cells are matched by colour, not by number: any whose background equals the
    // value's colour takes the new number. The hidden model always takes it, the display only
    // while numbers are shown.
    for (int k = 0; k <= 24; ++k)
        if (b.lblTotali(k).backColor == colour) b.lblTot(k).caption = number;
    for (int c = 1; c <= 441; ++c) {
        if (b.lblLum(c).backColor != colour) continue;
        b.lblLum2(c).caption = number;
        if (ShowNumbers(w)) b.lblLum(c).caption = number;
    }
}

void Command1_Click(MainWindow& w) { AssignRandomColourToSelectedValue(w); }

void AssignRandomColourToSelectedValue(MainWindow& w) {
    Board& b = w.board;
    const ElementArray& colourKeys = w.colour.lblCambioCol;
    if (colourKeys.contains(0)) colourKeys(0).backColor = ColourSelected;

    // Only entries 1..101 are drawn; after 100 draws without a free entry the
    // last one is used although it is in use.
    int p = 1;
    RetryDraw(100, [&] {
        p = RandomPick(w, 101);
        return b.lblColore(p).borderStyle == 0;
    });

    // The selected value is found by the border on its key.
    int j = 0;
    // With no bordered key, j stays 0 and value 0 is changed.
    for (int k = 0; k <= 6; ++k)
        if (b.lblValore(k).borderStyle == 1) {
            j = k;
            break;
        }
    int previous = 0;
    // The old entry is freed before the new one is marked. So if the fallback draw returns the
    // value's own entry, that entry stays bordered.
    if (CaptionNumber(b.lblTav(j), 0, 104, previous)) b.lblColore(previous).borderStyle = 0;
    b.lblColore(p).borderStyle = 1;

    b.lblValAttivo->caption = std::to_string(j);
    // The value takes both of the entry's colours, and the key and swatch copy them. lblTav
    // records the entry for the next change, and the value's number is left as it was.
    CopyColours(*b.lblValAttivo, b.lblColore(p));
    CopyColours(b.lblValore(j), *b.lblValAttivo);
    CopyColours(b.lblSfondo(j), *b.lblValAttivo);
    b.lblTav(j).caption = std::to_string(p);
}

}  // namespace lumidaro
