// Roots and powers of the turbine formulas. A root of a negative value, or a fractional power
// of one, stops the run with "Illegal function call" instead of yielding a value that is not a
// number.
#pragma once

#include <cmath>

#include "platform/base/fault.hpp"

namespace hydro {

inline double rootOf(double value) {
  if (value < 0) throw RuntimeFault("Illegal function call");
  return std::sqrt(value);
}

inline double raisedTo(double base, double exponent) {
  if (base < 0 && exponent != std::floor(exponent)) throw RuntimeFault("Illegal function call");
  return std::pow(base, exponent);
}

}  // namespace hydro
