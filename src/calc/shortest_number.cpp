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

// The most significant digits a single ever needs to read back to itself.
constexpr int kMostSingleDigits = 9;

// The text of `digits` (no point) times 10 to the `exponent` (of the first digit), in the
// form std::to_chars chooses: plain when not longer than the exponent form, and then a whole
// value with all of its exact digits (123456792, not 123456790: as short, and nearer).
void appendDigits(std::string& out, const std::string& digits, int exponent, float magnitude) {
  const int n = static_cast<int>(digits.size());
  int fixedLength = exponent >= n - 1 ? exponent + 1 : exponent >= 0 ? n + 1 : n + 1 - exponent;
  int exponentDigits = std::abs(exponent) >= 100 ? 3 : 2;
  int scientificLength = n + (n > 1 ? 1 : 0) + 2 + exponentDigits;
  if (fixedLength <= scientificLength) {
    if (exponent >= n - 1) {
      std::array<char, 48> whole{};
      std::snprintf(whole.data(), whole.size(), "%.0f", static_cast<double>(magnitude));
      out += whole.data();
    } else if (exponent >= 0) {
      out.append(digits, 0, static_cast<std::size_t>(exponent + 1));
      out += '.';
      out.append(digits, static_cast<std::size_t>(exponent + 1));
    } else {
      out += "0.";
      out.append(static_cast<std::size_t>(-exponent - 1), '0');
      out += digits;
    }
    return;
  }
  out += digits[0];
  if (n > 1) {
    out += '.';
    out.append(digits, 1);
  }
  out += exponent < 0 ? "e-" : "e+";
  std::string power = std::to_string(std::abs(exponent));
  if (power.size() < 2) out += '0';
  out += power;
}

}  // namespace

void appendShortestByPrintf(std::string& out, Single value) {
  if (!std::isfinite(value)) return;
  if (std::signbit(value)) out += '-';
  const float magnitude = std::fabs(value);
  if (magnitude == 0) {
    out += '0';
    return;
  }
  // The fewest significant digits that read back: printf rounds the exact value correctly, so
  // these are also the digits nearest to it.
  std::array<char, 48> text{};
  for (int precision = 1; precision <= kMostSingleDigits; ++precision) {
    std::snprintf(text.data(), text.size(), "%.*e", precision - 1, static_cast<double>(magnitude));
    if (std::strtof(text.data(), nullptr) == magnitude || precision == kMostSingleDigits) break;
  }
  std::string digits;
  const char* c = text.data();
  for (; *c != 'e'; ++c)
    if (*c != '.') digits += *c;
  appendDigits(out, digits, std::atoi(c + 1), magnitude);
}

void appendShortest(std::string& out, Single value) {
  std::array<char, 32> digits{};
  if (std::fabs(value) < kShortWholeLimit && value == std::trunc(value) &&
      !(value == 0 && std::signbit(value))) {
    char* end =
        std::to_chars(digits.data(), digits.data() + digits.size(), static_cast<int>(value)).ptr;
    out.append(digits.data(), end);
    return;
  }
#if defined(__cpp_lib_to_chars)
  if (!std::isfinite(value)) return;
  auto [end, error] = std::to_chars(digits.data(), digits.data() + digits.size(), value);
  if (error == std::errc()) out.append(digits.data(), end);
#else
  appendShortestByPrintf(out, value);
#endif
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
