// The weir flow as one calculation: the crest length and the head over the crest give the
// flow. The answers' ranges are kWeirCrestLengthM and kWeirHeadM (answer_bounds.hpp); the
// calculation itself refuses nothing.
#pragma once

#include "platform/console/numbers.hpp"

namespace hydro {

struct WeirInputs {
  Single weirCrestLengthM = 0;
  Single weirHeadM = 0;
};

struct WeirResult {
  Single weirFlowLps = 0;       // as computed
  Single shownWeirFlowLps = 0;  // rounded down to whole litres, as the screen shows it
};

WeirResult computeWeirFlow(const WeirInputs& inputs);

}  // namespace hydro
