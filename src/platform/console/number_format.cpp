/*
 * Builds number text from rounded decimal digits, choosing plain or exponent form, then adds the
 * sign place and, in formatNumber, the trailing blank.
 */
#include "platform/console/number_format.hpp"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace hydro {
namespace {

std::string digitsOf(Single value) {
  if (value == 0.0f || std::isnan(value)) return "0";
  double v = std::fabs(static_cast<double>(value));
  if (std::isinf(v)) return "1.701412E+38";  // the largest single the console would show
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.6e", v);  // d.dddddde±XX: seven significant digits
  std::string mantissa;
  mantissa += buf[0];
  for (int i = 2; i < 8; ++i) mantissa += buf[i];
  // Index 8 holds the 'e', so the signed exponent starts at 9.
  int exponent = std::atoi(buf + 9);
  while (mantissa.size() > 1 && mantissa.back() == '0') mantissa.pop_back();
  int n = static_cast<int>(mantissa.size());
  // Counts the decimals plain form would need. For .625 the digits are 625 and the exponent -1,
  // giving 3. For .01234567 it gives 8, which is over 7, so the result is 1.234567E-02.
  int afterPoint = exponent >= 0 ? std::max(0, n - (exponent + 1)) : -exponent - 1 + n;
  if (exponent > 6 || afterPoint > 7) {
    std::string out = mantissa.substr(0, 1);
    if (n > 1) out += "." + mantissa.substr(1);
    char e[16];
    std::snprintf(e, sizeof e, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    return out + e;
  }
  if (exponent >= 0) {
    // For 1200 the digits are 12 and the exponent 3, so zeros pad the whole part to four places.
    std::string whole = mantissa.substr(0, std::min(n, exponent + 1));
    while (static_cast<int>(whole.size()) < exponent + 1) whole += '0';
    std::string frac = n > exponent + 1 ? mantissa.substr(exponent + 1) : "";
    return frac.empty() ? whole : whole + "." + frac;
  }
  return "." + std::string(-exponent - 1, '0') + mantissa;
}

std::string signed_(bool negative, const std::string& digits) {
  return (negative ? "-" : " ") + digits;
}

}  // namespace

std::string numberAsText(Single value) {
  // Negative zero is not below zero, so it gets the blank.
  return signed_(value < 0.0f, digitsOf(value));
}

std::string numberAsText(Integer value) {
  // Widening to int first lets abs handle -32768, whose positive value does not fit 16 bits.
  int v = value;
  return signed_(v < 0, std::to_string(std::abs(v)));
}

std::string formatNumber(Single value) {
  return numberAsText(value) + " ";
}
std::string formatNumber(Integer value) {
  return numberAsText(value) + " ";
}

}  // namespace hydro
