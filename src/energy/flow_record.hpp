// A river's flow record: a series of daily mean flows, or a flow-duration table. Flows are in
// litres per second whatever unit the file gave.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "energy/calendar.hpp"

namespace hydro {

// One day with a flow. Missing days are simply not in the series.
struct DailyFlow {
  CalendarDate date;
  double flowLps = 0;
};

// Days in calendar order, each at most once.
struct DailySeries {
  std::vector<DailyFlow> days;
};

// One point of a flow-duration curve: the flow reached or exceeded this share of the time.
struct DurationPoint {
  double exceedancePercent = 0;
  double flowLps = 0;
};

// Points with rising exceedance and flows that do not rise with it; at least two.
struct FlowDurationTable {
  std::vector<DurationPoint> points;
};

// The file layouts a record is read from.
enum class RecordFormat {
  DailyCsv,     // date, flowLps or flowM3s
  DurationCsv,  // exceedancePercent, flowLps or flowM3s
  UsgsRdb,      // USGS daily values, tab-separated, ft3/s
  GrdcDay,      // GRDC day file, semicolon-separated, m3/s
};

// The name a format goes by in results: "daily-csv", "duration-csv", "usgs-rdb", "grdc-day".
const char* formatName(RecordFormat format);

struct FlowRecord {
  std::string name;  // the file name, or the name the browser gave
  RecordFormat format = RecordFormat::DailyCsv;
  std::variant<DailySeries, FlowDurationTable> flows;
};

// Why a record cannot be used, and where: `line` counts from 1, 0 for the file as a whole.
struct RecordRefusal {
  std::string name;
  int line = 0;
  std::string reason;

  // "NAME, line N: REASON" (or "NAME: REASON").
  std::string message() const;
};

using RecordReading = std::variant<FlowRecord, RecordRefusal>;

}  // namespace hydro
