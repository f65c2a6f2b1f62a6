// The values the transmission-line questions accept besides 0 (back to the main menu); any
// other answer is asked again.
#pragma once

namespace hydro {

constexpr double kSinglePhase = 1;
constexpr double kThreePhase = 3;
constexpr double kHighestPowerFactor = 1;
constexpr double kHighestAllowedDropPercent = 20;

}  // namespace hydro
