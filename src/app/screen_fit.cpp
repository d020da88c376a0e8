/*
 * Fits the window's layout, designed for a 15360 x 11520 twip screen, to the actual screen.
 * ScreenFitFactors works out a width and a height factor, or, on a 20490 x 11520 screen, a width
 * of 1 and a centring offset; PlaceLeft and FitElement apply them. The factors are worked out from
 * the platform at each use and never stored. FitWindowToScreen is the first stage, at load;
 * ScaleMainFormToScreen the second, walking kFitList in its order.
 */
#include "app/screen_fit.h"

#include <string>

#include "app/main_window.h"

namespace lumidaro {

FitFactors ScreenFitFactors(float w, float h) {
    FitFactors f;
    // Exact comparison: 20490 x 11520 gives width 1 and offset (20490 - 15360) / 2 = 2565, so the
    // layout is centred unscaled; a screen one twip off is scaled instead, e.g. 19200 x 10800
    // gives width 1.25, height 0.9375, offset 0.
    if (w == 20490.0f && h == 11520.0f) {
        f.width = 1;
        f.offset = (static_cast<double>(w) - 15360.0) / 2.0;
    } else {
        f.width = static_cast<double>(w) / 15360.0;
    }
    f.height = static_cast<double>(h) / 11520.0;
    return f;
}

FitFactors ScreenFitFactors(MainWindow& win) {
    const float w = win.platform.screenWidth();
    const float h = win.platform.screenHeight();
    return ScreenFitFactors(w, h);
}

bool ScreenNeedsFitting(float w, float h) { return !(w == 15360.0f && h == 11520.0f); }

float PlaceLeft(const FitFactors& f, float designLeft) {
    // Example: width 1.25 and L = 210 give 262.5; on the 20490 screen 2565 + 210 = 2775; a screen
    // exactly 15360 wide gives L unchanged.
    if (f.width != 1.0) return static_cast<float>(designLeft * f.width);
    return static_cast<float>(f.offset + designLeft);
}

void FitElement(Element& e, const FitFactors& f, bool withOffset, const double* fontFactor) {
    e.height = static_cast<float>(static_cast<double>(e.height) * f.height);
    e.top = static_cast<float>(static_cast<double>(e.top) * f.height);
    // The offset is only nonzero when the width factor is exactly 1, so adding it and multiplying
    // by the width never both apply.
    if (withOffset) e.left = static_cast<float>(static_cast<double>(e.left) + f.offset);
    if (f.width != 1.0) {
        e.left = static_cast<float>(static_cast<double>(e.left) * f.width);
        e.width = static_cast<float>(static_cast<double>(e.width) * f.width);
    }
    if (fontFactor) e.fontSize = static_cast<float>(static_cast<double>(e.fontSize) * *fontFactor);
}

namespace {

// Both stages take the screen size afresh.
void TakeScreenSize(MainWindow& w) {
    Element& form = w.form();
    form.height = w.platform.screenHeight();
    form.width = w.platform.screenWidth();
}

// One row of the fitting list: the arrays fitted together, index by index
// (an index is done for each array, in the order named, before the next).
struct FitRow {
    std::initializer_list<const char*> names;
    int lo, hi;  // hi < lo: a single element
    bool offset;
    bool font;
    // lblScritteVarie 7..9 are already scaled by the earlier lblScritteVarie 0..20 row; their
    // second row only shifts them by the offset.
    bool offsetOnly;  // the second treatment of the three title lines
};

// The elements the second stage scales, in their order. Names that do not
// exist in the window are passed over.
const FitRow kFitList[] = {
    {{"FraPannello"}, 0, 2, true, false, false},
    {{"lblLum"}, 0, 441, true, true, false},
    {{"FraMemoria"}, 0, -1, false, false, false},
    {{"lblDisattiva"}, 0, 2, false, true, false},
    {{"lblScritteVarie"}, 0, 20, false, true, false},
    {{"lblAvanza"}, 0, 1, false, true, false},
    {{"lblMode"}, 1, 2, false, true, false},
    {{"lblSposta"}, 0, 24, false, true, false},
    {{"lblVelo"}, 1, 3, false, true, false},
    {{"cmdOnOff"}, 0, 5, false, true, false},
    {{"ShpContour"}, 0, -1, true, false, false},
    {{"lblSyncro"}, 0, -1, false, true, false},
    {{"TxtNomeMemoria"}, 0, -1, false, true, false},
    {{"lblSalvaComb"}, 0, 1, false, true, false},
    {{"lblOraria"}, 0, -1, false, true, false},
    {{"lblPiùTmr", "lblMenoTmr"}, 1, 3, false, true, false},
    {{"FraTransf"}, 1, 12, false, true, false},
    {{"lblTransf"}, 0, 10, false, true, false},
    {{"lblRndC"}, 0, 2, false, true, false},
    {{"lblRandomC"}, 0, -1, false, true, false},
    {{"lblCorniceOpzio"}, 1, 2, false, true, false},
    {{"lblColCornice"}, 0, -1, false, true, false},
    {{"lblBreakMode"}, 0, 26, false, true, false},
    {{"lblTmrBreak"}, 0, 2, false, true, false},
    {{"lblHide"}, 0, -1, false, true, false},
    {{"lblBack"}, 0, -1, false, true, false},
    {{"cmdGoTimer"}, 0, -1, false, true, false},
    {{"lblScritteVarie"}, 7, 9, true, false, true},
    {{"lblSeq"}, 0, 13, false, true, false},
    {{"lblBrk"}, 0, 5, false, true, false},
    {{"lblComandiVari"}, 0, 2, false, true, false},
    {{"Command7"}, 0, -1, false, true, false},
    {{"lblCanc"}, 0, -1, false, true, false},
    {{"lblColore"}, 0, 104, false, true, false},
    {{"lblScritta"}, 0, 6, false, true, false},
    {{"lblComCol"}, 0, 8, false, true, false},
    {{"lblSave"}, 0, 15, false, true, false},
    {{"lblMemo"}, 0, 2, false, true, false},
    {{"lblSfondo", "lblValore"}, 0, 7, false, true, false},
    {{"lblTmrRndCol"}, 0, 6, false, true, false},
    {{"lblCambioCol"}, 0, 11, false, true, false},
    {{"lblNSc"}, 0, -1, false, true, false},
    {{"lblSelez"}, 0, -1, false, true, false},
    {{"lblNomefile"}, 0, -1, false, true, false},
    {{"lblTmrA", "lblTmrB", "lblTmrC", "lblNOrdine"}, 0, 24, false, true, false},
    {{"lblNOrdine"}, 25, 25, false, true, false},
    {{"lblSelSfondo"}, 0, 2, false, true, false},
    {{"lblCrea"}, 0, 11, false, true, false},
    {{"lblAngoli"}, 0, -1, false, true, false},
    {{"lblLung"}, 1, 8, false, true, false},
    {{"lblColNumber"}, 0, -1, false, true, false},
    {{"lblMinMax"}, 1, 5, false, true, false},
    {{"lblOpzAggrega"}, 0, 1, false, true, false},
    {{"lblSquareOpz"}, 0, -1, false, true, false},
    {{"lblColSq"}, 0, -1, false, true, false},
    {{"lblNScambi"}, 0, -1, false, true, false},
};

}  // namespace

void FitWindowToScreen(MainWindow& w) {
    TakeScreenSize(w);
    const FitFactors f = ScreenFitFactors(w);
    // The first stage fits only the rectangle outline, offset included, with its font untouched.
    FitElement(*w.design.ShpRettangolo, f, true, nullptr);
}

void ScaleMainFormToScreen(MainWindow& w) {
    TakeScreenSize(w);
    const float sw = w.platform.screenWidth();
    const float sh = w.platform.screenHeight();
    const FitFactors f = ScreenFitFactors(sw, sh);
    // Fonts scale by width only when the height differs from the design: 19200 x 10800 gives 1.2,
    // while any screen 11520 high, the 20490 one included, keeps the fonts.
    const double fontFactor = sh != 11520.0f ? static_cast<double>(sw) / 16000.0 : 1.0;
    const ElementTree& t = w.tree;
    for (const FitRow& row : kFitList) {
        // A single-element row looks up only its first name.
        if (row.hi < row.lo) {
            Element* e = t.single(*row.names.begin());
            if (e) FitElement(*e, f, row.offset, row.font ? &fontFactor : nullptr);
            continue;
        }
        // Index by index, each named array in turn; an array or index that is absent, such as
        // lblMode(0), is passed over.
        for (int i = row.lo; i <= row.hi; ++i) {
            for (const char* name : row.names) {
                const ElementArray* a = t.array(name);
                if (!a || !a->contains(i)) continue;
                Element& e = (*a)(i);
                // Rows marked offsetOnly ignore their offset and font flags.
                if (row.offsetOnly)
                    e.left = static_cast<float>(static_cast<double>(e.left) + f.offset);
                else
                    FitElement(e, f, row.offset, row.font ? &fontFactor : nullptr);
            }
        }
    }
}

}  // namespace lumidaro
