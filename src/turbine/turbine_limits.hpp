// The range the turbine is built for; a design outside it is refused with its message (expert
// mode lifts the head, power and width checks).
#pragma once

namespace hydro {

constexpr double kLowestHeadM = 3;
constexpr double kHighestHeadM = 75;
constexpr double kHighestFlowLps = 660;
constexpr double kLowestPowerKw = 3;
constexpr double kHighestPowerKw = 180;

}  // namespace hydro
