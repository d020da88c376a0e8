/*
 * Colours the board's background from seven swatches, over the cells of a chosen region.
 * lblSelSfondo(0..2) choose the region (0 cells 1..324, 1 cells 325..441, 2 all 441) and its
 * hidden fourth element holds the chosen index. Hidden captions keep the swatch last clicked, the
 * one before it and whether the click repeated; RebuildBoardRegisters sets them again from the
 * swatch borders and the selector colours.
 */
#include "board/background.h"

#include <string>

#include "app/main_window.h"
#include "board/board.h"

namespace lumidaro {

void CreateBackgroundElements(MainWindow& w) {
    Board& b = w.board;
    ElementTree& t = w.tree;
    Element& right = w.app.FraPannello(1);

    // The handlers hold w by reference, so the window must outlive these elements.
    for (int k = 0; k <= 6; ++k)
        b.lblSfondo(k).onClick = [&w, k](const MouseArgs&) { lblSfondo_Click(w, k); };

    t.addArray(b.lblSelSfondo, Kind::Label, "lblSelSfondo", 0, 3, right);
    const char* captions[3] = {"Quadro", "Cornice", "Tutto"};
    const float lefts[3] = {827, 120, 1535};
    for (int i = 0; i <= 2; ++i) {
        Element& e = b.lblSelSfondo(i);
        PlaceKey(e, captions[i], lefts[i], 6030, 615, 255);
        // The middle key starts selected, matching the caption "1" of the fourth element.
        if (i == 1) e.backColor = ColourSelected;
        e.onClick = [&w, i](const MouseArgs&) { lblSelSfondo_Click(w, i); };
    }
    b.lblSelSfondo(3).caption = "1";
    b.lblSelSfondo(3).visible = false;

    auto hidden = [&](const char* name, const char* caption) {
        Element& e = t.add(Kind::Label, name, right);
        e.caption = caption;
        e.visible = false;
        return &e;
    };
    b.lblSfondoAttivo = hidden("lblSfondoAttivo", "0");
    b.lblSfondoMem = hidden("lblSfondoMem", "0");
    b.lblClickSfondo = hidden("lblClickSfondo", "0");
}

void lblSelSfondo_Click(MainWindow& w, int index) {
    Board& b = w.board;
    if (index < 0 || index > 2) return;
    for (int i = 0; i <= 2; ++i) b.lblSelSfondo(i).backColor = i == index ? ColourSelected : ColourNormal;
    b.lblSelSfondo(3).caption = std::to_string(index);
}

void lblSfondo_Click(MainWindow& w, int index) {
    Board& b = w.board;
    if (index < 0 || index > 6) return;
    int active = 0;
    // Only a repeated click on the same swatch counts as again; an unreadable caption counts as a
    // first click.
    const bool again = CaptionNumber(*b.lblSfondoAttivo, 0, 6, active) && active == index;
    b.lblClickSfondo->caption = again ? "1" : "0";
    b.lblSfondoAttivo->caption = std::to_string(index);
    for (int k = 0; k <= 6; ++k) b.lblSfondo(k).borderStyle = 0;
    b.lblSfondo(index).borderStyle = 1;

    // An unknown region leaves last below first, so no cell is painted.
    int first = 0, last = -1;
    const std::string& region = b.lblSelSfondo(3).caption;
    if (region == "0") {
        first = 1;
        last = 324;
    } else if (region == "1") {
        first = 325;
        last = 441;
    } else if (region == "2") {
        first = 1;
        last = 441;
    }
    const Element& swatch = b.lblSfondo(index);
    const std::string& number = b.lblValore(index).caption;
    // Clicking swatch 3 twice repaints every cell of the region on the second click.
    if (again) {
        for (int k = first; k <= last; ++k) PaintCell(w, k, swatch.backColor, swatch.foreColor, number);
    } else {
        // Only the cells that show the previous background's colour, as that
        // colour stands now.
        int previous = 0;
        // A first click recolours only the cells that show the previous swatch's colour; an
        // unreadable caption paints nothing.
        if (CaptionNumber(*b.lblSfondoMem, 0, 6, previous)) {
            const Colour old = b.lblSfondo(previous).backColor;
            for (int k = first; k <= last; ++k)
                if (b.lblLum(k).backColor == old) PaintCell(w, k, swatch.backColor, swatch.foreColor, number);
        }
    }
    // The new swatch becomes the previous one for the next click.
    b.lblSfondoMem->caption = b.lblSfondoAttivo->caption;
}

void RebuildBoardRegisters(MainWindow& w) {
    Board& b = w.board;
    int selected = 0;
    // lblNumAttivo takes the number of the swatch named in lblValAttivo.
    if (CaptionNumber(*b.lblValAttivo, 0, 6, selected)) b.lblNumAttivo->caption = b.lblValore(selected).caption;
    // The first swatch with a border wins; with none the captions keep their values.
    for (int k = 0; k <= 6; ++k)
        if (b.lblSfondo(k).borderStyle == 1) {
            b.lblSfondoAttivo->caption = std::to_string(k);
            b.lblSfondoMem->caption = std::to_string(k);
            break;
        }
    for (int i = 0; i <= 2; ++i)
        if (b.lblSelSfondo(i).backColor == ColourSelected) {
            b.lblSelSfondo(3).caption = std::to_string(i);
            break;
        }
}

}  // namespace lumidaro
