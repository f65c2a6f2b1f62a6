/*
 * Checks that designs made by the turbine calculation carry over into the view the energy
 * calculation uses. A design's part-load rows are ordered by rising flow, and power, turbine flow
 * and price are read from that view. Runners with and without a division are covered, as are the
 * two ways of making a design. The view points into the design, so each test keeps its design in a
 * local that lives as long as the view.
 */
#include "energy/energy_turbine.hpp"

#include <gtest/gtest.h>

#include <string>

#include "energy/annual_energy.hpp"
#include "turbine/detail/design_phases.hpp"
#include "turbine/turbine_calculation.hpp"
#include "unit/energy/record_fixture.hpp"
#include "unit/energy/rows_fixture.hpp"
#include "unit/turbine_fixture.hpp"

namespace hydro::test {
namespace {

// A river that always carries more than any of these turbines takes.
const std::string kAlwaysFull = "exceedancePercent,flowLps\n0,1000\n100,1000\n";

// Reading the power at a row's own flow must give back that row's figure exactly; only between
// rows is it interpolated.
TEST(EnergyOfADesign, TheRowsOfAnUndividedRunnerGiveThePowerAtTheirFlows) {
  TurbineInputs inputs = coreSite(20, 100);
  inputs.runnerWidthCm = 9;
  TurbineOutcome made = designTurbine(inputs);
  ASSERT_TRUE(made.design);
  const TurbineDesign& design = *made.design;
  const EnergyTurbine turbine(design);
  // Rows 1 to 5: 95, 71, 47, 38 and 28 l/s.
  ASSERT_EQ(turbine.rowsByFlow().size(), 5u);
  EXPECT_EQ(turbine.turbineFlowLps(), 95);
  // The design holds singles, and 11.44f widened to double is not the double 11.44, so the
  // expected figure is widened in the same way.
  EXPECT_EQ(turbine.installedKw(), double(11.44f));
  EXPECT_EQ(turbine.installedFlowLps(), 95);
  EXPECT_EQ(turbine.turbinePriceEur(), 5478);
  for (const PartLoadRow& row : design.partLoadRows)
    EXPECT_EQ(electricKwAt(turbine, row.flowLps), double(row.electricKw)) << "row " << row.number;
  // Just under row 5's 28 l/s the turbine stands still.
  EXPECT_EQ(electricKwAt(turbine, 27.9), 0);
  // Halfway between rows 4 (38 l/s, 4 kW) and 3 (47 l/s, 5.6 kW).
  EXPECT_NEAR(electricKwAt(turbine, 42.5), 4.8, 1e-6);
}

TEST(EnergyOfADesign, ADividedRunnerRunsDownToItsRowNine) {
  // The design is taken out of the temporary outcome into a local; a reference into that outcome
  // would dangle after this line.
  TurbineDesign design = *designTurbine(coreSite(5, 300)).design;
  ASSERT_EQ(design.turbine.minFlowDivisor, 4);
  const EnergyTurbine turbine(design);
  ASSERT_EQ(turbine.rowsByFlow().size(), 7u);          // rows 1 to 3 and 6 to 9
  EXPECT_EQ(turbine.rowsByFlow().front()->number, 9);  // 44 l/s
  EXPECT_EQ(turbine.rowsByFlow().front()->flowLps, 44);
  EXPECT_EQ(turbine.rowsByFlow().back()->number, 1);
  // The view holds the design's own rows, not copies of them.
  EXPECT_EQ(turbine.rowsByFlow().back(), &design.partLoadRows.front());
  EXPECT_EQ(turbine.turbineFlowLps(), 298);
  EXPECT_EQ(electricKwAt(turbine, 44), double(design.partLoadRows.back().electricKw));
  // Row 9 sets the lower end, so a tenth of a litre less than its 44 l/s gives no power.
  EXPECT_EQ(electricKwAt(turbine, 43.9), 0);
}

// Makes one design step by step from the site inputs and one with designTurbine, then compares
// what the energy calculation sees of each.
TEST(EnergyOfADesign, TheDialoguesDesignRecordGivesTheSameTurbineAsTheCore) {
  // A divided runner, whose table holds rows 6 to 9 and a halved turbine flow afterwards.
  SiteInputs dialogueSite;
  dialogueSite.headM = 5;
  dialogueSite.flowLps = 300;
  SizedTurbine sized = sizeTurbine(dialogueSite);
  ASSERT_EQ(sized.refusal, TurbineRefusal::None);
  // The table has to be built before designOf gathers the parts, as it supplies the rows of the
  // design.
  ASSERT_EQ(buildPartLoadTable(sized.design, sized.penstock, sized.settings), TurbineRefusal::None);
  const TurbineDesign dialogueDesign = designOf(sized.design, sized.penstock, sized.settings);
  const TurbineDesign coreDesign = *designTurbine(coreSite(5, 300)).design;
  const EnergyTurbine fromRecord(dialogueDesign);
  const EnergyTurbine fromCore(coreDesign);
  ASSERT_EQ(fromRecord.rowsByFlow().size(), fromCore.rowsByFlow().size());
  for (std::size_t i = 0; i < fromCore.rowsByFlow().size(); ++i) {
    EXPECT_EQ(fromRecord.rowsByFlow()[i]->flowLps, fromCore.rowsByFlow()[i]->flowLps) << i;
    EXPECT_EQ(fromRecord.rowsByFlow()[i]->electricKw, fromCore.rowsByFlow()[i]->electricKw) << i;
  }
  EXPECT_EQ(fromRecord.turbineFlowLps(), 298);
  EXPECT_EQ(fromRecord.turbineFlowLps(), fromCore.turbineFlowLps());
  EXPECT_EQ(fromRecord.installedKw(), fromCore.installedKw());
  EXPECT_EQ(fromRecord.turbinePriceEur(), fromCore.turbinePriceEur());
}

// The river carries 1000 l/s all the time, so the turbine runs at its installed power all year and
// the price per kWh depends on the design's price and power alone.
TEST(EnergyOfADesign, ThePricePerKwhTakesTheReportsEuroPrice) {
  TurbineInputs inputs = coreSite(20, 100);
  inputs.runnerWidthCm = 9;
  FlowRecord flows = record(kAlwaysFull);
  const TurbineDesign design = *designTurbine(inputs).design;
  EnergyResult result = std::get<EnergyResult>(computeEnergy(EnergyTurbine(design), flows, {}));
  EXPECT_EQ(result.figures.meanAnnualEnergyKwh, 100214);  // 11.44 x 8760 = 100214.4
  // 5478 / 100214.4 = 0.05466, kept to four decimals.
  EXPECT_EQ(result.figures.eurPerAnnualKwh, 0.0547);      // 5478 / 100214.4
}

}  // namespace
}  // namespace hydro::test
