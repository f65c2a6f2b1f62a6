// The values the hydraulic questions accept; any other answer is asked again.
#pragma once

#include "platform/console/answers.hpp"

namespace hydro {

constexpr Bounds kWeirCrestLengthM{0.2, 15};
constexpr Bounds kWeirHeadM{0.05, 0.5};

constexpr Bounds kLiningStricklerK{10, 80};
constexpr Bounds kChannelFlowLps{50, 750};
constexpr Bounds kChannelLengthM{10, 1000};
constexpr Bounds kWaterDepthM{0.2, 1.5};
constexpr Bounds kBottomWidthM{0.2, 2};
constexpr Bounds kTopWidthM{0.2, 2.8};

constexpr Bounds kPenstockFlowLps{50, 650};
constexpr Bounds kPenstockLengthM{5, 1900};
constexpr Bounds kPipeStricklerK{60, 150};
// The penstock's head is a number question: any head above zero (a pipe under no head has no
// wall thickness) up to ten times the highest head any plant works under, beyond which the
// loss, the net head and the wall thickness would mean nothing.
constexpr Bounds kPenstockGrossHeadM{kAboveZero, 10000};
inline bool penstockHeadAccepted(Single headM) {
  return kPenstockGrossHeadM.contains(headM);
}

}  // namespace hydro
