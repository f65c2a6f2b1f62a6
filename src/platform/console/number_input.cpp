#include "platform/console/number_input.hpp"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>

namespace hydro {
namespace {

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

// Length of the number that starts at `pos` (0 when none): [sign] digits [. digits] [E|D [sign]
// digits].
std::size_t scanNumber(std::string_view t, std::size_t pos) {
  std::size_t i = pos;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
  std::size_t mantissaStart = i;
  while (i < t.size() && isDigit(t[i])) ++i;
  if (i < t.size() && t[i] == '.') {
    ++i;
    while (i < t.size() && isDigit(t[i])) ++i;
  }
  std::size_t mantissaLen = i - mantissaStart;
  bool hasDigit = false;
  for (std::size_t j = mantissaStart; j < i; ++j) hasDigit |= isDigit(t[j]);
  // A lone sign or point is no number, while "5." and ".5" both are.
  if (mantissaLen == 0 || !hasDigit) return 0;
  if (i < t.size() && (t[i] == 'E' || t[i] == 'e' || t[i] == 'D' || t[i] == 'd')) {
    std::size_t j = i + 1;
    if (j < t.size() && (t[j] == '+' || t[j] == '-')) ++j;
    std::size_t expStart = j;
    while (j < t.size() && isDigit(t[j])) ++j;
    // The exponent counts only if it has digits: "2E" has length 1, "2E+3" length 4.
    if (j > expStart) i = j;
  }
  return i - pos;
}

double toDouble(std::string_view t) {
  std::string s(t);
  // strtod does not know D as an exponent mark.
  for (char& c : s)
    if (c == 'D' || c == 'd') c = 'E';
  return std::strtod(s.c_str(), nullptr);
}

}  // namespace

Single leadingNumber(std::string_view text) {
  std::size_t pos = 0;
  while (pos < text.size() && text[pos] == ' ') ++pos;
  std::size_t len = scanNumber(text, pos);
  if (len == 0) return 0.0f;
  double v = toDouble(text.substr(pos, len));
  // Values beyond the largest single, infinity included, are held at that limit with their sign.
  if (!std::isfinite(v) || std::fabs(v) > 3.4028234663852886e38)
    return v < 0 ? -3.4028235e38f : 3.4028235e38f;
  return store(v);
}

bool hasDecimalComma(std::string_view text) {
  std::size_t pos = 0;
  while (pos < text.size() && text[pos] == ' ') ++pos;
  std::size_t len = scanNumber(text, pos);
  std::size_t after = pos + len;
  // In "1,5" the number has length 1, the comma is at index 1 and the digit at index 2. Text with
  // no leading number is never a decimal comma.
  return len > 0 && after + 1 < text.size() && text[after] == ',' && isDigit(text[after + 1]);
}

std::optional<double> parseNumericAnswer(std::string_view text) {
  if (text.find(',') != std::string_view::npos) return std::nullopt;
  std::size_t begin = 0, end = text.size();
  while (begin < end && text[begin] == ' ') ++begin;
  while (end > begin && text[end - 1] == ' ') --end;
  if (begin == end) return 0.0;
  std::string_view t = text.substr(begin, end - begin);
  std::size_t len = scanNumber(t, 0);
  // "12abc" scans 2 of 5 characters and is refused, as is a blank between digits.
  if (len != t.size()) return std::nullopt;
  double v = toDouble(t);
  // Too large a value is refused here, where leadingNumber would limit it.
  if (!std::isfinite(v) || std::fabs(v) > 3.4028234663852886e38) return std::nullopt;
  return v;
}

std::optional<Integer> parseIntegerAnswer(std::string_view text) {
  auto v = parseNumericAnswer(text);
  if (!v || !fitsInteger(*v)) return std::nullopt;
  // nearbyint follows the current rounding mode, by default half to even: 2.5 gives 2 and 3.5
  // gives 4. The range test must come before the cast.
  return static_cast<Integer>(std::nearbyint(*v));
}

}  // namespace hydro
