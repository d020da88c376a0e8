// The counts of the generator keys and their limits, for the keys that step
// them and the generators that read them.
#pragma once

namespace lumidaro {

struct MainWindow;

// The limit of count key `index` of lblCrea (its largest value), or -1 when
// the key holds no count.
int CountLimit(int index);

// The count in key `index` when its caption is a number in 0..limit. A count
// from a damaged file may be anything; its block is then left out.
bool ReadCount(const MainWindow& w, int index, int& n);

}  // namespace lumidaro
