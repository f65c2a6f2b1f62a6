// The rectangular sharp-crested weir.
#pragma once

#include "platform/base/numbers.hpp"

namespace hydro {

// Q = 400 x L x H x sqrt(19.62 x H) in litres per second (0.4 weir coefficient times
// 1000 L/m3, and 2g = 19.62 m/s2).
Single weirFlowLps(Single crestLengthM, Single headM);

// The flow as the screen shows it: rounded down to whole litres per second.
Single shownWeirFlowLps(Single flowLps);

}  // namespace hydro
