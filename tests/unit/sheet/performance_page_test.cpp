// The performance page of a design sheet as plain series: the part-load curve from the table
// rows' stored values, and with a record the flow-duration curve, the months and the table.
#include "sheet/performance_page.hpp"

#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "platform/base/cp437.hpp"

namespace hydro {
namespace {

// Head 20 m, flow 100 l/s, width 9: the undivided table, rows 1 to 5.
TurbineDesign smallDesign() {
  TurbineDesign design;
  design.partLoadRows = {{1, 95, 14.3f, 11.44f, 20},
                         {2, 71, 11.4f, 9.11f, 20},
                         {3, 47, 7, 5.6f, 20},
                         {4, 38, 5, 4, 20},
                         {5, 28, 3, 2.4f, 20}};
  return design;
}

TEST(PerformancePage, WaterToWireEfficiencyIsElectricPowerOverTheWaterPower) {
  // 11.44 / (9.81 x .095 x 20) = 61.38 %.
  EXPECT_NEAR(waterToWireEfficiencyPercent({1, 95, 14.3f, 11.44f, 20}), 61.38, 0.01);
  EXPECT_EQ(waterToWireEfficiencyPercent({5, 0, 0, 0, 20}), 0);
}

TEST(PerformancePage, WithoutARecordHoldsThePartLoadCurveWithEveryRowMarked) {
  ChartPage page = performancePage(smallDesign(), std::nullopt, Language::English);
  EXPECT_EQ(page.title, "Turbine performance");
  ASSERT_EQ(page.items.size(), 1u);
  const auto& chart = std::get<LineChart>(page.items[0]);
  EXPECT_EQ(chart.x.title, "Turbine flow (l/s)");
  ASSERT_EQ(chart.series.size(), 2u);
  const ChartSeries& power = chart.series[0];
  const ChartSeries& efficiency = chart.series[1];
  ASSERT_EQ(power.points.size(), 5u);
  EXPECT_EQ(power.points.front().x, 28);  // by rising flow
  EXPECT_EQ(power.points.back().x, 95);
  EXPECT_FLOAT_EQ(float(power.points.back().y), 11.44f);
  EXPECT_NE(power.marks, MarkStyle::None);
  EXPECT_NE(efficiency.marks, MarkStyle::None);
  // Told apart in black and white: another line and another mark, on the other axis.
  EXPECT_NE(power.line, efficiency.line);
  EXPECT_NE(power.marks, efficiency.marks);
  EXPECT_EQ(efficiency.axis, ChartSide::Right);
  EXPECT_NEAR(efficiency.points.back().y, 61.38, 0.01);
}

TEST(PerformancePage, WithARecordAddsTheDurationCurveTheMonthsAndTheTable) {
  DesignEnergy energy;
  energy.options.residualFlowLps = 30;
  energy.result.charts.durationCurve = {{0, 900, 11.44}, {50, 300, 11.44}, {100, 60, 0}};
  energy.result.charts.workingRange = {58, 125};
  MonthlyEnergy months{};
  months[0] = 8000;
  energy.result.figures.monthlyMeanEnergyKwh = months;
  energy.result.figures.meanAnnualEnergyKwh = 96118;
  energy.result.record.name = "river.csv";
  ChartPage page = performancePage(smallDesign(), energy, Language::Spanish);
  ASSERT_EQ(page.items.size(), 4u);
  const auto& duration = std::get<LineChart>(page.items[1]);
  EXPECT_TRUE(duration.left.logarithmic);
  ASSERT_EQ(duration.bands.size(), 1u);
  EXPECT_EQ(duration.bands[0].from, 58);
  EXPECT_EQ(duration.bands[0].to, 125);
  bool residualDrawn = false;
  for (const ChartLevel& level : duration.levels) residualDrawn |= level.value == 30;
  EXPECT_TRUE(residualDrawn);
  const auto& bars = std::get<BarChart>(page.items[2]);
  ASSERT_EQ(bars.categories.size(), 12u);
  EXPECT_EQ(bars.categories[0], "ene.");
  EXPECT_EQ(bars.values[0], 8000);
  EXPECT_FALSE(bars.values[1].has_value());
  const auto& table = std::get<ValueTable>(page.items[3]);
  bool energyRow = false;
  for (const auto& [label, value] : table.rows)
    energyRow |= cp437ToUtf8(label) == "Energía anual media" && value == "96118 kWh";
  EXPECT_TRUE(energyRow);
}

TEST(PerformancePage, ARecordPathTooLongForTheTableIsShownByItsFileName) {
  const std::string folders = "/home/someone/projects/river-studies/2024/upper-valley/";
  const std::string longName(60, 'q');
  struct Case {
    std::string name;
    std::string shown;
  };
  const Case cases[] = {
      {"river.csv", "river.csv"},
      {"data/river.csv", "data/river.csv"},
      // Exactly the room of the column stays whole.
      {std::string(kLongestShownRecordName, 'r'), std::string(kLongestShownRecordName, 'r')},
      {folders + "river.csv", "river.csv"},
      // A file name too long alone is cut, between characters, and says so.
      {folders + longName, std::string(kLongestShownRecordName - 3, 'q') + "..."},
      {folders +
           "d\xC3\xA9"
           "bits-" +
           longName,
       "d\xC3\xA9"
       "bits-" +
           std::string(kLongestShownRecordName - 3 - 7, 'q') + "..."},
  };
  for (const Case& c : cases) EXPECT_EQ(shownRecordName(c.name), c.shown) << c.name;

  DesignEnergy energy;
  energy.result.record.name = folders + "river.csv";
  ChartPage page = performancePage(smallDesign(), energy, Language::English);
  const auto& table = std::get<ValueTable>(page.items.back());
  EXPECT_EQ(table.rows.at(0).second, "river.csv");
}

}  // namespace
}  // namespace hydro
