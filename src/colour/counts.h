// Counts held in captions, and the colour triple.
//
// The option keys of the frames, the colour-change panel and the square
// effect keep small counts in captions, which settings and memory files
// store. A caption outside its count's range (only a damaged file brings
// one) is used as the design value, so no draw divides by zero and no index
// leaves its array; a step key puts such a caption at the bottom of the range.
#pragma once

#include <string>

#include "ui/element.h"

namespace lumidaro {

// The count in `e`'s caption when it lies in lo..hi, else `design`.
inline int CountIn(const Element& e, int lo, int hi, int design) {
    int v = 0;
    return CaptionNumber(e, lo, hi, v) ? v : design;
}

// One step of a count key: up or down by one, wrapping from one end of lo..hi
// to the other; a caption that is not a count in lo..hi becomes lo.
inline void StepCount(Element& e, int lo, int hi, bool up) {
    int v = 0;
    if (!CaptionNumber(e, lo, hi, v))
        v = lo;
    else if (up)
        v = v == hi ? lo : v + 1;
    else
        v = v == lo ? hi : v - 1;
    e.caption = std::to_string(v);
}

// A count key that steps on its press, showing the pressed look.
inline void PressCountKey(Element& e, int lo, int hi) {
    e.backColor = ColourPressed;
    StepCount(e, lo, hi, true);
}

// A colour value's three properties, copied together: number, colour and
// number colour.
inline void CopyTriple(Element& to, const Element& from) {
    to.caption = from.caption;
    to.backColor = from.backColor;
    to.foreColor = from.foreColor;
}

}  // namespace lumidaro
