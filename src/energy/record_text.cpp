/*
 * Cuts a record's text into lines and fields and reads the numbers in them. RecordLines hands out
 * one line at a time, splitFields cuts it at the separator, and readDecimal checks a field's whole
 * shape before converting it by a fast exact path or by strtod. Lines and fields are views into
 * the caller's text, so that text must outlive them.
 */
#include "energy/detail/record_text.hpp"

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace hydro {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::size_t kLongestQuote = 40;

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

// The number of digits from `pos`.
std::size_t digitsFrom(std::string_view text, std::size_t pos) {
  // A `pos` at or past the end gives 0, which readDecimal relies on for "5." and for an exponent
  // with no digits.
  std::size_t end = pos;
  while (end < text.size() && isDigit(text[end])) ++end;
  return end - pos;
}

bool isBlank(char c, char separator) {
  // In a tab-separated line a tab is never blank, or trimming could swallow a separator.
  return c == ' ' || (c == '\t' && separator != '\t');
}

std::string_view trimmedOf(std::string_view text, char separator) {
  std::size_t begin = 0, end = text.size();
  while (begin < end && isBlank(text[begin], separator)) ++begin;
  while (end > begin && isBlank(text[end - 1], separator)) --end;
  return text.substr(begin, end - begin);
}

// A number without an exponent and with at most 15 digits, the way most records write their
// flows: its digits as a whole number are exact in a double, and so is the power of ten, so one
// division gives the correctly rounded value, the same as strtod's, without its cost.
std::optional<double> exactDecimal(std::string_view text) {
  // Every whole number of 15 digits lies below 2^53, about 9.007e15, so a double holds it exactly.
  // Leading zeros count too; a longer text goes to strtod.
  constexpr int kMostDigits = 15;
  constexpr double kPowersOfTen[] = {1,   1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                     1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  bool negative = !text.empty() && text.front() == '-';
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) text.remove_prefix(1);
  std::int64_t digits = 0;
  int count = 0, decimals = 0;
  bool inFraction = false;
  for (char c : text) {
    // The point is only noted here: readDecimal has already made sure there is at most one.
    if (c == '.') {
      inFraction = true;
      continue;
    }
    if (!isDigit(c)) return std::nullopt;
    if (++count > kMostDigits) return std::nullopt;
    digits = digits * 10 + (c - '0');
    decimals += inFraction ? 1 : 0;
  }
  // "-12.50" gives digits 1250 and decimals 2, so 1250 / 100 = 12.5, then the sign. The decimals
  // never exceed the 15 digits allowed, so the index stays within the table.
  double value = double(digits) / kPowersOfTen[decimals];
  return negative ? -value : value;
}

}  // namespace

RecordLines::RecordLines(std::string_view text) : rest_(text) {
  // Left in place, the mark would become part of the first line and hide a leading "#" or the
  // first column's name.
  if (rest_.substr(0, kByteOrderMark.size()) == kByteOrderMark)
    rest_.remove_prefix(kByteOrderMark.size());
  done_ = rest_.empty();
}

bool RecordLines::next(std::string_view& line) {
  if (done_) return false;
  std::size_t end = rest_.find('\n');
  if (end == std::string_view::npos) {
    line = rest_;
    done_ = true;
  } else {
    line = rest_.substr(0, end);
    rest_.remove_prefix(end + 1);
    // A final newline ends the last line and does not start an empty one: "a\nb\n" gives two
    // lines.
    done_ = rest_.empty();
  }
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  ++lineNumber_;
  return true;
}

std::vector<std::string_view> splitFields(std::string_view line, char separator) {
  std::vector<std::string_view> fields;
  splitFields(line, separator, fields);
  return fields;
}

void splitFields(std::string_view line, char separator, std::vector<std::string_view>& fields) {
  fields.clear();
  for (;;) {
    std::size_t end = line.find(separator);
    std::string_view field = trimmedOf(line.substr(0, end), separator);
    // The size check keeps a lone quote from being taken as both the opening and the closing one.
    // Blanks inside the quotes stay, as trimming came first.
    if (field.size() >= 2 && field.front() == '"' && field.back() == '"')
      field = field.substr(1, field.size() - 2);
    // A line with n separators gives n + 1 fields, empty ones included, so an empty line gives one
    // empty field.
    fields.push_back(field);
    if (end == std::string_view::npos) return;
    line.remove_prefix(end + 1);
  }
}

std::string_view trimmed(std::string_view text) {
  return trimmedOf(text, '\0');
}

std::optional<double> readDecimal(std::string_view text) {
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  std::size_t whole = digitsFrom(text, i);
  i += whole;
  std::size_t fraction = 0;
  if (i < text.size() && text[i] == '.') {
    fraction = digitsFrom(text, i + 1);
    i += 1 + fraction;
  }
  // A digit is needed on at least one side of the point: "5." and ".5" pass, "." and "-" do not.
  if (whole + fraction == 0) return std::nullopt;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    std::size_t exponent = digitsFrom(text, j);
    if (exponent == 0) return std::nullopt;
    i = j + exponent;
  }
  // Anything left over refuses the text, including blanks or a unit after the number.
  if (i != text.size()) return std::nullopt;
  if (std::optional<double> exact = exactDecimal(text)) return exact;
  // The shape is checked above, so strtod reads exactly this text (the C locale's point).
  std::string number(text);
  double value = std::strtod(number.c_str(), nullptr);
  // A well-formed number too large for a double, such as 1e999, comes back from strtod as
  // infinity.
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}

std::string quoted(std::string_view text) {
  std::string shown = "\"";
  for (char c : text.substr(0, kLongestQuote)) {
    // Whatever the file holds, a message stays printable ASCII.
    bool printable = c >= ' ' && c <= '~';
    shown += printable ? c : '?';
  }
  if (text.size() > kLongestQuote) shown += "...";
  return shown + "\"";
}

}  // namespace hydro
