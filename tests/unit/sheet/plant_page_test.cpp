/*
 * Checks the page that shows a whole plant: a chain of stages from the intake to the consumers
 * and, when finance is given, a chart of the cash over the years. Each test starts from the same
 * small site, runs the real plant calculation on a two-point flow record, and compares the page
 * with the figures that came out.
 */
#include "sheet/plant_page.hpp"

#include <gtest/gtest.h>

#include "plant/plant_calculation.hpp"
#include "unit/energy/record_fixture.hpp"

namespace hydro::test {
namespace {

SheetPlant sheetOf(const PlantInputs& inputs, const EnergyOptions& options) {
  PlantOutcome outcome =
      computePlant(inputs, record("exceedancePercent,flowLps\n0,150\n100,20\n"), options);
  // This only records a failure; the std::get below then throws if the plant was refused.
  EXPECT_TRUE(std::holds_alternative<PlantRecord>(outcome));
  return {std::get<PlantRecord>(outcome), double(inputs.site.grossHeadM),
          options.electricityPriceEurPerKwh, inputs.finance};
}

PlantInputs site() {
  PlantInputs plant;
  plant.site.grossHeadM = 20;
  plant.site.designFlowLps = 100;
  return plant;
}

TEST(PlantPage, TheChainNamesEveryStageAndThePartsThePlantHasNot) {
  ChartPage page = plantPage(sheetOf(site(), {}), Language::English);
  ASSERT_FALSE(page.items.empty());
  const auto& chain = std::get<ChainDiagram>(page.items[0]);
  ASSERT_EQ(chain.stages.size(), 7u);
  EXPECT_EQ(chain.stages[0].name, "Intake");
  EXPECT_EQ(chain.stages[0].note, "20.00 m gross head");
  for (std::size_t part : {1u, 3u, 5u}) EXPECT_EQ(chain.stages[part].note, "none");
  EXPECT_EQ(chain.stages[6].name, "Consumers");
  // No price, rate or lifetime: no cash to chart.
  for (const ChartItem& item : page.items) EXPECT_FALSE(std::holds_alternative<LineChart>(item));
}

TEST(PlantPage, WithFinanceTheCashRunsFromTheCapitalOverTheLifetime) {
  PlantInputs plant = site();
  plant.costs.civilWorksEur = 20000;
  plant.finance = {6.0, 15};
  SheetPlant sheet = sheetOf(plant, {0, 0, 0.2});
  ChartPage page = plantPage(sheet, Language::French);
  EXPECT_EQ(page.title, "La centrale");
  const auto& cash = std::get<LineChart>(page.items.back());
  ASSERT_EQ(cash.series.size(), 1u);
  // A lifetime of 15 years gives 16 points: the start, then one for each year.
  ASSERT_EQ(cash.series[0].points.size(), 16u);
  EXPECT_EQ(cash.series[0].points[0].y, -sheet.record.figures.capitalCostEur);
  // Compared exactly, so the curve has to end on the very value the calculation stored, not one
  // summed differently.
  EXPECT_EQ(cash.series[0].points.back().y, *sheet.record.figures.npvEur);
}

}  // namespace
}  // namespace hydro::test
