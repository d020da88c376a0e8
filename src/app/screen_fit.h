// Fitting the design layout (15360 x 11520 twips) to the screen.
#pragma once

namespace lumidaro {

struct MainWindow;
struct Element;

struct FitFactors {
    double width = 1;   // W / 15360, or exactly 1 on a 20490 x 11520 screen
    double height = 1;  // H / 11520
    double offset = 0;  // 2565 on a 20490 x 11520 screen, else 0
};

// The factors for a screen of w x h twips, worked out afresh at each use.
FitFactors ScreenFitFactors(float w, float h);
FitFactors ScreenFitFactors(MainWindow& win);

// True unless the screen is exactly 15360 x 11520 twips.
bool ScreenNeedsFitting(float w, float h);

// Places a design left position L by the factors: L x width factor, or
// offset + L on the 20490 x 11520 screen.
float PlaceLeft(const FitFactors& f, float designLeft);

// One element step: the height factor on Height and Top, the offset on Left
// (when asked), the width factor on Left and Width (unless it is exactly 1),
// the font factor on the font size (when given).
void FitElement(Element& e, const FitFactors& f, bool withOffset, const double* fontFactor);

// First stage, from the window's load: the window takes the screen size and
// the rectangle tool's outline is fitted.
void FitWindowToScreen(MainWindow& w);

// Second stage, after the panels are placed: every element the window shows
// is scaled, font sizes included.
void ScaleMainFormToScreen(MainWindow& w);

}  // namespace lumidaro
