// The range the turbine is built for; a design outside it is refused (expert mode lifts the
// head, power and lower width checks, and the upper check of the proposed width).
#pragma once

namespace hydro {

constexpr double kLowestHeadM = 3;
constexpr double kHighestHeadM = 75;
constexpr double kHighestFlowLps = 660;
constexpr double kLowestPowerKw = 3;
constexpr double kHighestPowerKw = 180;
constexpr double kLowestWidthCm = 3;
constexpr double kLowestUsualWidthCm = 6;
constexpr double kHighestWidthCm = 99;
// Width squared times head, cm2 m: above the first a runner is too wide for its head, above
// the second it is beyond the range altogether.
constexpr double kHighestBuiltWidthHeadIndex = 66000;
constexpr double kHighestWidthHeadIndex = 80000;
constexpr double kShaftLimitMm = 70;  // the smallest shaft diameter must stay below it

}  // namespace hydro
