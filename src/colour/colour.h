// Frame colouring (timer C) and colour change (timer F): the frame clock and
// its options, the colour-change panel and its operations, timer F with its
// keys, and two pieces that nothing in the window starts: the square effect
// and the second colour timer.
#pragma once

#include "ui/element.h"
#include "ui/scheduler.h"

namespace lumidaro {

struct MainWindow;

struct ColourEngine {
    explicit ColourEngine(Scheduler& s)
        : TmrGoC(s, "TmrGoC", 1000), TmrGoD(s, "TmrGoD", 0), TmrFrqRnd(s, "TmrFrqRnd", 100),
          TmrScorriRndCol(s, "TmrScorriRndCol", 75), TmrRndColor(s, "TmrRndColor", 120),
          TmrRandomColori(s, "TmrRandomColori", 1000) {}

    // Timer C, the frame clock, and timer F, the colour clock.
    Timer TmrGoC;
    Timer TmrGoD;
    // Repeats of held keys: the frequency keys "<"/">", timer F's base keys
    // and its spread key.
    Timer TmrFrqRnd;
    Timer TmrScorriRndCol;
    Timer TmrRndColor;
    // The second colour timer, which only its own tick enables.
    Timer TmrRandomColori;

    // Timer C's block. The frame directions "Off", "Out" or "In": (1) the
    // central cross, (2) the outer ring.
    ElementArray lblCorniceOpzio;
    // Synchronised frames: ColourSelected on (hidden; only a load sets it).
    Element* lblSyn = nullptr;
    // Random frame colours: ColourSelected on, ColourNormal off.
    Element* lblRandomC = nullptr;
    // (0) N, a random colour enters with odds 1 in N, "1".."36"; (1) "<", (2) ">".
    ElementArray lblRndC;
    // The lblRndC element held down.
    Element* lblIndFRnd = nullptr;
    // K: random frame colours come from the values 0..K-1, "2".."7".
    Element* lblColCornice = nullptr;
    // The last chance draw and the last random frame colour.
    Element* lblNumCas = nullptr;
    Element* lblScegliColTmr = nullptr;

    // Timer F's row: (0) the base interval in ms, (1) "-", (2) "+", (3) the
    // spread (hidden), (4) unused, (5) the held direction, (6) the interval
    // drawn last.
    ElementArray lblTmrRndCol;
    // The candidate periods of timer F, 1..spread + 1.
    ElementArray lblIntCol;

    // The colour-change panel: (0) "D", (1) "T", (2) "II", (3) "S", (4) "F",
    // (10) "R" run operations; (6) "Y"/"N" value 0 takes part; (9) "A" timer F
    // draws the operation; (11) repetitions; (5), (7), (8) registers: the
    // operation running, the saved selection, the saved palette index.
    ElementArray lblCambioCol;
    // The number of colour values in use, "2".."7".
    Element* lblNSc = nullptr;

    // The square effect, in the option frame FraTransf(8): the colour count
    // "1".."7", the phase "0".."6", the reference cell, the square's two
    // colours and the last candidates for them.
    Element* lblColSq = nullptr;
    Element* lblFase = nullptr;
    Element* lblPartenz = nullptr;
    Element* lblCol1 = nullptr;
    Element* lblCol2 = nullptr;
    Element* lblProvaCambioSq = nullptr;
    Element* lblProvaCambioSq2 = nullptr;
};

void CreateColourEngineElements(MainWindow& w);

// The number of colour values in use, lblNSc, 2..7; a damaged caption counts
// as the design value 7.
int ValuesInUse(const MainWindow& w);

// Timer C: both frames move one step, then the hidden model follows.
void TmrGoC_Timer(MainWindow& w);
void lblCorniceOpzio_MouseDown(MainWindow& w, int index);
void lblRandomC_Click(MainWindow& w);
void lblRndC_MouseDown(MainWindow& w, int index);
void lblRndC_MouseUp(MainWindow& w, int index);
void TmrFrqRnd_Timer(MainWindow& w);
void lblColCornice_MouseDown(MainWindow& w);
void lblColCornice_MouseUp(MainWindow& w);

// The chance draw and the random colour of a frame's entry.
void PickFrameColourChance(MainWindow& w);
void PickFrameColour(MainWindow& w);

// One step of a frame, in the direction its key shows.
void RotateCrossFrame(MainWindow& w);
void RotateCrossFrameSync(MainWindow& w);
void RotateBorderFrame(MainWindow& w);

// A key of the colour-change panel, and the runner of its operations (timer
// F and the design generator call it with the operation to run).
void lblCambioCol_Click(MainWindow& w, int index);
void lblCambioCol_MouseDown(MainWindow& w, int index);
void lblCambioCol_MouseUp(MainWindow& w, int index);
void lblNSc_MouseDown(MainWindow& w);
void lblNSc_MouseUp(MainWindow& w);

// Timer F and its keys.
void TmrGoD_Timer(MainWindow& w);
void lblTmrRndCol_MouseDown(MainWindow& w, int index);
void lblTmrRndCol_MouseUp(MainWindow& w, int index);
void TmrScorriRndCol_Timer(MainWindow& w);
void TmrRndColor_Timer(MainWindow& w);

// The second colour timer's tick.
void TmrRandomColori_Timer(MainWindow& w);

// The square effect: one step, a new square, the colour candidates and the
// colour-count key.
void SquareStep(MainWindow& w);
void SquareNewStart(MainWindow& w);
void PickSquareColour1(MainWindow& w);
void PickSquareColour2(MainWindow& w);
void lblColSq_MouseDown(MainWindow& w);
void lblColSq_MouseUp(MainWindow& w);

}  // namespace lumidaro
