// The two number types of the system and the helpers that keep every calculation step
// honest: each step widens its inputs to double, computes, and stores one single (or one
// 16-bit integer, rounded half to even).
#pragma once

#include <cmath>
#include <cstdint>

#include "platform/base/fault.hpp"

namespace hydro {

using Single = float;
using Integer = std::int16_t;

// A number constant of a formula: the single-precision value widened to double, so that
// k(1.8) is 1.79999995... exactly as the stored constant.
constexpr double k(double written) {
  return static_cast<double>(static_cast<float>(written));
}

// Stores the result of a step as a single.
inline Single store(double value) {
  return static_cast<Single>(value);
}

// INT: the floor, towards minus infinity.
inline double intFloor(double value) {
  return std::floor(value);
}

// Half-to-even rounding to a whole number (the "nearest" of the price rules).
inline double nearestEven(double value) {
  return std::nearbyint(value);
}

// True when a value rounds (half to even) into the 16-bit range.
inline bool fitsInteger(double value) {
  if (!std::isfinite(value)) return false;
  double r = std::nearbyint(value);
  return r >= -32768.0 && r <= 32767.0;
}

// Assigning a value to a 16-bit integer: nearest, halves to even; outside the range the
// run stops with "Overflow".
inline Integer toInteger(double value) {
  if (!fitsInteger(value)) throw RuntimeFault("Overflow");
  return static_cast<Integer>(std::nearbyint(value));
}

}  // namespace hydro
