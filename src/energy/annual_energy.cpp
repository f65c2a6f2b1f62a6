/*
 * Turns a river's flow record and a turbine's part-load rows into annual energy, its ratios and
 * the points of the charts. A daily series is summed day by day, a flow-duration table is
 * integrated over exceedance, and both give the same time-averaged totals, from which one shared
 * set of figures is made. The checks on options, turbine and record come first, because the later
 * divisions and first-element accesses rely on them. Sums stay unrounded until a figure is stored,
 * and the availability is applied after the totals, so the charts show power without downtime.
 */
#include "energy/annual_energy.hpp"

#include <algorithm>

#include "energy/figure_rounding.hpp"

namespace hydro {
namespace {

constexpr double kHoursPerDay = 24;
constexpr double kDaysPerYear = 365;
constexpr double kHoursPerYear = 8760;

// River flow is turned into available flow here alone, so the totals, the duration curve and the
// public power function cannot differ in how they take off the residual flow.
TurbineAtFlow operatingPointAt(const EnergyTurbine& turbine, double residualFlowLps,
                               double riverFlowLps) {
  return bestOperatingPoint(turbine, riverFlowLps - residualFlowLps);
}

// The sums the figures of either kind of record are made from, before the availability.
struct EnergyTotals {
  double meanPowerKw = 0;
  double runningShare = 0;   // of the time, 0 to 1
  double turbinedShare = 0;  // of the river's volume, 0 to 1
};

// Refills dayEnergiesKwh with one entry per day in the order of series.days, since the year and
// month groups index into it by firstDay. The series must have a day, or the means divide by zero.
EnergyTotals seriesTotals(const EnergyTurbine& turbine, const DailySeries& series,
                          double residualFlowLps, std::vector<double>& dayEnergiesKwh) {
  double energyKwh = 0, turbinedLps = 0, riverLps = 0;
  std::size_t runningDays = 0;
  dayEnergiesKwh.clear();
  dayEnergiesKwh.reserve(series.days.size());
  for (const DailyFlow& day : series.days) {
    TurbineAtFlow point = operatingPointAt(turbine, residualFlowLps, day.flowLps);
    double dayKwh = point.electricKw * kHoursPerDay;
    dayEnergiesKwh.push_back(dayKwh);
    energyKwh += dayKwh;
    turbinedLps += point.turbineFlowLps;
    riverLps += day.flowLps;
    if (point.electricKw > 0) ++runningDays;
  }
  double days = double(series.days.size());
  EnergyTotals totals;
  totals.meanPowerKw = energyKwh / days / kHoursPerDay;
  totals.runningShare = double(runningDays) / days;
  // A river that is dry throughout gives a share of 0 instead of 0 / 0.
  totals.turbinedShare = riverLps > 0 ? turbinedLps / riverLps : 0;
  return totals;
}

// The exceedance share of a segment of the table over which the river flow, linear between
// the two points, is at least `threshold`.
double shareAtLeast(const DurationPoint& low, const DurationPoint& high, double threshold) {
  // For 100 l/s at 20 % and 60 l/s at 40 %, a threshold of 80 gives 20 x (100 - 80) / (100 - 60) =
  // 10 points of exceedance. Past the two early returns the threshold lies above high and not
  // above low, so the divisor is positive.
  double width = high.exceedancePercent - low.exceedancePercent;
  if (high.flowLps >= threshold) return width;
  if (low.flowLps < threshold) return 0;
  return width * (low.flowLps - threshold) / (low.flowLps - high.flowLps);
}

// The smallest turbine flow at which the turbine runs: that of its table row of least flow.
double standStillFlowLps(const EnergyTurbine& turbine) {
  const std::vector<const PartLoadRow*>& rows = turbine.rowsByFlow();
  return rows.empty() ? 0 : double(rows.front()->flowLps);
}

// Needs at least two points with rising exceedance, which recordProblem ensures, so that the span
// is above 0.
EnergyTotals tableTotals(const EnergyTurbine& turbine, const FlowDurationTable& table,
                         double residualFlowLps) {
  const std::vector<DurationPoint>& points = table.points;
  double standStillLps = standStillFlowLps(turbine);
  // The river must carry the residual flow as well as the smallest row's flow before the turbine
  // runs.
  double threshold = residualFlowLps + standStillLps;
  double powerArea = 0, runningArea = 0, turbinedArea = 0, riverArea = 0;
  TurbineAtFlow low = operatingPointAt(turbine, residualFlowLps, points.front().flowLps);
  for (std::size_t i = 1; i < points.size(); ++i) {
    TurbineAtFlow high = operatingPointAt(turbine, residualFlowLps, points[i].flowLps);
    double width = points[i].exceedancePercent - points[i - 1].exceedancePercent;
    // Trapezoid rule: 10 kW and 6 kW at the ends of a segment 20 points wide add 20 x 16 / 2 =
    // 160.
    powerArea += width * (low.electricKw + high.electricKw) / 2;
    turbinedArea += width * (low.turbineFlowLps + high.turbineFlowLps) / 2;
    riverArea += width * (points[i - 1].flowLps + points[i].flowLps) / 2;
    runningArea += shareAtLeast(points[i - 1], points[i], threshold);
    // The upper end of this segment is the lower end of the next, so each point's operating point
    // is worked out once.
    low = high;
  }
  // Dividing by the exceedance covered, not by 100, makes a table from 10 to 90 % stand for the
  // whole year.
  double span = points.back().exceedancePercent - points.front().exceedancePercent;
  EnergyTotals totals;
  totals.meanPowerKw = powerArea / span;
  totals.runningShare = runningArea / span;
  totals.turbinedShare = riverArea > 0 ? turbinedArea / riverArea : 0;
  return totals;
}

// A year's energy is the sum of its recorded days, not scaled up to a full year; the coverage
// tells how much is there, 292 days of 365 giving 0.8.
std::vector<YearlyEnergy> yearlyEnergies(const std::vector<DayGroup>& years,
                                         const std::vector<double>& dayEnergiesKwh,
                                         double availability) {
  std::vector<YearlyEnergy> yearly;
  for (const DayGroup& group : years) {
    double sumKwh = 0;
    for (std::size_t i = 0; i < group.dayCount; ++i) sumKwh += dayEnergiesKwh[group.firstDay + i];
    double coverage = double(group.dayCount) / double(daysInYear(group.year));
    yearly.push_back({group.year, roundedTo(sumKwh * availability, kEnergyDecimals),
                      roundedTo(coverage, kFactorDecimals)});
  }
  return yearly;
}

// Each month of each year: its days' mean energy x the days of that month; each calendar
// month: the mean of that over the years that have days in it.
MonthlyEnergy monthlyMeans(const std::vector<DayGroup>& months,
                           const std::vector<double>& dayEnergiesKwh, double availability) {
  std::array<double, 12> sumKwh{};
  std::array<int, 12> years{};
  for (const DayGroup& group : months) {
    double groupKwh = 0;
    for (std::size_t i = 0; i < group.dayCount; ++i) groupKwh += dayEnergiesKwh[group.firstDay + i];
    // Ten recorded days that make 1000 kWh in a 30-day month count as 1000 / 10 x 30 = 3000 kWh.
    // The group must hold at least one day.
    double monthKwh = groupKwh / double(group.dayCount) * daysInMonth(group.year, group.month);
    sumKwh[group.month - 1] += monthKwh;
    ++years[group.month - 1];
  }
  MonthlyEnergy means;
  for (int m = 0; m < 12; ++m)
    if (years[m] > 0) means[m] = roundedTo(sumKwh[m] / years[m] * availability, kEnergyDecimals);
  return means;
}

EnergyCharts chartsOf(const EnergyTurbine& turbine, const RecordProfile& profile,
                      double residualFlowLps) {
  EnergyCharts charts;
  // Each point is taken by copy, so the power is filled in without changing the profile, which can
  // serve other turbines.
  for (DurationCurvePoint point : profile.durationCurve) {
    point.electricKw = roundedTo(
        operatingPointAt(turbine, residualFlowLps, point.flowLps).electricKw, kPowerDecimals);
    charts.durationCurve.push_back(point);
  }
  // The rows hold turbine flow; adding the residual flow moves them onto the river-flow axis.
  for (const PartLoadRow* row : turbine.rowsByFlow())
    charts.powerCurve.push_back({roundedTo(residualFlowLps + double(row->flowLps), kFlowDecimals),
                                 roundedTo(double(row->electricKw), kPowerDecimals)});
  double standStillLps = standStillFlowLps(turbine);
  charts.workingRange.standStillRiverFlowLps =
      roundedTo(residualFlowLps + standStillLps, kFlowDecimals);
  charts.workingRange.fullLoadRiverFlowLps =
      roundedTo(residualFlowLps + turbine.installedFlowLps(), kFlowDecimals);
  return charts;
}

}  // namespace

std::optional<EnergyRefusal> recordProblem(const FlowRecord& record) {
  if (const auto* series = std::get_if<DailySeries>(&record.flows)) {
    if (series->days.empty()) return EnergyRefusal::RecordWithoutDays;
    return std::nullopt;
  }
  const std::vector<DurationPoint>& points = std::get<FlowDurationTable>(record.flows).points;
  if (points.size() < 2) return EnergyRefusal::TooFewDurationPoints;
  // The negated comparison also refuses a NaN exceedance, which a plain <= would let through.
  for (std::size_t i = 1; i < points.size(); ++i)
    if (!(points[i].exceedancePercent > points[i - 1].exceedancePercent))
      return EnergyRefusal::ExceedanceNotRising;
  return std::nullopt;
}

double electricKwAtRiverFlow(const EnergyTurbine& turbine, double residualFlowLps,
                             double riverFlowLps) {
  return operatingPointAt(turbine, residualFlowLps, riverFlowLps).electricKw;
}

// The profile's record must be set and outlive the call, as it is read through the pointer.
EnergyOutcome computeEnergy(const EnergyTurbine& turbine, const RecordProfile& profile,
                            const EnergyOptions& options) {
  if (std::optional<EnergyRefusal> refusal = checkEnergyOptions(options)) return *refusal;
  if (turbine.rowsByFlow().empty()) return EnergyRefusal::NoPartLoadTable;
  if (std::optional<EnergyRefusal> refusal = recordProblem(*profile.record)) return *refusal;
  // A downtime of 5 % gives 0.95.
  const double availability = 1 - options.downtimePercent / 100;
  const FlowRecord& record = *profile.record;

  EnergyResult result;
  EnergyFigures& figures = result.figures;
  EnergyTotals totals;
  double annualKwh = 0;
  if (const auto* series = std::get_if<DailySeries>(&record.flows)) {
    std::vector<double> dayEnergiesKwh;
    totals = seriesTotals(turbine, *series, options.residualFlowLps, dayEnergiesKwh);
    annualKwh = totals.meanPowerKw * kHoursPerDay * kDaysPerYear * availability;
    figures.yearlyEnergyKwh = yearlyEnergies(profile.years, dayEnergiesKwh, availability);
    figures.monthlyMeanEnergyKwh = monthlyMeans(profile.months, dayEnergiesKwh, availability);
  } else {
    totals =
        tableTotals(turbine, std::get<FlowDurationTable>(record.flows), options.residualFlowLps);
    annualKwh = totals.meanPowerKw * kHoursPerYear * availability;
  }

  figures.meanAnnualEnergyKwh = roundedTo(annualKwh, kEnergyDecimals);
  // The downtime is already in annualKwh, so it lowers these figures too: 87600 kWh from 20 kW
  // installed is 4380 h, a capacity factor of 0.5.
  double fullLoadHours = turbine.installedKw() > 0 ? annualKwh / turbine.installedKw() : 0;
  figures.capacityFactor = roundedTo(fullLoadHours / kHoursPerYear, kFactorDecimals);
  figures.fullLoadHours = roundedTo(fullLoadHours, kHoursDecimals);
  figures.runningSharePercent = roundedTo(totals.runningShare * availability * 100, kShareDecimals);
  figures.turbinedVolumeSharePercent =
      roundedTo(totals.turbinedShare * availability * 100, kShareDecimals);
  figures.q30Lps = profile.q30Lps;
  figures.q50Lps = profile.q50Lps;
  figures.q95Lps = profile.q95Lps;
  // Without energy there is no cost per kWh, and the figure keeps its initial value; the payback
  // below does the same without revenue.
  if (annualKwh > 0)
    figures.eurPerAnnualKwh = roundedTo(turbine.turbinePriceEur() / annualKwh, kEurPerKwhDecimals);
  if (options.electricityPriceEurPerKwh) {
    double revenueEur = annualKwh * *options.electricityPriceEurPerKwh;
    figures.yearlyRevenueEur = roundedTo(revenueEur, kRevenueDecimals);
    if (revenueEur > 0)
      figures.turbinePaybackYears =
          roundedTo(turbine.turbinePriceEur() / revenueEur, kPaybackDecimals);
  }
  result.charts = chartsOf(turbine, profile, options.residualFlowLps);
  result.record = profile.summary;
  return result;
}

// The profile is made before the options and the record are checked, and made again on each call,
// so for several turbines over one record the other overload saves work.
EnergyOutcome computeEnergy(const EnergyTurbine& turbine, const FlowRecord& record,
                            const EnergyOptions& options) {
  return computeEnergy(turbine, profileOf(record), options);
}

}  // namespace hydro
