#include "platform/base/decimal_text.hpp"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace hydro {
namespace {

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

// The number of digits from `pos`.
std::size_t digitsFrom(std::string_view text, std::size_t pos) {
  std::size_t end = pos;
  while (end < text.size() && isDigit(text[end])) ++end;
  return end - pos;
}

// Whether the text has the shape of a decimal number, and only that.
bool isDecimalShape(std::string_view text) {
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  std::size_t whole = digitsFrom(text, i);
  i += whole;
  std::size_t fraction = 0;
  if (i < text.size() && text[i] == '.') {
    fraction = digitsFrom(text, i + 1);
    i += 1 + fraction;
  }
  if (whole + fraction == 0) return false;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    std::size_t exponent = digitsFrom(text, j);
    if (exponent == 0) return false;
    i = j + exponent;
  }
  return i == text.size();
}

// A number without an exponent and with at most 15 digits, the way most records write their
// flows: its digits as a whole number are exact in a double, and so is the power of ten, so one
// division gives the correctly rounded value, the same as strtod's, without its cost.
std::optional<double> exactDecimal(std::string_view text) {
  constexpr int kMostDigits = 15;
  constexpr double kPowersOfTen[] = {1,   1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                     1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  bool negative = !text.empty() && text.front() == '-';
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) text.remove_prefix(1);
  std::int64_t digits = 0;
  int count = 0, decimals = 0;
  bool inFraction = false;
  for (char c : text) {
    if (c == '.') {
      inFraction = true;
      continue;
    }
    if (!isDigit(c)) return std::nullopt;
    if (++count > kMostDigits) return std::nullopt;
    digits = digits * 10 + (c - '0');
    decimals += inFraction ? 1 : 0;
  }
  double value = double(digits) / kPowersOfTen[decimals];
  return negative ? -value : value;
}

}  // namespace

std::optional<double> readDecimalText(std::string_view text) {
  if (!isDecimalShape(text)) return std::nullopt;
  if (std::optional<double> exact = exactDecimal(text)) return exact;
  // The shape is checked above, so strtod reads exactly this text (the C locale's point).
  std::string number(text);
  return std::strtod(number.c_str(), nullptr);
}

}  // namespace hydro
