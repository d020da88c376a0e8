// Bounded retry of a random draw.
//
// Several steps draw at random until the draw suits them (a free palette
// entry, a cell that does not show a colour yet) but must not spin forever
// when nothing suits: they try a fixed number of times and then give up.
#pragma once

namespace lumidaro {

// Runs attempt() up to `attempts` times, stopping at the first that returns
// true. True when one did; false when every attempt failed (or none ran).
template <class Attempt>
bool RetryDraw(int attempts, Attempt&& attempt) {
    for (int k = 0; k < attempts; ++k)
        if (attempt()) return true;
    return false;
}

}  // namespace lumidaro
