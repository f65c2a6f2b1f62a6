/*
 * Builds the performance page from a design's part-load rows and, when energy figures exist, from
 * the flow record's results. The part-load chart is there in either case; the duration curve, the
 * monthly bars and the energy table follow only with energy. Chart and table builders are
 * independent of each other and only read their input, so the order of the page is set in
 * performancePage alone. Optional figures that are absent leave out their row or chart instead of
 * showing a zero.
 */
#include "sheet/performance_page.hpp"

#include <algorithm>
#include <string>
#include <string_view>

#include "platform/base/cp437.hpp"
#include "platform/base/numbers.hpp"
#include "sheet/detail/page_text.hpp"
#include "texts/figure_names.hpp"

namespace hydro {
namespace {

using namespace sheet;
using namespace words;

const double kGravityMps2 = k(9.81);
constexpr double kLitresPerM3 = 1000;
constexpr double kPercent = 100;

// The characters of a UTF-8 text (its bytes that do not continue a character).
std::size_t characterCount(std::string_view text) {
  // A continuing byte has the top bits 10, so masking with 0xC0 gives 0x80. The two bytes C3 A9 of
  // an accented e count once: C3 masks to C0 and is counted, A9 masks to 80 and is not.
  return static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

}  // namespace

// Tries the whole name, then the part after the last '/', then a cut file name. Lengths are
// counted in characters and not bytes, so the name must still be UTF-8 here; energyTable converts
// it afterwards.
std::string shownRecordName(std::string_view name) {
  if (characterCount(name) <= kLongestShownRecordName) return std::string(name);
  std::size_t slash = name.find_last_of('/');
  std::string_view fileName = slash == std::string_view::npos ? name : name.substr(slash + 1);
  if (characterCount(fileName) <= kLongestShownRecordName) return std::string(fileName);
  // A file name too long alone keeps its start, cut between characters.
  std::string shown;
  // With a limit of 40, 37 characters are kept and "..." fills the rest. The loop stops at the
  // first byte of the 38th character, so the 37th still gets all its continuing bytes and no
  // character is split.
  std::size_t kept = 0;
  for (char c : fileName) {
    bool starts = (c & 0xC0) != 0x80;
    if (starts && ++kept > kLongestShownRecordName - 3) break;
    shown += c;
  }
  return shown + "...";
}

namespace {

// Sorts a copy by flow so that the points run from left to right whatever the order of the
// design's rows, which stay untouched. Both curves share the flow axis; power is read on the left
// and efficiency on the right, where the axis is fixed from 0 to 100 percent.
LineChart partLoadChart(const std::vector<PartLoadRow>& rows, Language language) {
  std::vector<PartLoadRow> byFlow = rows;
  std::sort(byFlow.begin(), byFlow.end(),
            [](const PartLoadRow& a, const PartLoadRow& b) { return a.flowLps < b.flowLps; });
  ChartSeries power{word(kElectricPowerSeries, language),
                    {},
                    LineStyle::Solid,
                    MarkStyle::FilledCircle,
                    ChartSide::Left};
  ChartSeries efficiency{word(kEfficiencySeries, language),
                         {},
                         LineStyle::Dashed,
                         MarkStyle::OpenSquare,
                         ChartSide::Right};
  for (const PartLoadRow& row : byFlow) {
    power.points.push_back({double(row.flowLps), double(row.electricKw)});
    efficiency.points.push_back({double(row.flowLps), waterToWireEfficiencyPercent(row)});
  }
  LineChart chart;
  chart.title = word(kPartLoadTitle, language);
  chart.x = {word(kTurbineFlowAxis, language)};
  chart.left = {word(kElectricPowerAxis, language)};
  chart.right = ChartAxis{word(kEfficiencyAxis, language), false, 0.0, kPercent};
  chart.series = {power, efficiency};
  return chart;
}

LineChart durationChart(const DesignEnergy& energy, Language language) {
  const EnergyCharts& charts = energy.result.charts;
  ChartSeries river{
      word(kRiverFlowSeries, language), {}, LineStyle::Solid, MarkStyle::None, ChartSide::Left};
  for (const DurationCurvePoint& point : charts.durationCurve)
    river.points.push_back({point.exceedancePercent, point.flowLps});
  LineChart chart;
  chart.title = word(kDurationTitle, language);
  chart.x = {word(kExceedanceAxis, language), false, 0.0, kPercent};
  chart.left = {word(kRiverFlowAxis, language), true};
  chart.series = {river};
  // The band spans the river flows from standstill to full load, and the full-load flow is also
  // drawn as a level. A residual flow of 0 gets no level, as it would only lie on the axis.
  const WorkingRange& range = charts.workingRange;
  chart.bands.push_back(
      {range.standStillRiverFlowLps, range.fullLoadRiverFlowLps, word(kWorkingRange, language)});
  chart.levels.push_back({range.fullLoadRiverFlowLps, word(kFullLoad, language)});
  if (energy.options.residualFlowLps > 0)
    chart.levels.push_back({energy.options.residualFlowLps, word(kResidualFlow, language)});
  return chart;
}

BarChart monthlyChart(const MonthlyEnergy& months, Language language) {
  BarChart chart;
  chart.title = word(kMonthlyTitle, language);
  chart.value = {word(kEnergyAxis, language)};
  // The month names are one text split into words, so their order and number have to match the
  // values of MonthlyEnergy.
  chart.categories = wordsOf(word(kMonths, language));
  chart.values.assign(months.begin(), months.end());
  return chart;
}

ValueTable energyTable(const DesignEnergy& energy, Language language) {
  const EnergyFigures& f = energy.result.figures;
  const RecordSummary& record = energy.result.record;
  ValueTable table;
  table.title = word(kTableTitle, language);
  // Labels and values are both converted here; values must arrive as UTF-8, as the record's name
  // and the word for years do.
  auto row = [&](const InEachLanguage& label, const std::string& value) {
    table.rows.push_back({word(label, language), utf8ToCp437(value)});
  };
  row(kRecordRow, shownRecordName(record.name));
  // A daily record shows its first and last day with the number of days present, and no row at all
  // if either day is unknown. A record that is not daily shows its number of points instead.
  if (record.daily && record.firstDay && record.lastDay)
    row(kPeriodRow, isoDate(*record.firstDay) + " - " + isoDate(*record.lastDay) + " (" +
                        std::to_string(record.daysPresent) + ")");
  else if (!record.daily)
    row(kPointsRow, std::to_string(record.points));
  row(kResidualFlow, withUnit(energy.options.residualFlowLps, kShareDecimals, "l/s"));
  row(kDowntimeRow, withUnit(energy.options.downtimePercent, kShareDecimals, "%"));
  row(kAnnualEnergyRow, withUnit(f.meanAnnualEnergyKwh, kEnergyDecimals, "kWh"));
  // The capacity factor is held as a fraction: 0.45 is shown as 45 percent. The shares below are
  // already in percent and must not be scaled again.
  row(kCapacityFactorRow, withUnit(f.capacityFactor * kPercent, kShareDecimals, "%"));
  row(kFullLoadHoursRow, withUnit(f.fullLoadHours, kEnergyDecimals, "h"));
  row(kRunningRow, withUnit(f.runningSharePercent, kShareDecimals, "%"));
  row(kVolumeRow, withUnit(f.turbinedVolumeSharePercent, kShareDecimals, "%"));
  // The labels are held by pointer so that the pairs do not copy the words; a flow without a value
  // gives no row.
  for (auto [name, flow] : {std::pair{&kQ30Row, f.q30Lps}, std::pair{&kQ50Row, f.q50Lps},
                            std::pair{&kQ95Row, f.q95Lps}})
    if (flow) row(*name, withUnit(*flow, kShareDecimals, "l/s"));
  if (f.yearlyRevenueEur) row(kRevenueRow, withUnit(*f.yearlyRevenueEur, kEnergyDecimals, "EUR"));
  if (f.turbinePaybackYears)
    row(kPaybackRow, fixed(*f.turbinePaybackYears, kShareDecimals) + " " + kYears.in(language));
  if (f.eurPerAnnualKwh)
    row(kPricePerKwhRow, withUnit(*f.eurPerAnnualKwh, kPricePerKwhDecimals, "EUR/kWh"));
  return table;
}

}  // namespace

// A row with 100 l/s, 10 m of net head and 7 kW has 9.81 x 100 / 1000 x 10 = 9.81 kW in the water,
// so about 71.4 percent. The check on hydraulicKw keeps a row at standstill from dividing by zero.
double waterToWireEfficiencyPercent(const PartLoadRow& row) {
  double hydraulicKw = kGravityMps2 * double(row.flowLps) / kLitresPerM3 * double(row.netHeadM);
  return hydraulicKw > 0 ? double(row.electricKw) / hydraulicKw * kPercent : 0;
}

// Without energy the page holds the part-load chart alone. The monthly chart also depends on its
// own optional figure, so a page with energy may still lack it.
ChartPage performancePage(const TurbineDesign& design, const std::optional<DesignEnergy>& energy,
                          Language language) {
  ChartPage page{word(kPageTitle, language), {partLoadChart(design.partLoadRows, language)}};
  if (!energy) return page;
  page.items.push_back(durationChart(*energy, language));
  if (energy->result.figures.monthlyMeanEnergyKwh)
    page.items.push_back(monthlyChart(*energy->result.figures.monthlyMeanEnergyKwh, language));
  page.items.push_back(energyTable(*energy, language));
  return page;
}

}  // namespace hydro
