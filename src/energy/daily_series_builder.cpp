/*
 * Turns the rows of a daily flow file into a series in l/s, or into a refusal that names the line.
 * readDailyRows splits a line, reads its flow and passes both date and flow to addDay, which holds
 * the date against the last one accepted. A refusal kept in the builder ends the loop, and finish
 * returns it in place of the series. finish moves the days out, so it belongs after the last row,
 * once.
 */
#include "energy/detail/daily_series_builder.hpp"

#include <utility>

namespace hydro {

FlowField readFlowField(std::string_view field, double lpsPerUnit) {
  std::optional<double> value = readDecimal(field);
  if (!value) return {std::nullopt, "the flow " + quoted(field) + " is not a number"};
  if (*value < 0) return {std::nullopt, "the flow " + quoted(field) + " is negative"};
  double flowLps = *value * lpsPerUnit;
  // The limit applies after conversion: 2000000 m3/s becomes 2e9 l/s and is refused, while 2000000
  // l/s passes. A product that overflows to infinity also stops here.
  if (flowLps > kLargestFlowLps)
    return {std::nullopt, "the flow " + quoted(field) + " is beyond any river"};
  // A negative zero is a zero.
  return {flowLps + 0.0, {}};
}

DailySeriesBuilder::DailySeriesBuilder(std::string name, RecordFormat format)
    : name_(std::move(name)), format_(format) {}

bool DailySeriesBuilder::addDay(int line, std::string_view dateText,
                                std::optional<double> flowLps) {
  std::optional<CalendarDate> date = readIsoDate(dateText);
  if (!date) {
    refuse(line, "the date " + quoted(dateText) + " is not written YYYY-MM-DD");
    return false;
  }
  if (!isRealDate(*date)) {
    refuse(line, "the date " + isoDate(*date) + " does not exist");
    return false;
  }
  if (lastDate_ && *date == *lastDate_) {
    refuse(line, "the date " + isoDate(*date) + " is given twice (also on line " +
                     std::to_string(lastLine_) + ")");
    return false;
  }
  if (lastDate_ && *date < *lastDate_) {
    refuse(line, "the date " + isoDate(*date) + " comes after " + isoDate(*lastDate_) +
                     " on line " + std::to_string(lastLine_) + ": the dates must rise");
    return false;
  }
  // A day without a flow still moves the last date on, so it counts for order and duplicates, and
  // finish can tell a file of missing days from an empty one.
  lastDate_ = date;
  lastLine_ = line;
  if (flowLps) series_.days.push_back({*date, *flowLps});
  return true;
}

void DailySeriesBuilder::refuse(int line, std::string reason) {
  // The first refusal stays; later ones are dropped.
  if (!refusal_) refusal_ = RecordRefusal{name_, line, std::move(reason)};
}

RecordReading DailySeriesBuilder::finish() {
  if (refusal_) return *refusal_;
  if (series_.days.empty()) {
    const char* reason = lastDate_ ? "no usable day: every day's flow is missing"
                                   : "no usable day: the file holds no day";
    return RecordRefusal{name_, 0, reason};
  }
  return FlowRecord{name_, format_, std::move(series_)};
}

RecordReading readDailyRows(RecordLines& lines, DailySeriesBuilder& series,
                            const DailyRowLayout& layout) {
  std::string_view line;
  LineFields split;
  std::string reason;
  while (!series.refused() && lines.next(line)) {
    const int at = lines.lineNumber();
    if (trimmed(line).empty()) continue;
    // Blank lines are already skipped, so front() has a character to read.
    if (layout.skipsComments && line.front() == '#') continue;
    if (!split.split(line, layout.separator, reason)) {
      series.refuse(at, reason);
      break;
    }
    const std::vector<std::string_view>& fields = split.fields();
    // This match also guards the column lookups below, provided the layout's columns are less than
    // fieldCount.
    if (fields.size() != layout.fieldCount) {
      series.refuse(at, std::to_string(fields.size()) + " fields where the " +
                            std::string(layout.headerName) + " has " +
                            std::to_string(layout.fieldCount));
      break;
    }
    if (layout.checkRow) {
      if (std::optional<std::string> stop = layout.checkRow(fields)) {
        series.refuse(at, *stop);
        break;
      }
    }
    std::string_view flowText = fields[layout.flowColumn];
    std::optional<double> flowLps;
    // Missing codes are tested before the number is read, since -999 would otherwise be refused as
    // negative. The layout must set isMissing, which has no usable default.
    if (!layout.isMissing(flowText)) {
      FlowField flow = readFlowField(flowText, layout.lpsPerUnit);
      if (!flow.flowLps) {
        series.refuse(at, flow.reason);
        break;
      }
      flowLps = flow.flowLps;
    }
    // The result can be ignored: a refused date is kept in the builder and ends the loop.
    series.addDay(at, fields[layout.dateColumn], flowLps);
  }
  return series.finish();
}

}  // namespace hydro
