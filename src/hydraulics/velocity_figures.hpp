// The figures of a channel section that runs too fast, as the drawing states them before its
// advice: "V = 1.31 m/s > K/30 = 1.00 m/s".
#pragma once

#include <string>

#include "platform/base/numbers.hpp"

namespace hydro {

// Both values with two decimals; the limit cut down to its hundredths, so that a velocity
// refused (a whole number of hundredths above the limit) always reads as the greater.
std::string velocityFigures(Single meanVelocityMps, Single velocityLimitMps);

}  // namespace hydro
