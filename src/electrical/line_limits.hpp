// The answers the transmission-line questions accept besides 0 (back to the main menu); any
// other answer is asked again.
#pragma once

#include <string_view>

#include "platform/console/numbers.hpp"

namespace hydro {

constexpr double kSinglePhase = 1;
constexpr double kThreePhase = 3;
constexpr double kHighestPowerFactor = 1;
constexpr double kHighestAllowedDropPercent = 20;

inline bool phaseCountAccepted(Single phaseCount) {
  return phaseCount == kSinglePhase || phaseCount == kThreePhase;
}
// The power, the voltage, the length, the spacing and the chosen section: above zero.
inline bool positiveAccepted(Single value) {
  return value > 0;
}
inline bool powerFactorAccepted(Single powerFactor) {
  return powerFactor > 0 && powerFactor <= kHighestPowerFactor;
}
inline bool conductorCodeAccepted(std::string_view code) {
  return code == "0" || code == "1";
}
inline bool allowedDropAccepted(Single allowedDropPercent) {
  return allowedDropPercent > 0 && allowedDropPercent <= kHighestAllowedDropPercent;
}

}  // namespace hydro
