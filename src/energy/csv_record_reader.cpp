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
constexpr std::string_view kWantedHeader =
    "a header such as date,flowLps (or flowM3s) for daily flows, or exceedancePercent,flowLps "
    "for a flow-duration table";

enum class ColumnKind { Date, Exceedance, Flow, FlowWithoutUnit, Unknown };

struct ColumnName {
  ColumnKind kind = ColumnKind::Unknown;
  double lpsPerUnit = 1;  // for a flow
};

// The name in lower case, without the blanks, brackets and marks that set its unit apart:
// "Flow (m3/s)" and "flow_m3s" both become "flowm3s".
std::string squeezed(std::string_view name) {
  std::string kept;
  for (char c : name) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    bool mark = c == ' ' || c == '_' || c == '-' || c == '(' || c == ')' || c == '[' || c == ']' ||
                c == '/' || c == '.';
    if (!mark) kept += c;
  }
  return kept;
}

// What a header column is. The record's own names (date, exceedancePercent, flowLps,
// flowM3s) and the common spellings of the same columns: any case, "flow" or "discharge"
// with a unit in l/s, m3/s (also m³/s) or ft3/s, "exceedance" with or without its percent. A
// flow without a unit is named so that the refusal can ask for one.
ColumnName columnNamed(std::string_view name) {
  const std::string key = squeezed(name);
  if (key == "date") return {ColumnKind::Date};
  if (key == "exceedance" || key == "exceedancepercent" || key == "exceedance%")
    return {ColumnKind::Exceedance};
  for (std::string_view word : {"flow", "discharge"}) {
    if (key.compare(0, word.size(), word) != 0) continue;
    const std::string unit = key.substr(word.size());
    if (unit.empty()) return {ColumnKind::FlowWithoutUnit};
    if (unit == "lps" || unit == "ls") return {ColumnKind::Flow, 1};
    if (unit == "m3s" || unit == "m\xC2\xB3s" || unit == "cms")
      return {ColumnKind::Flow, kLpsPerM3s};
    if (unit == "ft3s" || unit == "cfs") return {ColumnKind::Flow, kLpsPerCfs};
  }
  return {};
}

// Where the columns of the header are; -1 for a column the header does not have.
struct CsvColumns {
  int date = -1;
  int exceedance = -1;
  int flow = -1;
  double lpsPerUnit = 1;
  // The number of header fields, which each data row that is not blank must match.
  std::size_t count = 0;
};

// "two flow columns, flowLps and Flow (m3/s): give one".
std::string twoFlowColumns(std::string_view first, std::string_view second) {
  return "two flow columns, " + quoted(first) + " and " + quoted(second) + ": give one";
}

// The columns of the header, or the reason the header cannot be used. A line without any
// column of a record is not quoted: the file is not a flow record at all, and its first line
// may be anything.
std::optional<std::string> readHeader(const std::vector<std::string_view>& names,
                                      CsvColumns& columns) {
  columns.count = names.size();
  std::optional<std::string> unknown;
  std::optional<std::string_view> unitless;
  bool anyKnown = false;
  for (std::size_t i = 0; i < names.size(); ++i) {
    const ColumnName column = columnNamed(names[i]);
    int* place = nullptr;
    switch (column.kind) {
      case ColumnKind::Date:
        place = &columns.date;
        break;
      case ColumnKind::Exceedance:
        place = &columns.exceedance;
        break;
      case ColumnKind::Flow:
        place = &columns.flow;
        columns.lpsPerUnit = column.lpsPerUnit;
        break;
      case ColumnKind::FlowWithoutUnit:
        if (!unitless) unitless = names[i];
        continue;
      case ColumnKind::Unknown:
        if (!unknown) unknown = "unknown column " + quoted(names[i]) + " in the header";
        continue;
    }
    anyKnown = true;
    if (*place >= 0)
      return place == &columns.flow ? twoFlowColumns(names[*place], names[i])
                                    : "the column " + quoted(names[i]) + " is given twice";
    *place = static_cast<int>(i);
  }
  if (!anyKnown && !unitless)
    return "not a flow record: its first line has no date and no flow column (give " +
           std::string(kWantedHeader) + ")";
  if (unknown) return *unknown + " (give " + std::string(kWantedHeader) + ")";
  if (columns.date >= 0 && columns.exceedance >= 0)
    return "both date and exceedancePercent: a record is either a daily series or a "
           "flow-duration table";
  if (unitless && columns.flow >= 0) return twoFlowColumns(names[columns.flow], *unitless);
  if (unitless)
    return "the flow column " + quoted(*unitless) +
           " has no unit: name it flowLps (l/s) or flowM3s (m3/s)";
  if (columns.date < 0 && columns.exceedance < 0)
    return "no date or exceedancePercent column in the header (give " + std::string(kWantedHeader) +
           ")";
  if (columns.flow < 0) return "no flow column in the header: give flowLps (l/s) or flowM3s (m3/s)";
  return std::nullopt;
}

bool isEmptyFlow(std::string_view flow) {
  return flow.empty();
}

RecordReading readDurationRows(RecordLines& lines, const CsvColumns& columns,
                               std::string_view name) {
  auto refusal = [&](std::string reason) {
    return RecordRefusal{std::string(name), lines.lineNumber(), std::move(reason)};
  };
  FlowDurationTable table;
  std::string_view line;
  LineFields split;
  std::string reason;
  int lastLine = 0;
  while (lines.next(line)) {
    if (trimmed(line).empty()) continue;
    if (!split.split(line, kSeparator, reason)) return refusal(reason);
    const std::vector<std::string_view>& fields = split.fields();
    if (fields.size() != columns.count)
      return refusal(std::to_string(fields.size()) + " fields where the header has " +
                     std::to_string(columns.count));
    std::string_view exceedanceText = fields[columns.exceedance];
    std::string_view flowText = fields[columns.flow];
    std::optional<double> exceedance = readDecimal(exceedanceText);
    if (!exceedance)
      return refusal("the exceedance " + quoted(exceedanceText) + " is not a number");
    if (*exceedance < 0 || *exceedance > kHighestExceedancePercent)
      return refusal("the exceedance " + quoted(exceedanceText) + " is outside 0 to 100 %");
    if (flowText.empty()) return refusal("no flow at " + quoted(exceedanceText) + " %");
    FlowField flow = readFlowField(flowText, columns.lpsPerUnit);
    if (!flow.flowLps) return refusal(flow.reason);
    if (!table.points.empty()) {
      const DurationPoint& last = table.points.back();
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
  if (!lines.next(header) || trimmed(header).empty())
    return RecordRefusal{
        std::string(name), 1,
        "no header: the first line is empty (give " + std::string(kWantedHeader) + ")"};
  LineFields names;
  std::string reason;
  CsvColumns columns;
  std::optional<std::string> unusable;
  if (!names.split(header, kSeparator, reason))
    unusable = "not a flow record: its first line is not a header (" + reason + ")";
  else
    unusable = readHeader(names.fields(), columns);
  if (unusable) return RecordRefusal{std::string(name), 1, *unusable};
  if (columns.exceedance >= 0) return readDurationRows(lines, columns, name);
  DailySeriesBuilder series(std::string(name), RecordFormat::DailyCsv);
  DailyRowLayout layout;
  layout.separator = kSeparator;
  layout.fieldCount = columns.count;
  layout.dateColumn = static_cast<std::size_t>(columns.date);
  layout.flowColumn = static_cast<std::size_t>(columns.flow);
  layout.lpsPerUnit = columns.lpsPerUnit;
  layout.isMissing = isEmptyFlow;
  return readDailyRows(lines, series, layout);
}

}  // namespace hydro
