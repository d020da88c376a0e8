// The transform modes (timer B).
//
// Every tick of TmrGoB runs one step of the mode named by lblTransf(0):
// "1" a new design, "2" "Angoli", "3" "Lineare", "4" "Traccia", "5"
// "Aggrega", "6" "Scambia". Modes 2..6 paint whole quadrant groups, so the
// picture stays four-fold symmetric. The state of each mode lives in its
// own labels, most of them hidden in the mode's option frame.
#pragma once

#include <array>

#include "ui/element.h"
#include "ui/scheduler.h"

namespace lumidaro {

struct MainWindow;

struct Transform {
    explicit Transform(Scheduler& s) : TmrGoB(s, "TmrGoB", 100) {}
    Timer TmrGoB;

    // (0) the current mode "1".."6" (hidden); (1..6) the mode keys; (7..12)
    // select no mode.
    ElementArray lblTransf;
    // The interval in ms of each mode; 1..6 belong to the modes.
    ElementArray lblInterv;
    // The option frames of the modes, stacked in one place of the left panel.
    ElementArray FraTransf;
    // The "Frammenta" toggle in FraTransf(8), which no mode shows; its
    // colour is kept with the settings (the handler is the board's).
    Element* lblSquareOpz = nullptr;

    // "Angoli": (0) cells painted of the figure, (1..17) its path of
    // quadrant bases, (18) its length, (20) its corner "1".."4", (21) its
    // size "1".."8". The key: "Or", "Ao" or "Rnd", the rule for the corner.
    ElementArray lblAngolo;
    Element* lblAngoli = nullptr;

    // "Lineare": the head (a quadrant base), its direction ("", "-36", "4",
    // "36", "-4"), the steps left in the segment, the allowed lengths
    // ((0) their count, (1..) ascending) derived from the keys lblLung(1..8),
    // the number of colour values drawn from, and colours A, B and a
    // candidate for A (colours and number).
    Element* lblCasel = nullptr;
    Element* lblDirezione = nullptr;
    Element* lblLungh = nullptr;
    ElementArray lblLunghez;
    ElementArray lblLung;
    Element* lblColNumber = nullptr;
    Element* lblCarat = nullptr;
    Element* lblCarat2 = nullptr;
    Element* lblProvaCambioCol = nullptr;

    // "Traccia": the current cell, its candidate neighbours ((0) the count
    // of free ones, (1..4) the cells, emptied when dropped) with their
    // steps, the packed free candidates and their count, the last draws.
    Element* lblCasScelta = nullptr;
    ElementArray lblSuccessive;
    ElementArray lblDirez;
    ElementArray lblSuccessiveB;
    ElementArray lblDirezB;
    Element* lblRisistema = nullptr;
    Element* lblRndPoss = nullptr;
    Element* lblRndColor = nullptr;

    // "Aggrega": (0) anchor movement "Random"/"Scanner", (1) domino
    // orientation "Orizz."/"Vert."/"Casuale"; the odds keys ((0) the odds
    // number in force, "1".."5"); the anchor; the tally of the six
    // neighbours' colours ((0) the chosen colour) and the numbers that
    // opened its entries.
    ElementArray lblOpzAggrega;
    ElementArray lblMinMax;
    Element* lblAgg2 = nullptr;
    ElementArray lblAggrega;
    ElementArray lblCap;
    Element* lblContaAg = nullptr;

    // "Scambia": the number of pairs per tick "1".."12"; the bases not yet
    // drawn in this tick (a plain list, 1..81, 82 always 0), how many are
    // left, how many were drawn, the draws in order and the last position.
    Element* lblNScambi = nullptr;
    std::array<int, 83> lblSceltaN{};
    Element* lblRimaste = nullptr;
    Element* lblCountScelte = nullptr;
    ElementArray lblScelta;
    Element* lblRndCasella = nullptr;
};

void CreateTransformElements(MainWindow& w);

// The tick of timer B, and the mode selection (the mode keys, and the
// sequencer).
void TmrGoB_Timer(MainWindow& w);
void lblTransf_Click(MainWindow& w, int n);

// "Angoli": L-shaped figures around a corner of the quadrant, one group per
// tick.
void AngoliStep(MainWindow& w);
void AngoliNewFigure(MainWindow& w);
void PickRandomColourSlot(MainWindow& w);
void lblAngoli_Click(MainWindow& w);

// "Lineare": a head walking the quadrant as a torus, toggling two colours.
void StartLineare(MainWindow& w);
void LineareStep(MainWindow& w);
void lblLung_Click(MainWindow& w, int index);
void lblColNumber_MouseDown(MainWindow& w);
void lblColNumber_MouseUp(MainWindow& w);

// "Traccia": a trail spreading one colour into free neighbours.
void DropPaintedSuccessors(MainWindow& w);
void TracciaStep(MainWindow& w);
void ComputeTracciaSuccessors(MainWindow& w);
void CompactTracciaSuccessors(MainWindow& w);
void PickRandomCasScelta(MainWindow& w);

// "Aggrega": dominoes taking the majority or minority colour around them.
void AggregaStep(MainWindow& w);
void AggregaOrizzontale(MainWindow& w);
void AggregaVerticale(MainWindow& w);
void lblOpzAggrega_MouseDown(MainWindow& w, int index);
void lblOpzAggrega_MouseUp(MainWindow& w, int index);
void lblMinMax_MouseDown(MainWindow& w, int index);
void lblAgg2_Click(MainWindow& w);

// "Scambia": random pairs of quadrant groups exchange their colours.
void ScambiaStep(MainWindow& w);
void ScambiaSwapTwelvePairs(MainWindow& w);
void lblNScambi_MouseDown(MainWindow& w);
void lblNScambi_MouseUp(MainWindow& w);

}  // namespace lumidaro
