// Builds a daily series row by row, as every daily reader finds its days, with the checks all
// of them share: a real date, later than the one before, and a usable flow.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "energy/flow_record.hpp"

namespace hydro {

// Litres per second in one unit of a file's flows.
constexpr double kLpsPerM3s = 1000;
constexpr double kLpsPerCfs = 28.316846592;  // one cubic foot is 0.028316846592 m3, exactly

// Flows above this are no river's (it is five times the largest river's mean flow); they are
// refused, which keeps every sum of a record finite.
constexpr double kLargestFlowLps = 1e9;

// The flow of a field in l/s, or the reason it cannot be used: not a number, negative, or
// beyond any river.
struct FlowField {
  std::optional<double> flowLps;
  std::string reason;
};
FlowField readFlowField(std::string_view field, double lpsPerUnit);

class DailySeriesBuilder {
 public:
  DailySeriesBuilder(std::string name, RecordFormat format);

  // Takes the day on `line`: its date as written, and its flow in l/s when the day has one.
  // Returns false, with the refusal kept, when the date cannot follow the days before it.
  bool addDay(int line, std::string_view dateText, std::optional<double> flowLps);
  // Refuses the record at `line` for `reason`.
  void refuse(int line, std::string reason);
  bool refused() const { return refusal_.has_value(); }

  // The series, or the refusal; a series without a day that has a flow is refused.
  RecordReading finish();

 private:
  std::string name_;
  RecordFormat format_;
  DailySeries series_;
  std::optional<CalendarDate> lastDate_;
  int lastLine_ = 0;
  std::optional<RecordRefusal> refusal_;
};

}  // namespace hydro
