// USGS daily values as the water data service writes them (RDB): comment lines, the column
// names, the column types, then one tab-separated row per day.
#include <optional>
#include <string>
#include <vector>

#include "energy/detail/daily_series_builder.hpp"
#include "energy/detail/record_readers.hpp"
#include "energy/detail/record_text.hpp"

namespace hydro {
namespace {

constexpr char kSeparator = '\t';
// The mean daily discharge: parameter 00060, statistic 00003, in ft3/s.
constexpr std::string_view kDischargeSuffix = "_00060_00003";
// The column names of the older layout.
constexpr std::string_view kOldDateColumn = "dv_dt";
constexpr std::string_view kOldDischargeColumn = "dv_va";

bool endsWith(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// A column type such as 5s, 20d or 14n: a width and a letter.
bool isColumnType(std::string_view field) {
  if (field.size() < 2) return false;
  char kind = field.back();
  if (kind != 's' && kind != 'd' && kind != 'n') return false;
  for (char c : field.substr(0, field.size() - 1))
    if (c < '0' || c > '9') return false;
  return true;
}

// A value code in place of a value: letters or asterisks only (Ice, Eqp, Ssn, ***, ...).
bool isValueCode(std::string_view field) {
  for (char c : field) {
    bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    if (!letter && c != '*') return false;
  }
  return !field.empty();
}

// The next line that is not a comment, or false at the end.
bool nextDataLine(RecordLines& lines, std::string_view& line) {
  while (lines.next(line))
    if (line.empty() || line.front() != '#') return true;
  return false;
}

struct RdbColumns {
  int site = -1;
  int date = -1;
  int flow = -1;
  std::size_t count = 0;
};

RdbColumns findColumns(const std::vector<std::string_view>& names) {
  RdbColumns columns;
  columns.count = names.size();
  for (std::size_t i = 0; i < names.size(); ++i) {
    int at = static_cast<int>(i);
    std::string_view name = names[i];
    if (name == "site_no" && columns.site < 0) columns.site = at;
    if ((name == "datetime" || name == kOldDateColumn) && columns.date < 0) columns.date = at;
    if ((endsWith(name, kDischargeSuffix) || name == kOldDischargeColumn) && columns.flow < 0)
      columns.flow = at;
  }
  return columns;
}

}  // namespace

RecordReading readUsgsRdb(std::string_view text, std::string_view name) {
  RecordLines lines(text);
  DailySeriesBuilder series(std::string(name), RecordFormat::UsgsRdb);
  std::string_view line;
  if (!nextDataLine(lines, line)) {
    series.refuse(0, "no header row after the comment lines");
    return series.finish();
  }
  int headerLine = lines.lineNumber();
  RdbColumns columns = findColumns(splitFields(line, kSeparator));
  if (columns.date < 0) {
    series.refuse(headerLine, "no datetime column in the header");
    return series.finish();
  }
  if (columns.flow < 0) {
    series.refuse(headerLine,
                  "no mean daily discharge column (parameter 00060, statistic 00003, such as "
                  "12345_00060_00003) in the header");
    return series.finish();
  }
  std::vector<std::string_view> fields;
  bool typed = nextDataLine(lines, line);
  if (typed) {
    splitFields(line, kSeparator, fields);
    for (std::string_view field : fields) typed = typed && isColumnType(field);
  }
  if (!typed || fields.size() != columns.count) {
    series.refuse(lines.lineNumber(),
                  "the row after the header must give the type of each column, such as "
                  "5s 15s 20d 14n 10s");
    return series.finish();
  }
  std::string site;
  while (!series.refused() && nextDataLine(lines, line)) {
    int at = lines.lineNumber();
    if (trimmed(line).empty()) continue;
    splitFields(line, kSeparator, fields);
    if (fields.size() != columns.count) {
      series.refuse(at, std::to_string(fields.size()) + " fields where the header has " +
                            std::to_string(columns.count));
      break;
    }
    if (columns.site >= 0) {
      std::string_view here = fields[columns.site];
      if (site.empty()) site = here;
      if (here != site) {
        series.refuse(at, "a second site, " + quoted(here) + " after " + quoted(site) +
                              ": a record is one site's");
        break;
      }
    }
    std::string_view flowText = fields[columns.flow];
    std::optional<double> flowLps;
    if (!flowText.empty() && !isValueCode(flowText)) {
      FlowField flow = readFlowField(flowText, kLpsPerCfs);
      if (!flow.flowLps) {
        series.refuse(at, flow.reason);
        break;
      }
      flowLps = flow.flowLps;
    }
    series.addDay(at, fields[columns.date], flowLps);
  }
  return series.finish();
}

}  // namespace hydro
