// A bounded retry of a random draw.
//
// Several animations redraw a random value until it differs from what the
// board already shows. On a board where no draw can differ (one colour in
// use, one size left) an unbounded loop would freeze the window, so every
// such search gives up after a fixed number of tries; the caller then keeps
// the last draw or what it had before.
#pragma once

namespace lumidaro {

struct RetryResult {
    int value = 0;          // the accepted draw, or the last one
    bool accepted = false;  // false: all `tries` draws were refused
};

// Calls draw() up to `tries` times and stops at the first value that
// accept(value) takes.
template <class Draw, class Accept>
RetryResult RetryDraw(int tries, Draw&& draw, Accept&& accept) {
    RetryResult r;
    for (int i = 0; i < tries; ++i) {
        r.value = draw();
        if (accept(r.value)) {
            r.accepted = true;
            break;
        }
    }
    return r;
}

}  // namespace lumidaro
