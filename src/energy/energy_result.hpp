// The energy figures of one turbine over one flow record, and what a chart of them needs.
// Every figure is computed in double from unrounded values and kept rounded as its comment
// says (half to even), so that every face shows the same digits.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "energy/calendar.hpp"
#include "energy/energy_refusal.hpp"
#include "energy/flow_record.hpp"

namespace hydro {

// One calendar year of a daily series.
struct YearlyEnergy {
  int year = 0;
  double energyKwh = 0;  // of the days present, after downtime; whole kWh
  double coverage = 0;   // days present / days in the year; 4 decimals
};

// January to December; a month no year of the record has a day of is empty. Whole kWh.
using MonthlyEnergy = std::array<std::optional<double>, 12>;

struct EnergyFigures {
  double meanAnnualEnergyKwh = 0;         // whole kWh
  double capacityFactor = 0;              // energy / (installed power x 8760 h); 4 decimals
  double fullLoadHours = 0;               // energy / installed power; whole hours
  double runningSharePercent = 0;         // time with power above 0, after downtime; 0.1 %
  double turbinedVolumeSharePercent = 0;  // of the river's volume, after downtime; 0.1 %
  // The river flows reached or exceeded 30, 50 and 95 % of the time; 0.1 l/s. Empty where a
  // flow-duration table does not reach that exceedance.
  std::optional<double> q30Lps;
  std::optional<double> q50Lps;
  std::optional<double> q95Lps;
  // The turbine price in EUR / the annual energy; 4 decimals; empty when there is no energy.
  std::optional<double> eurPerAnnualKwh;
  std::vector<YearlyEnergy> yearlyEnergyKwh;          // a daily series only
  std::optional<MonthlyEnergy> monthlyMeanEnergyKwh;  // a daily series only
  // With an electricity price: energy x price, whole EUR; price / revenue, 0.1 years (empty
  // without revenue).
  std::optional<double> yearlyRevenueEur;
  std::optional<double> turbinePaybackYears;  // of the turbine's price alone
};

// A point of the river's flow-duration curve with the power the turbine makes at it.
struct DurationCurvePoint {
  double exceedancePercent = 0;
  double flowLps = 0;     // 0.1 l/s
  double electricKw = 0;  // 0.01 kW
};

// A part-load row seen from the river: the river flow at which the turbine takes the row's
// flow (the row's flow and the residual flow), and the row's electric power.
struct PowerCurvePoint {
  double riverFlowLps = 0;  // 0.1 l/s
  double electricKw = 0;    // 0.01 kW
};

// The river flows between which the turbine runs: below the first it stands still, from the
// second on it runs at full load (the installed power). 0.1 l/s.
struct WorkingRange {
  double standStillRiverFlowLps = 0;
  double fullLoadRiverFlowLps = 0;
};

struct EnergyCharts {
  // A daily series: 101 points, at every whole percent from 0 to 100; a flow-duration table:
  // its own points.
  std::vector<DurationCurvePoint> durationCurve;
  std::vector<PowerCurvePoint> powerCurve;  // by rising flow
  WorkingRange workingRange;
};

// What the figures were taken from.
struct RecordSummary {
  std::string name;
  RecordFormat format = RecordFormat::DailyCsv;
  bool daily = true;
  // A daily series: the first and last day with a flow, the days with one, and the days from
  // the first to the last.
  std::optional<CalendarDate> firstDay;
  std::optional<CalendarDate> lastDay;
  int daysPresent = 0;
  int daysInSpan = 0;
  int points = 0;  // a flow-duration table's points
};

struct EnergyResult {
  EnergyFigures figures;
  EnergyCharts charts;
  RecordSummary record;
};

using EnergyOutcome = std::variant<EnergyResult, EnergyRefusal>;

}  // namespace hydro
