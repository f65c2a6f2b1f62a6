// What a flow record says on its own, whatever the turbine: its exceedance flows and its
// days grouped by calendar month and year. Taken once per record, then used for every design
// compared over it.
#pragma once

#include <optional>
#include <vector>

#include "energy/energy_result.hpp"
#include "energy/flow_record.hpp"

namespace hydro {

// A run of consecutive days of a daily series in one calendar month or year.
struct DayGroup {
  int year = 0;
  int month = 0;  // 1 to 12; 0 for a whole year
  std::size_t firstDay = 0;
  std::size_t dayCount = 0;
};

struct RecordProfile {
  const FlowRecord* record = nullptr;
  std::optional<double> q30Lps;
  std::optional<double> q50Lps;
  std::optional<double> q95Lps;
  // The flow-duration curve's points (exceedance and flow; no power yet).
  std::vector<DurationCurvePoint> durationCurve;
  // A daily series' days by calendar month and by calendar year, in order.
  std::vector<DayGroup> months;
  std::vector<DayGroup> years;
  RecordSummary summary;
};

// The profile of a record; the record must outlive it. A record without a day or a point has
// an empty profile.
RecordProfile profileOf(const FlowRecord& record);

// The flow reached or exceeded `percent` of the time in a daily series whose flows are given
// sorted from the largest down: the i-th of n flows stands at the exceedance 100 i / (n + 1) %
// (Weibull's plotting position), linear between them, and the largest (smallest) flow before
// the first (after the last) position.
double flowExceededInSeries(const std::vector<double>& flowsDescending, double percent);

// The same in a flow-duration table: linear in exceedance between its points; empty outside
// the exceedances the table spans.
std::optional<double> flowExceededInTable(const FlowDurationTable& table, double percent);

}  // namespace hydro
