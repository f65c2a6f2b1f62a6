/*
 * Splits record text into lines and lines into fields, and turns fields into numbers or message
 * text. RecordLines hands out one line at a time as a view into the caller's text, and LineFields
 * cuts such a line at its separator. Unquoted fields are views into the line and quoted ones into
 * the LineFields object's own buffer, so the text must outlive them and the next split replaces
 * them.
 */
#include "energy/detail/record_text.hpp"

#include <algorithm>
#include <cmath>

#include "platform/base/decimal_text.hpp"

namespace hydro {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::size_t kLongestQuote = 40;

bool isBlank(char c, char separator) {
  // A tab that separates fields must not be trimmed, or empty fields in a tab-separated row would
  // vanish and shift the later columns.
  return c == ' ' || (c == '\t' && separator != '\t');
}

std::string_view trimmedOf(std::string_view text, char separator) {
  std::size_t begin = 0, end = text.size();
  while (begin < end && isBlank(text[begin], separator)) ++begin;
  while (end > begin && isBlank(text[end - 1], separator)) --end;
  return text.substr(begin, end - begin);
}

}  // namespace

RecordLines::RecordLines(std::string_view text) : rest_(text) {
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
    // A final newline does not add an empty line: "a\n" gives one line, "a\n\n" gives two.
    done_ = rest_.empty();
  }
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  ++lineNumber_;
  return true;
}

bool LineFields::split(std::string_view line, char separator, std::string& reason) {
  fields_.clear();
  unquoted_.clear();
  // No field grows when its quotes go, so the room of the line is enough and the views into it
  // stay valid.
  unquoted_.reserve(line.size());
  std::size_t at = 0;
  for (;;) {
    while (at < line.size() && isBlank(line[at], separator)) ++at;
    if (at < line.size() && line[at] == '"') {
      std::size_t begin = unquoted_.size();
      for (++at;; ++at) {
        if (at >= line.size()) {
          reason = "a quote that is not closed";
          return false;
        }
        if (line[at] != '"') {
          unquoted_ += line[at];
        } else if (at + 1 < line.size() && line[at + 1] == '"') {
          // A doubled quote inside a quoted field stands for one quote character.
          unquoted_ += '"';
          ++at;
        } else {
          break;
        }
      }
      fields_.push_back(std::string_view(unquoted_).substr(begin));
      ++at;
      while (at < line.size() && isBlank(line[at], separator)) ++at;
      if (at < line.size() && line[at] != separator) {
        reason = "a text after a closing quote";
        return false;
      }
    } else {
      // Without a further separator, find returns npos and the minimum brings it back to the
      // line's end.
      std::size_t end = std::min(line.find(separator, at), line.size());
      fields_.push_back(trimmedOf(line.substr(at, end - at), separator));
      at = end;
    }
    if (at >= line.size()) return true;
    // After a trailing separator `at` equals the line's size, and the next turn adds an empty last
    // field: "a;" gives two fields.
    ++at;  // the separator
  }
}

std::string_view trimmed(std::string_view text) {
  // The null separator makes tabs count as blanks too.
  return trimmedOf(text, '\0');
}

std::optional<double> readDecimal(std::string_view text) {
  std::optional<double> value = readDecimalText(text);
  if (!value || !std::isfinite(*value)) return std::nullopt;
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
