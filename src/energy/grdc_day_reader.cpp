// GRDC day files: a "#" header block, a column row, then date;time;value rows in m3/s.
#include <optional>
#include <string>
#include <vector>

#include "energy/detail/daily_series_builder.hpp"
#include "energy/detail/record_readers.hpp"
#include "energy/detail/record_text.hpp"

namespace hydro {
namespace {

constexpr char kSeparator = ';';
constexpr double kMissingValue = -999;
constexpr std::string_view kDateColumn = "YYYY-MM-DD";
constexpr std::string_view kUnitLabel = "Unit of measure:";

// The unit a header line gives, if it is the unit line.
std::optional<std::string_view> unitOf(std::string_view comment) {
  std::size_t at = comment.find(kUnitLabel);
  if (at == std::string_view::npos) return std::nullopt;
  return trimmed(comment.substr(at + kUnitLabel.size()));
}

// m3/s however the file spells the cube (m3/s, or the superscript three in any encoding).
bool isCubicMetresPerSecond(std::string_view unit) {
  // Only the ends are compared, because the cube between them may take one byte or several. The
  // length test turns away "m/s", which is a velocity.
  return unit.size() >= 4 && unit.front() == 'm' && unit.substr(unit.size() - 2) == "/s" &&
         unit.find(' ') == std::string_view::npos;
}

bool isMissingValue(std::string_view value) {
  // Compared as a number, so the spelling of the value does not matter. Text that is not a number
  // yields an empty optional, which is unequal to the marker and so does not count as missing.
  return readDecimal(value) == kMissingValue;
}

}  // namespace

RecordReading readGrdcDay(std::string_view text, std::string_view name) {
  RecordLines lines(text);
  DailySeriesBuilder series(std::string(name), RecordFormat::GrdcDay);
  std::string_view line;
  bool found = false;
  // `found` is tested before next() so that `line` still holds the column row when the loop ends.
  // Blank lines before that row are passed over.
  while (!found && lines.next(line)) {
    if (!line.empty() && line.front() == '#') {
      std::optional<std::string_view> unit = unitOf(line);
      // A header block without a unit line is accepted; only a stated unit that differs is
      // refused.
      if (unit && !isCubicMetresPerSecond(*unit)) {
        series.refuse(lines.lineNumber(),
                      "the unit of measure is " + quoted(*unit) + ", where a day file gives m3/s");
        return series.finish();
      }
      continue;
    }
    found = !trimmed(line).empty();
  }
  if (!found) {
    series.refuse(0, "no column row after the header block");
    return series.finish();
  }
  LineFields header;
  std::string reason;
  if (!header.split(line, kSeparator, reason)) {
    series.refuse(lines.lineNumber(), reason);
    return series.finish();
  }
  const std::vector<std::string_view>& names = header.fields();
  int valueColumn = -1;
  // The search starts after the date and time columns and keeps the leftmost match: in
  // YYYY-MM-DD;hh:mm;Original;Value it settles on column 2.
  for (std::size_t i = 2; i < names.size() && valueColumn < 0; ++i)
    if (names[i] == "Value" || names[i] == "Original") valueColumn = static_cast<int>(i);
  if (names.size() < 3 || names[0] != kDateColumn || valueColumn < 0) {
    series.refuse(lines.lineNumber(),
                  "the column row must be YYYY-MM-DD;hh:mm;Value (or ...;Original)");
    return series.finish();
  }
  DailyRowLayout layout;
  layout.separator = kSeparator;
  layout.fieldCount = names.size();
  layout.flowColumn = static_cast<std::size_t>(valueColumn);
  layout.lpsPerUnit = kLpsPerM3s;
  layout.headerName = "column row";
  layout.isMissing = isMissingValue;
  // `lines` already stands just past the column row, so the day rows are read from there with
  // their line numbers intact.
  return readDailyRows(lines, series, layout);
}

}  // namespace hydro
