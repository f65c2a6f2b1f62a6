// The record's own format: a comma-separated daily series or flow-duration table.
#include <optional>
#include <string>
#include <vector>

#include "energy/detail/daily_series_builder.hpp"
#include "energy/detail/record_readers.hpp"
#include "energy/detail/record_text.hpp"

namespace hydro {
namespace {

constexpr char kSeparator = ',';
constexpr double kHighestExceedancePercent = 100;

// Where the columns of the header are; -1 for a column the header does not have.
struct CsvColumns {
  int date = -1;
  int exceedance = -1;
  int flow = -1;
  // Factor from the file's flow unit to l/s: 1 for flowLps, 1000 for flowM3s.
  double lpsPerUnit = 1;
  std::string flowName;
  // The number of header fields, which each data row that is not blank must match.
  std::size_t count = 0;
};

// The columns of the header, or the reason the header cannot be used.
std::optional<std::string> readHeader(std::string_view line, CsvColumns& columns) {
  std::vector<std::string_view> names = splitFields(line, kSeparator);
  columns.count = names.size();
  for (std::size_t i = 0; i < names.size(); ++i) {
    std::string_view name = names[i];
    // Points at the slot this name fills, so the test for a repeated column and the store below
    // serve all the columns.
    int* place = nullptr;
    if (name == "date") {
      place = &columns.date;
    } else if (name == "exceedancePercent") {
      place = &columns.exceedance;
    } else if (name == "flowLps" || name == "flowM3s") {
      // Tested before flowName is overwritten, so that flowLps beside flowM3s is refused with both
      // names. The same flow name twice passes here and is caught by the slot test below.
      if (columns.flow >= 0 && columns.flowName != name)
        return "two flow columns, " + columns.flowName + " and " + std::string(name) + ": give one";
      place = &columns.flow;
      columns.flowName = name;
      columns.lpsPerUnit = name == "flowLps" ? 1 : kLpsPerM3s;
    } else {
      return "unknown column " + quoted(name) +
             " in the header (the columns are date or exceedancePercent, and flowLps or "
             "flowM3s)";
    }
    // A slot still at -1 is free; 0 or more means an earlier column took it.
    if (*place >= 0) return "the column " + std::string(name) + " is given twice";
    *place = static_cast<int>(i);
  }
  if (columns.date >= 0 && columns.exceedance >= 0)
    return "both date and exceedancePercent: a record is either a daily series or a "
           "flow-duration table";
  if (columns.date < 0 && columns.exceedance < 0)
    return "no date or exceedancePercent column in the header";
  if (columns.flow < 0) return "no flow column in the header: give flowLps (l/s) or flowM3s (m3/s)";
  return std::nullopt;
}

bool isBlankLine(std::string_view line) {
  return trimmed(line).empty();
}

// The fields of a data row, or false (with the refusal made) when their count is not the
// header's.
bool rowFields(std::string_view line, const CsvColumns& columns,
               std::vector<std::string_view>& fields, std::string& reason) {
  // Refills the caller's vector, so one vector serves all the rows.
  splitFields(line, kSeparator, fields);
  if (fields.size() == columns.count) return true;
  reason = std::to_string(fields.size()) + " fields where the header has " +
           std::to_string(columns.count);
  return false;
}

// Feeds each row to the builder, which checks the dates and keeps the first refusal. Problems
// found here, a wrong field count or an unusable flow, go to the same builder, so each way out of
// the loop ends in finish().
RecordReading readDailyRows(RecordLines& lines, const CsvColumns& columns, std::string_view name) {
  DailySeriesBuilder series(std::string(name), RecordFormat::DailyCsv);
  std::string_view line;
  std::vector<std::string_view> fields;
  // The result of addDay is not looked at below; a date it refuses ends the loop through
  // refused().
  while (!series.refused() && lines.next(line)) {
    if (isBlankLine(line)) continue;
    std::string reason;
    if (!rowFields(line, columns, fields, reason)) {
      series.refuse(lines.lineNumber(), reason);
      break;
    }
    // The column indexes come from the header, so they are in range once rowFields has matched the
    // count.
    std::string_view flowText = fields[columns.flow];
    std::optional<double> flowLps;
    // An empty flow leaves flowLps empty: the day is not stored, but its date still takes part in
    // the order check.
    if (!flowText.empty()) {
      FlowField flow = readFlowField(flowText, columns.lpsPerUnit);
      if (!flow.flowLps) {
        series.refuse(lines.lineNumber(), flow.reason);
        break;
      }
      flowLps = flow.flowLps;
    }
    series.addDay(lines.lineNumber(), fields[columns.date], flowLps);
  }
  return series.finish();
}

// Returns at the first row that breaks a rule, and so keeps the table's order as it grows: each
// point is compared with the last one accepted only, which is enough because the earlier ones
// already passed the same test.
RecordReading readDurationRows(RecordLines& lines, const CsvColumns& columns,
                               std::string_view name) {
  // Reads the line number when called, so a refusal names the row just read.
  auto refusal = [&](std::string reason) {
    return RecordRefusal{std::string(name), lines.lineNumber(), std::move(reason)};
  };
  FlowDurationTable table;
  std::string_view line;
  std::vector<std::string_view> fields;
  // Line of the last accepted point, kept for the messages; blank lines between rows mean it need
  // not be the line just before.
  int lastLine = 0;
  while (lines.next(line)) {
    if (isBlankLine(line)) continue;
    std::string reason;
    if (!rowFields(line, columns, fields, reason)) return refusal(reason);
    std::string_view exceedanceText = fields[columns.exceedance];
    std::string_view flowText = fields[columns.flow];
    std::optional<double> exceedance = readDecimal(exceedanceText);
    if (!exceedance)
      return refusal("the exceedance " + quoted(exceedanceText) + " is not a number");
    if (*exceedance < 0 || *exceedance > kHighestExceedancePercent)
      return refusal("the exceedance " + quoted(exceedanceText) + " is outside 0 to 100 %");
    // Unlike in a daily series, an empty flow is refused here: a point without a flow has no
    // meaning.
    if (flowText.empty()) return refusal("no flow at " + quoted(exceedanceText) + " %");
    FlowField flow = readFlowField(flowText, columns.lpsPerUnit);
    if (!flow.flowLps) return refusal(flow.reason);
    if (!table.points.empty()) {
      const DurationPoint& last = table.points.back();
      // Exceedance must rise strictly, while flow may stay level: after 10 % at 500 l/s, 20 % at
      // 500 l/s is accepted, but 10 % again or 20 % at 600 l/s is refused.
      if (*exceedance <= last.exceedancePercent)
        return refusal("the exceedance " + quoted(exceedanceText) +
                       " does not rise above the one on line " + std::to_string(lastLine));
      if (*flow.flowLps > last.flowLps)
        return refusal("the flow " + quoted(flowText) +
                       " rises with the exceedance: it is above the flow on line " +
                       std::to_string(lastLine));
    }
    table.points.push_back({*exceedance, *flow.flowLps});
    lastLine = lines.lineNumber();
  }
  if (table.points.size() < 2)
    return RecordRefusal{std::string(name), 0, "a flow-duration table needs at least two points"};
  return FlowRecord{std::string(name), RecordFormat::DurationCsv, std::move(table)};
}

}  // namespace

RecordReading readCsvRecord(std::string_view text, std::string_view name) {
  RecordLines lines(text);
  std::string_view header;
  if (!lines.next(header) || isBlankLine(header))
    return RecordRefusal{std::string(name), 1, "no header: the first line is empty"};
  CsvColumns columns;
  if (std::optional<std::string> reason = readHeader(header, columns))
    return RecordRefusal{std::string(name), 1, *reason};
  // readHeader has let through exactly one of date and exceedancePercent, so without a date column
  // this is a duration table.
  if (columns.date >= 0) return readDailyRows(lines, columns, name);
  return readDurationRows(lines, columns, name);
}

}  // namespace hydro
