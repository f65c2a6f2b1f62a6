// Builds a daily series row by row, as every daily reader finds its days, with the checks all
// of them share: a real date, later than the one before, and a usable flow; and the one row
// loop of the three daily formats.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "energy/detail/record_text.hpp"
#include "energy/energy_options.hpp"
#include "energy/flow_record.hpp"

namespace hydro {

// Litres per second in one unit of a file's flows.
constexpr double kLpsPerM3s = 1000;
constexpr double kLpsPerCfs = 28.316846592;  // one cubic foot is 0.028316846592 m3, exactly

// The flow of a field in l/s, or the reason it cannot be used: not a number, negative, or
// beyond any river (kLargestFlowLps).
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

// How the rows of a daily format are laid out after its header.
struct DailyRowLayout {
  char separator = ',';
  std::size_t fieldCount = 0;
  std::size_t dateColumn = 0;
  std::size_t flowColumn = 0;
  double lpsPerUnit = 1;
  std::string_view headerName = "header";  // what a row's field count is held against
  bool skipsComments = false;              // "#" lines among the rows are passed over
  // Whether a flow field stands for a missing day (an empty field, a value code, -999).
  bool (*isMissing)(std::string_view flowText) = nullptr;
  // A check of a row's fields before its day is taken: the reason the row stops the record.
  std::function<std::optional<std::string>(const std::vector<std::string_view>&)> checkRow = {};
};

// Takes the rows after the header, to the end of the lines or the first refusal, and gives the
// series or the refusal. Blank lines are passed over.
RecordReading readDailyRows(RecordLines& lines, DailySeriesBuilder& series,
                            const DailyRowLayout& layout);

}  // namespace hydro
