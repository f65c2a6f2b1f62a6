// The answers the transmission-line questions accept besides 0 (back to the main menu); any
// other answer is asked again.
#pragma once

#include <string_view>

#include "platform/console/answers.hpp"
#include "platform/console/numbers.hpp"

namespace hydro {

constexpr double kSinglePhase = 1;
constexpr double kThreePhase = 3;
constexpr double kHighestPowerFactor = 1;
constexpr double kHighestAllowedDropPercent = 20;

// Each range lies far beyond any real low-voltage line, yet is narrow enough that, whatever
// the other answers, no figure the screen shows (the current, the sections, the line
// constants, the voltages, the losses) overflows a single: a larger answer, or a smaller
// voltage, power factor, drop or section, is asked again as a negative one is. At the worst
// corner the current is 1E+11 A, the recommended section 1.4E+20 mm2 and the losses 1.7E+29 W.
constexpr Bounds kLoadPowerKw{kAboveZero, 1e6};
constexpr Bounds kPowerFactor{0.01, kHighestPowerFactor};
constexpr Bounds kLineVoltageV{1, 1e6};
constexpr Bounds kLineLengthM{kAboveZero, 1e6};
constexpr Bounds kConductorSpacingM{kAboveZero, 1e4};
constexpr Bounds kAllowedDropPercent{0.01, kHighestAllowedDropPercent};
constexpr Bounds kConductorSectionMm2{0.01, 1e6};

inline bool phaseCountAccepted(Single phaseCount) {
  return phaseCount == kSinglePhase || phaseCount == kThreePhase;
}
// A chosen section of 0 or below, which the line constants refuse.
inline bool positiveAccepted(Single value) {
  return value > 0;
}
inline bool powerFactorAccepted(Single powerFactor) {
  return kPowerFactor.contains(powerFactor);
}
inline bool conductorCodeAccepted(std::string_view code) {
  return code == "0" || code == "1";
}
inline bool allowedDropAccepted(Single allowedDropPercent) {
  return kAllowedDropPercent.contains(allowedDropPercent);
}

}  // namespace hydro
