#include "calc/shortest_number.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace hydro::calc {
namespace {

#if !(defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L)
// A standard library without the floating-point conversions (the browser build's): the same
// text, made as they make it. The fewest significant digits that read back to the single,
// then fixed or scientific notation, whichever is shorter (fixed when they tie).
constexpr int kMostSingleDigits = 9;

std::string shortestOfFinite(Single value) {
  char text[48];
  int precision = 0;
  for (; precision < kMostSingleDigits; ++precision) {
    std::snprintf(text, sizeof text, "%.*e", precision, double(value));
    if (std::strtof(text, nullptr) == value) break;
  }
  std::string scientific = text;
  bool negative = scientific.front() == '-';
  if (negative) scientific.erase(0, 1);
  std::size_t e = scientific.find('e');
  int exponent = std::atoi(scientific.c_str() + e + 1);
  std::string digits = scientific.substr(0, e);
  if (digits.size() > 1) digits.erase(1, 1);  // the point
  int count = int(digits.size());
  // Fixed notation writes the exact value to as many decimals as those digits reach.
  std::snprintf(text, sizeof text, "%.*f", std::max(0, count - 1 - exponent), double(value));
  std::string fixed = text;
  if (negative) fixed.erase(0, 1);
  std::string& shorter = fixed.size() <= scientific.size() ? fixed : scientific;
  return negative ? "-" + shorter : shorter;
}
#endif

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
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
    auto [last, error] = std::to_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || !std::isfinite(value)) return;
    end = last;
#else
    if (std::isfinite(value)) out += shortestOfFinite(value);
    return;
#endif
  }
  out.append(digits.data(), end);
}

std::string shortestText(Single value) {
  std::string text;
  appendShortest(text, value);
  return text;
}

}  // namespace hydro::calc
