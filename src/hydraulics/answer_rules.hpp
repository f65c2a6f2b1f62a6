// How the hydraulic screens read their typed answers.
#pragma once

#include <string_view>

#include "platform/console/numbers.hpp"

namespace hydro {

// A quit letter counts only as the whole answer ("Q1" or "quit" are numbers, converting to 0).
inline bool isQuitAnswer(std::string_view answer) {
  return answer == "Q" || answer == "q";
}

// Both ends included; the bounds are single-precision constants widened, so typing exactly
// the bound is accepted.
inline bool withinBounds(Single value, double low, double high) {
  return !(double(value) < k(low)) && !(double(value) > k(high));
}

}  // namespace hydro
