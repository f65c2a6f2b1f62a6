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

bool isMissingFlow(std::string_view flow) {
  return flow.empty() || isValueCode(flow);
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
  LineFields split;
  std::string reason;
  if (!split.split(line, kSeparator, reason)) {
    series.refuse(headerLine, reason);
    return series.finish();
  }
  RdbColumns columns = findColumns(split.fields());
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
  bool typed = nextDataLine(lines, line) && split.split(line, kSeparator, reason);
  if (typed)
    for (std::string_view field : split.fields()) typed = typed && isColumnType(field);
  if (!typed || split.fields().size() != columns.count) {
    series.refuse(lines.lineNumber(),
                  "the row after the header must give the type of each column, such as "
                  "5s 15s 20d 14n 10s");
    return series.finish();
  }
  DailyRowLayout layout;
  layout.separator = kSeparator;
  layout.fieldCount = columns.count;
  layout.dateColumn = static_cast<std::size_t>(columns.date);
  layout.flowColumn = static_cast<std::size_t>(columns.flow);
  layout.lpsPerUnit = kLpsPerCfs;
  layout.skipsComments = true;
  layout.isMissing = isMissingFlow;
  // A record is one site's: the first row's site is every row's.
  std::string site;
  if (columns.site >= 0)
    layout.checkRow =
        [&site, column = static_cast<std::size_t>(columns.site)](
            const std::vector<std::string_view>& fields) -> std::optional<std::string> {
      std::string_view here = fields[column];
      if (site.empty()) site = here;
      if (here == site) return std::nullopt;
      return "a second site, " + quoted(here) + " after " + quoted(site) +
             ": a record is one site's";
    };
  return readDailyRows(lines, series, layout);
}

}  // namespace hydro
