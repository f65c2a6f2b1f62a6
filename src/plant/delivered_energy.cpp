/*
 * Turns a flow record into the yearly energy lost in the line and, for a daily series, the spread
 * of the yearly delivered energies. lineLossEnergy picks the route by the kind of record: a series
 * is walked day by day and then regrouped by calendar year, while a table is integrated over its
 * exceedance axis. Both routes get the electric power at each flow from the turbine and pass it
 * through the same square law. Availability is applied once, to the finished sums.
 */
#include "plant/detail/delivered_energy.hpp"

#include <cmath>
#include <vector>

#include "energy/annual_energy.hpp"
#include "energy/calendar.hpp"

namespace hydro {
namespace {

constexpr double kHoursPerDay = 24;
constexpr double kDaysPerYear = 365;
constexpr double kHoursPerYear = 8760;
// The least share of its days a calendar year must have to count in the spread.
constexpr double kLeastYearCoverage = 0.9;
constexpr std::size_t kLeastYearsForSpread = 3;

// Half the installed power loses a quarter: 50 kW of 100 kW with 8 kW lost at full power gives 8 x
// 0.5 x 0.5 = 2 kW. An installed power of zero or less gives no loss, which also avoids the
// division.
double lossKwAt(double electricKw, double installedKw, double lossAtInstalledKw) {
  if (installedKw <= 0) return 0;
  double share = electricKw / installedKw;
  return lossAtInstalledKw * share * share;
}

// Divides by n - 1, as the years are a sample. For 90, 100 and 110 the squares sum to 200, and the
// root of 200 / 2 is 10.
std::optional<double> sampleDeviation(const std::vector<double>& values) {
  if (values.size() < kLeastYearsForSpread) return std::nullopt;
  double mean = 0;
  for (double v : values) mean += v;
  mean /= double(values.size());
  double squares = 0;
  for (double v : values) squares += (v - mean) * (v - mean);
  return std::sqrt(squares / double(values.size() - 1));
}

// The two daily vectors share the index of series.days, and the year groups of the profile address
// them by that same index. The profile must therefore come from this very series, which needs at
// least one day.
LineLossEnergy seriesLosses(const EnergyTurbine& turbine, const RecordProfile& profile,
                            const DailySeries& series, const EnergyOptions& options,
                            double lossAtInstalledKw, double availability) {
  std::vector<double> generatedKwh, lostKwh;
  generatedKwh.reserve(series.days.size());
  lostKwh.reserve(series.days.size());
  double sumLostKwh = 0;
  for (const DailyFlow& day : series.days) {
    double kw = electricKwAtRiverFlow(turbine, options.residualFlowLps, day.flowLps);
    generatedKwh.push_back(kw * kHoursPerDay);
    lostKwh.push_back(lossKwAt(kw, turbine.installedKw(), lossAtInstalledKw) * kHoursPerDay);
    sumLostKwh += lostKwh.back();
  }
  std::vector<double> yearlyDeliveredKwh;
  for (const DayGroup& year : profile.years) {
    double coverage = double(year.dayCount) / double(daysInYear(year.year));
    // A year with 300 of 365 days covers 0.82 and is left out. One with 347 covers 0.95, and its
    // sum is divided by that to stand for a full year.
    if (coverage < kLeastYearCoverage) continue;
    double deliveredKwh = 0;
    for (std::size_t i = year.firstDay; i < year.firstDay + year.dayCount; ++i)
      deliveredKwh += generatedKwh[i] - lostKwh[i];
    yearlyDeliveredKwh.push_back(deliveredKwh * availability / coverage);
  }
  return {sumLostKwh / double(series.days.size()) * kDaysPerYear * availability,
          sampleDeviation(yearlyDeliveredKwh)};
}

// The loss is taken at each point before averaging, since the square law makes the loss at the
// mean flow differ from the mean loss. Losses of 4, 2 and 0 kW at 0, 50 and 100 % give an area of
// 150 + 50 = 200, a mean of 2 kW and 17520 kWh at full availability.
double tableLossesKwh(const EnergyTurbine& turbine, const FlowDurationTable& table,
                      const EnergyOptions& options, double lossAtInstalledKw, double availability) {
  auto lossAt = [&](const DurationPoint& point) {
    double kw = electricKwAtRiverFlow(turbine, options.residualFlowLps, point.flowLps);
    return lossKwAt(kw, turbine.installedKw(), lossAtInstalledKw);
  };
  const std::vector<DurationPoint>& points = table.points;
  double area = 0;
  for (std::size_t i = 1; i < points.size(); ++i)
    area += (points[i].exceedancePercent - points[i - 1].exceedancePercent) *
            (lossAt(points[i - 1]) + lossAt(points[i])) / 2;
  // Dividing by the span covered makes the mean hold for a table that stops short of 0 or 100 %.
  // The first and last points must differ in exceedance.
  double span = points.back().exceedancePercent - points.front().exceedancePercent;
  return area / span * kHoursPerYear * availability;
}

}  // namespace

LineLossEnergy lineLossEnergy(const EnergyTurbine& turbine, const RecordProfile& profile,
                              const EnergyOptions& options, double lossAtInstalledKw) {
  // A downtime of 5 % gives 0.95.
  const double availability = 1 - options.downtimePercent / 100;
  const FlowRecord& record = *profile.record;
  if (const auto* series = std::get_if<DailySeries>(&record.flows))
    return seriesLosses(turbine, profile, *series, options, lossAtInstalledKw, availability);
  // A table has no calendar years, so it yields no deviation.
  return {tableLossesKwh(turbine, std::get<FlowDurationTable>(record.flows), options,
                         lossAtInstalledKw, availability),
          std::nullopt};
}

}  // namespace hydro
