/*
 * Reduces one flow record to a profile that later energy calculations can share. profileOf picks
 * the path by the kind of flows held: a daily series is copied, sorted from the largest flow down
 * and read by rank, while a duration table is read between its own points. Both paths round the
 * flows they store and stop early on an empty record, which leaves the exceedance flows unset. The
 * day groups index the series in its own order, not the sorted copy.
 */
#include "energy/flow_statistics.hpp"

#include <algorithm>
#include <cmath>
#include <functional>

#include "energy/figure_rounding.hpp"

namespace hydro {
namespace {

constexpr int kCurveSteps = 100;  // a daily series' curve at every whole percent

// The days of a series by calendar month (or, with `byMonth` false, by calendar year).
std::vector<DayGroup> groupDays(const DailySeries& series, bool byMonth) {
  // Each day is compared only with the last group, so the days must come in date order. A missing
  // day does not split a group.
  std::vector<DayGroup> groups;
  for (std::size_t i = 0; i < series.days.size(); ++i) {
    const CalendarDate& date = series.days[i].date;
    int month = byMonth ? date.month : 0;
    if (groups.empty() || groups.back().year != date.year || groups.back().month != month)
      groups.push_back({date.year, month, i, 0});
    ++groups.back().dayCount;
  }
  return groups;
}

// Days from 0000-03-01 to the date, for the length of a span.
long dayNumber(const CalendarDate& date) {
  long year = date.month <= 2 ? date.year - 1 : date.year;
  long era = (year >= 0 ? year : year - 399) / 400;
  long yearOfEra = year - era * 400;
  long month = date.month > 2 ? date.month - 3 : date.month + 9;
  // Years start in March here, so a leap day falls at the end. The first term gives 0 days before
  // March, 31 before April and 61 before May.
  long dayOfYear = (153 * month + 2) / 5 + date.day - 1;
  long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra;
}

void profileSeries(const DailySeries& series, RecordProfile& profile) {
  profile.summary.daily = true;
  if (series.days.empty()) return;
  std::vector<double> flows;
  flows.reserve(series.days.size());
  for (const DailyFlow& day : series.days) flows.push_back(day.flowLps);
  std::sort(flows.begin(), flows.end(), std::greater<double>());
  profile.q30Lps = roundedTo(flowExceededInSeries(flows, 30), kFlowDecimals);
  profile.q50Lps = roundedTo(flowExceededInSeries(flows, 50), kFlowDecimals);
  profile.q95Lps = roundedTo(flowExceededInSeries(flows, 95), kFlowDecimals);
  for (int step = 0; step <= kCurveSteps; ++step) {
    double percent = step;
    profile.durationCurve.push_back(
        {percent, roundedTo(flowExceededInSeries(flows, percent), kFlowDecimals), 0});
  }
  profile.months = groupDays(series, true);
  profile.years = groupDays(series, false);
  RecordSummary& summary = profile.summary;
  summary.firstDay = series.days.front().date;
  summary.lastDay = series.days.back().date;
  summary.daysPresent = static_cast<int>(series.days.size());
  // Both end days count: 1 to 31 January spans 31 days even when some of them are absent from the
  // series.
  summary.daysInSpan =
      static_cast<int>(dayNumber(*summary.lastDay) - dayNumber(*summary.firstDay) + 1);
}

void profileTable(const FlowDurationTable& table, RecordProfile& profile) {
  profile.summary.daily = false;
  if (table.points.empty()) return;
  // A table spanning 10 to 90 % leaves q95Lps empty instead of extrapolating.
  auto at = [&](double percent) -> std::optional<double> {
    std::optional<double> flow = flowExceededInTable(table, percent);
    if (flow) return roundedTo(*flow, kFlowDecimals);
    return std::nullopt;
  };
  profile.q30Lps = at(30);
  profile.q50Lps = at(50);
  profile.q95Lps = at(95);
  for (const DurationPoint& point : table.points)
    profile.durationCurve.push_back(
        {point.exceedancePercent, roundedTo(point.flowLps, kFlowDecimals), 0});
  profile.summary.points = static_cast<int>(table.points.size());
}

}  // namespace

double flowExceededInSeries(const std::vector<double>& flowsDescending, double percent) {
  const std::size_t n = flowsDescending.size();
  // With 9 flows, 25 % gives rank 2.5, halfway between the second and third largest. The list must
  // not be empty.
  double rank = percent / 100 * double(n + 1);  // 1 for the largest flow
  if (rank <= 1) return flowsDescending.front();
  if (rank >= double(n)) return flowsDescending.back();
  std::size_t below = static_cast<std::size_t>(std::floor(rank));
  double share = rank - double(below);
  // The rank lies strictly between 1 and n here, so both indexes exist.
  double upper = flowsDescending[below - 1], lower = flowsDescending[below];
  return upper + share * (lower - upper);
}

std::optional<double> flowExceededInTable(const FlowDurationTable& table, double percent) {
  const std::vector<DurationPoint>& points = table.points;
  if (percent < points.front().exceedancePercent || percent > points.back().exceedancePercent)
    return std::nullopt;
  for (std::size_t i = 1; i < points.size(); ++i) {
    const DurationPoint& low = points[i - 1];
    const DurationPoint& high = points[i];
    // Stops at the first segment reaching `percent`, which needs points in ascending exceedance.
    // Between 200 L/s at 30 % and 100 L/s at 40 %, 35 % gives 150.
    if (percent > high.exceedancePercent) continue;
    double share =
        (percent - low.exceedancePercent) / (high.exceedancePercent - low.exceedancePercent);
    return low.flowLps + share * (high.flowLps - low.flowLps);
  }
  // Reached when the table has a single point and `percent` is exactly its exceedance.
  return points.back().flowLps;
}

RecordProfile profileOf(const FlowRecord& record) {
  RecordProfile profile;
  profile.record = &record;
  profile.summary.name = record.name;
  profile.summary.format = record.format;
  if (const auto* series = std::get_if<DailySeries>(&record.flows))
    profileSeries(*series, profile);
  else
    profileTable(std::get<FlowDurationTable>(record.flows), profile);
  return profile;
}

}  // namespace hydro
