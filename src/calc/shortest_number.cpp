#include "calc/shortest_number.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace hydro::calc {

std::string shortestText(Single value) {
  std::array<char, 32> digits{};
  auto [end, error] = std::to_chars(digits.data(), digits.data() + digits.size(), value);
  if (error != std::errc()) return {};
  return std::string(digits.data(), end);
}

std::string shortestDecimalText(double value) {
  if (!std::isfinite(value)) return {};
  // The fewest digits that read back to the value (17 significant ones always do), through
  // printf and strtod, since the browser build's library has no floating-point to_chars;
  // without an exponent for the sizes figures have.
  constexpr int kMostDigits = 17;
  constexpr double kSmallestPlain = 1e-5, kLargestPlain = 1e15;
  std::array<char, 48> digits{};
  double size = std::fabs(value);
  bool plain = size == 0 || (size >= kSmallestPlain && size < kLargestPlain);
  for (int precision = plain ? 0 : 1; precision <= kMostDigits + 5; ++precision) {
    std::snprintf(digits.data(), digits.size(), plain ? "%.*f" : "%.*g", precision, value);
    if (std::strtod(digits.data(), nullptr) == value) break;
  }
  return digits.data();
}

}  // namespace hydro::calc
