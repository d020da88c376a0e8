// The helpers that the transform modes share.
#include "transform/mode_support.h"

#include "app/main_window.h"

namespace lumidaro {

// A group's four display cells are the consecutive indexes b..b+3; colours always change, captions
// only while numbers show.
void ShowGroup(MainWindow& w, int b, const Element& from) {
    for (int k = b; k <= b + 3; ++k) {
        if (ShowNumbers(w)) w.board.lblLum(k).caption = from.caption;
        RecolourCell(w, k, from.backColor, from.foreColor);
    }
}

Element& StateLabel(ElementTree& t, const char* name, Element& parent, const std::string& caption) {
    Element& e = t.add(Kind::Label, name, parent);
    e.visible = false;
    e.caption = caption;
    return e;
}

// Every element lo..hi is hidden and starts with the same caption.
void StateLabels(ElementTree& t, ElementArray& a, const char* name, int lo, int hi, Element& parent,
                 const std::string& caption) {
    t.addArray(a, Kind::Label, name, lo, hi, parent);
    for (Element* e : a) {
        e->visible = false;
        e->caption = caption;
    }
}

// Moves the shared label lblScritteVarie(index) into the frame at a fixed height of 255, so the
// last call for an index decides where it shows.
void PlaceFrameText(MainWindow& w, int index, Element& frame, const char* caption, float left, float top,
                    float width, Align align) {
    Element& e = w.app.lblScritteVarie(index);
    w.tree.reparent(e, frame);
    e.place(left, top, width, 255);
    e.caption = caption;
    e.alignment = align;
    e.foreColor = 0x000000;
    e.visible = true;
}

// With lo 1 and hi 7: "3" goes to "4", "7" goes to "1", and "x" goes to "1".
void StepCountKey(Element& key, int lo, int hi) {
    int v = 0;
    const bool step = CaptionNumber(key, lo, hi, v) && v < hi;
    key.caption = std::to_string(step ? v + 1 : lo);
}

}  // namespace lumidaro
