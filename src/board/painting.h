// Painting the board by click and by rectangle.
#pragma once

namespace lumidaro {

struct MainWindow;

void CreatePaintingElements(MainWindow& w);

// A click on display cell `index` (1..441): paints the cell's mirror group
// (border cells also their diagonal partner) with the selected value, or with
// the active background when the cell already shows the selected colour;
// while the rectangle tool is armed it marks a corner instead. The design
// generator calls it as a procedure.
void lblLum_Click(MainWindow& w, int index);

// The rectangle tool's share of a cell click; takes the cell from lblIndex.
void RectangleToolClick(MainWindow& w);

}  // namespace lumidaro
