#include "hydraulics/velocity_figures.hpp"

#include <cmath>
#include <cstdio>

namespace hydro {
namespace {

// A single read as the decimal it was meant to be: 0.7 is stored just below 0.7, and its
// hundredths are 70, not 69.
constexpr double kDecimalSlack = 1e-4;

std::string twoDecimals(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", value);
  return text;
}

}  // namespace

std::string velocityFigures(Single meanVelocityMps, Single velocityLimitMps) {
  double limitDown = std::floor(double(velocityLimitMps) * 100 + kDecimalSlack) / 100;
  return "V = " + twoDecimals(double(meanVelocityMps)) + " m/s > K/30 = " + twoDecimals(limitDown) +
         " m/s";
}

}  // namespace hydro
