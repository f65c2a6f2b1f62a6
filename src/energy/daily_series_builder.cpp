/*
 * Collects the days of a daily series and turns them into a record or a refusal. A reader converts
 * each flow with readFlowField, passes the day to addDay, and calls finish last. The first
 * refusal, from addDay or from the reader, is kept and decides what finish returns.
 */
#include "energy/detail/daily_series_builder.hpp"

#include <utility>

#include "energy/detail/record_text.hpp"

namespace hydro {

FlowField readFlowField(std::string_view field, double lpsPerUnit) {
  std::optional<double> value = readDecimal(field);
  if (!value) return {std::nullopt, "the flow " + quoted(field) + " is not a number"};
  if (*value < 0) return {std::nullopt, "the flow " + quoted(field) + " is negative"};
  double flowLps = *value * lpsPerUnit;
  // Compared after conversion, so the limit is the same river flow in every unit: 2000000 in m3/s
  // becomes 2e9 l/s and is refused.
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
  // Equal dates are tested apart from falling ones only to give a clearer message.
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
  // Remembered even for a day without a flow, so a later row cannot repeat that date, and finish
  // can tell a file of missing flows from one without days.
  lastDate_ = date;
  lastLine_ = line;
  if (flowLps) series_.days.push_back({*date, *flowLps});
  return true;
}

void DailySeriesBuilder::refuse(int line, std::string reason) {
  if (!refusal_) refusal_ = RecordRefusal{name_, line, std::move(reason)};
}

RecordReading DailySeriesBuilder::finish() {
  // Comes first, so days gathered before a refusal are never returned as a record.
  if (refusal_) return *refusal_;
  if (series_.days.empty()) {
    const char* reason = lastDate_ ? "no usable day: every day's flow is missing"
                                   : "no usable day: the file holds no day";
    return RecordRefusal{name_, 0, reason};
  }
  // Moves the days out of the builder, so finish is to be called once, after the last day.
  return FlowRecord{name_, format_, std::move(series_)};
}

}  // namespace hydro
