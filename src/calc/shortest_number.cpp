#include "calc/shortest_number.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace hydro::calc {
namespace {

// The exponents (of the first digit) written in plain decimal form: 1e-7 up to below 1e21.
constexpr int kLowestPlainExponent = -7;
constexpr int kHighestPlainExponent = 20;

// Whole values below this are written by the integer conversion, which gives the same digits
// faster.
constexpr double kShortWholeLimit = 1e18;

// The most significant digits a single, and a double, ever needs to read back to itself.
constexpr int kMostSingleDigits = 9;
constexpr int kMostDoubleDigits = 17;

// The digits of a whole magnitude, all of them exact.
void appendWhole(std::string& out, double magnitude) {
  std::array<char, 48> text{};
  if (magnitude < kShortWholeLimit) {
    char* end =
        std::to_chars(text.data(), text.data() + text.size(), static_cast<long long>(magnitude))
            .ptr;
    out.append(text.data(), end);
    return;
  }
  std::snprintf(text.data(), text.size(), "%.0f", magnitude);
  out += text.data();
}

// `digits` (no point) times 10 to the `exponent` (of the first digit) of `magnitude`.
void appendDigits(std::string& out, const std::string& digits, int exponent, double magnitude) {
  const int n = static_cast<int>(digits.size());
  if (exponent < kLowestPlainExponent || exponent > kHighestPlainExponent) {
    out += digits[0];
    if (n > 1) {
      out += '.';
      out.append(digits, 1);
    }
    out += exponent < 0 ? "e-" : "e+";
    out += std::to_string(std::abs(exponent));
  } else if (exponent >= n - 1) {
    appendWhole(out, magnitude);
  } else if (exponent >= 0) {
    out.append(digits, 0, static_cast<std::size_t>(exponent + 1));
    out += '.';
    out.append(digits, static_cast<std::size_t>(exponent + 1));
  } else {
    out += "0.";
    out.append(static_cast<std::size_t>(-exponent - 1), '0');
    out += digits;
  }
}

// The digits and the exponent of a text in exponent form, "1.2345e-07".
void appendScientific(std::string& out, const char* text, double magnitude) {
  std::string digits;
  const char* c = text;
  for (; *c != 'e'; ++c)
    if (*c != '.') digits += *c;
  appendDigits(out, digits, std::atoi(c + 1), magnitude);
}

// The sign, and true when the magnitude is left to write: neither zero nor whole.
bool appendSignOrWhole(std::string& out, double value) {
  if (std::signbit(value)) out += '-';
  const double magnitude = std::fabs(value);
  if (magnitude == 0) {
    out += '0';
    return false;
  }
  if (magnitude < kShortWholeLimit && magnitude == std::trunc(magnitude)) {
    appendWhole(out, magnitude);
    return false;
  }
  return true;
}

}  // namespace

void appendShortestByPrintf(std::string& out, Single value) {
  if (!std::isfinite(value) || !appendSignOrWhole(out, value)) return;
  const float magnitude = std::fabs(value);
  // The fewest significant digits that read back: printf rounds the exact value correctly, so
  // these are also the digits nearest to it.
  std::array<char, 48> text{};
  for (int precision = 1; precision <= kMostSingleDigits; ++precision) {
    std::snprintf(text.data(), text.size(), "%.*e", precision - 1, static_cast<double>(magnitude));
    if (std::strtof(text.data(), nullptr) == magnitude) break;
  }
  appendScientific(out, text.data(), magnitude);
}

void appendShortest(std::string& out, Single value) {
#if defined(__cpp_lib_to_chars)
  if (!std::isfinite(value) || !appendSignOrWhole(out, value)) return;
  const float magnitude = std::fabs(value);
  std::array<char, 32> text{};
  char* end = std::to_chars(text.data(), text.data() + text.size() - 1, magnitude,
                            std::chars_format::scientific)
                  .ptr;
  *end = '\0';
  appendScientific(out, text.data(), magnitude);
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
  std::string out;
  if (!std::isfinite(value) || !appendSignOrWhole(out, value)) return out;
  // The fewest digits that read back to the value, through printf and strtod, since the
  // browser build's library has no floating-point to_chars.
  const double magnitude = std::fabs(value);
  std::array<char, 48> text{};
  for (int precision = 1; precision <= kMostDoubleDigits; ++precision) {
    std::snprintf(text.data(), text.size(), "%.*e", precision - 1, magnitude);
    if (std::strtod(text.data(), nullptr) == magnitude) break;
  }
  appendScientific(out, text.data(), magnitude);
  return out;
}

}  // namespace hydro::calc
