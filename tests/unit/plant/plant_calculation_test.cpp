/*
 * Computes whole plants for a small site on short flow records and looks into the variant that
 * comes back. It holds either a plant record or a refusal, and the refusal is a variant too, whose
 * input error names the field at fault. The tests take one bad input at a time, then the outermost
 * values still accepted, then a plant with neither channel nor line.
 */
#include "plant/plant_calculation.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "unit/energy/record_fixture.hpp"

namespace hydro::test {
namespace {

// Only head and flow are set; costs, finance, channel and line keep their defaults, so a test
// changes just what it is about.
PlantInputs smallSite() {
  PlantInputs plant;
  plant.site.grossHeadM = 20;
  plant.site.designFlowLps = 100;
  return plant;
}

TEST(PlantCalculation, InputsItCannotTakeAreRefusedByTheirField) {
  struct Case {
    const char* what;
    // A plain function pointer is enough, because the lambdas capture nothing.
    void (*change)(PlantInputs&);
    const char* field;
  };
  const Case cases[] = {
      {"a negative cost", [](PlantInputs& p) { p.costs.lineEurPerM = -0.01; }, "lineEurPerM"},
      {"a cost that is not a number", [](PlantInputs& p) { p.costs.otherEur = NAN; }, "otherEur"},
      {"a negative share of O&M", [](PlantInputs& p) { p.costs.annualOmPercent = -1; },
       "annualOmPercent"},
      {"no lifetime", [](PlantInputs& p) { p.finance.lifetimeYears = 0; }, "lifetimeYears"},
      {"a lifetime above 100 years", [](PlantInputs& p) { p.finance.lifetimeYears = 101; },
       "lifetimeYears"},
      {"a rate of -100 %", [](PlantInputs& p) { p.finance.discountRatePercent = -100; },
       "discountRatePercent"},
  };
  const FlowRecord flows = record("date,flowLps\n2021-01-01,100\n");
  for (const Case& c : cases) {
    // A fresh plant for each case keeps one bad field from hiding the next.
    PlantInputs plant = smallSite();
    c.change(plant);
    PlantOutcome outcome = computePlant(plant, flows, {});
    ASSERT_TRUE(std::holds_alternative<PlantRefusal>(outcome)) << c.what;
    // The pointer is null when the plant is refused for another reason than its inputs, so it is
    // checked before the field is read.
    const auto* error = std::get_if<PlantInputError>(&std::get<PlantRefusal>(outcome));
    ASSERT_NE(error, nullptr) << c.what;
    EXPECT_EQ(error->field, c.field) << c.what;
  }
  // The edges themselves are taken.
  PlantInputs edges = smallSite();
  // Just inside both limits: -100 % and 101 years are refused above.
  edges.finance = {-99.99, 100};
  EXPECT_TRUE(std::holds_alternative<PlantRecord>(computePlant(edges, flows, {0, 0, 0.1})));
  edges.finance.lifetimeYears = 1;
  EXPECT_TRUE(std::holds_alternative<PlantRecord>(computePlant(edges, flows, {0, 0, 0.1})));
}

TEST(PlantCalculation, WithoutChannelOrLineTheForebayIsTheGrossHeadAndNothingIsLost) {
  const FlowRecord flows = record("exceedancePercent,flowLps\n0,150\n100,20\n");
  PlantOutcome outcome = computePlant(smallSite(), flows, {});
  ASSERT_TRUE(std::holds_alternative<PlantRecord>(outcome));
  const PlantRecord& plant = std::get<PlantRecord>(outcome);
  // Exact comparison is right here: no channel takes anything from the 20 m.
  EXPECT_EQ(plant.figures.forebayHeadM, 20);
  EXPECT_EQ(plant.figures.lineLossesKwh, 0);
  EXPECT_EQ(plant.figures.deliveredEnergyKwh, plant.energy.figures.meanAnnualEnergyKwh);
  EXPECT_FALSE(plant.figures.p90DeliveredEnergyKwh);  // a table has no years
  // No other cost is set, so the capital is the turbine's price alone.
  EXPECT_EQ(plant.figures.capitalCostEur, double(plant.turbine.price.turbinePriceEur));
  EXPECT_TRUE(plant.figures.warnings.empty());
}

}  // namespace
}  // namespace hydro::test
