#include "calc/shortest_number.hpp"

#include <array>
#include <charconv>
#include <cmath>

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

}  // namespace hydro::calc
