#include "calc/shortest_number.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace hydro::calc {
namespace {

// Whole values below this are written by the integer conversion, which gives the same digits
// faster: from 10000 on, std::to_chars may choose the exponent form ("1e+04" ties, "1e+05"
// wins).
constexpr float kShortWholeLimit = 10000;

}  // namespace

void appendShortest(std::string& out, Single value) {
  std::array<char, 32> digits{};
  char* end = nullptr;
  if (std::fabs(value) < kShortWholeLimit && value == std::trunc(value) &&
      !(value == 0 && std::signbit(value))) {
    end = std::to_chars(digits.data(), digits.data() + digits.size(), static_cast<int>(value)).ptr;
  } else {
    auto [last, error] = std::to_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || !std::isfinite(value)) return;
    end = last;
  }
  out.append(digits.data(), end);
}

std::string shortestText(Single value) {
  std::string text;
  appendShortest(text, value);
  return text;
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
