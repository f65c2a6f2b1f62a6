/*
 * Turns a head and a flow into turbine designs, reduces them to the rows, flow, power and price
 * that the energy figures use, and runs them against flow records. The first group of tests works
 * on one design at a time, built by the core or by the dialogue's own steps. The second runs the
 * study over the widths 1 to 99 cm and checks its refusals, its figures and the two widths it
 * marks. Entry i of a study is the width i + 1, so widths[8] is 9 cm.
 */
#include "energy/width_study.hpp"

#include <gtest/gtest.h>

#include <string>

#include "turbine/detail/design_phases.hpp"
#include "unit/energy/record_fixture.hpp"
#include "unit/turbine_fixture.hpp"

namespace hydro::test {
namespace {

TurbineInputs site(Single headM, Single flowLps) {
  TurbineInputs inputs;
  inputs.grossHeadM = headM;
  inputs.designFlowLps = flowLps;
  return inputs;
}

// ADD_FAILURE records a refusal without stopping the test, so the caller goes on with an empty
// study.
WidthStudy study(const TurbineInputs& inputs, const FlowRecord& flows, EnergyOptions options = {}) {
  WidthStudyOutcome outcome = studyWidths(inputs, flows, options);
  if (const auto* refusal = std::get_if<EnergyRefusal>(&outcome)) {
    ADD_FAILURE() << refusalCode(*refusal);
    return {};
  }
  return std::get<WidthStudy>(outcome);
}

// A river that always carries more than any of these turbines takes.
const std::string kAlwaysFull = "exceedancePercent,flowLps\n0,1000\n100,1000\n";

TEST(EnergyOfADesign, TheRowsOfAnUndividedRunnerGiveThePowerAtTheirFlows) {
  TurbineInputs inputs = site(20, 100);
  inputs.runnerWidthCm = 9;
  TurbineOutcome made = designTurbine(inputs);
  ASSERT_TRUE(made.design);
  const TurbineDesign& design = *made.design;
  EnergyTurbine turbine = energyTurbineOf(design);
  // Rows 1 to 5: 95, 71, 47, 38 and 28 l/s.
  ASSERT_EQ(turbine.rows.size(), 5u);
  EXPECT_EQ(turbine.turbineFlowLps, 95);
  // The comparison is exact: 11.44 as a single, widened to double, is not the double 11.44, so the
  // literal has to take the same way.
  EXPECT_EQ(turbine.ratedElectricKw, double(11.44f));
  EXPECT_EQ(turbine.turbinePriceEur, 5478);
  for (const PartLoadRow& row : design.partLoadRows)
    EXPECT_EQ(electricKwAt(turbine, row.flowLps), double(row.electricKw)) << "row " << row.number;
  // Below the lowest row, here 28 l/s, the turbine stands still: the power drops to 0 and is not
  // extrapolated.
  EXPECT_EQ(electricKwAt(turbine, 27.9), 0);
  // Halfway between rows 4 (38 l/s, 4 kW) and 3 (47 l/s, 5.6 kW).
  EXPECT_NEAR(electricKwAt(turbine, 42.5), 4.8, 1e-6);
}

TEST(EnergyOfADesign, ADividedRunnerRunsDownToItsRowNine) {
  TurbineDesign design = *designTurbine(site(5, 300)).design;
  ASSERT_EQ(design.turbine.minFlowDivisor, 4);
  EnergyTurbine turbine = energyTurbineOf(design);
  ASSERT_EQ(turbine.rows.size(), 7u);           // rows 1 to 3 and 6 to 9
  // The energy turbine holds its rows by rising flow, the design by row number, so row 9 is the
  // front here and the back of partLoadRows.
  EXPECT_EQ(turbine.rows.front().flowLps, 44);  // row 9
  EXPECT_EQ(turbine.turbineFlowLps, 298);
  EXPECT_EQ(electricKwAt(turbine, 44), double(design.partLoadRows.back().electricKw));
  EXPECT_EQ(electricKwAt(turbine, 43.9), 0);
}

TEST(EnergyOfADesign, TheDialoguesDesignRecordGivesTheSameTurbineAsTheCore) {
  // A divided runner, whose table holds rows 6 to 9 and a halved turbine flow afterwards.
  SiteInputs dialogueSite;
  dialogueSite.headM = 5;
  dialogueSite.flowLps = 300;
  SizedTurbine sized = sizeTurbine(dialogueSite);
  ASSERT_EQ(sized.refusal, TurbineRefusal::None);
  // The table has to be built before designOf reads the record, since the energy figures come from
  // its rows.
  ASSERT_EQ(buildPartLoadTable(sized.design, sized.penstock, sized.settings), TurbineRefusal::None);
  EnergyTurbine fromRecord =
      energyTurbineOf(designOf(sized.design, sized.penstock, sized.settings));
  EnergyTurbine fromCore = energyTurbineOf(*designTurbine(site(5, 300)).design);
  ASSERT_EQ(fromRecord.rows.size(), fromCore.rows.size());
  for (std::size_t i = 0; i < fromCore.rows.size(); ++i) {
    EXPECT_EQ(fromRecord.rows[i].flowLps, fromCore.rows[i].flowLps) << i;
    EXPECT_EQ(fromRecord.rows[i].electricKw, fromCore.rows[i].electricKw) << i;
  }
  // Comparing the two turbines alone would also pass if both had the halved flow of 149 l/s, so
  // the full flow is pinned as a number.
  EXPECT_EQ(fromRecord.turbineFlowLps, 298);
  EXPECT_EQ(fromRecord.turbineFlowLps, fromCore.turbineFlowLps);
  EXPECT_EQ(fromRecord.ratedElectricKw, fromCore.ratedElectricKw);
  EXPECT_EQ(fromRecord.turbinePriceEur, fromCore.turbinePriceEur);
}

TEST(EnergyOfADesign, ThePricePerKwhTakesTheReportsEuroPrice) {
  TurbineInputs inputs = site(20, 100);
  inputs.runnerWidthCm = 9;
  FlowRecord flows = record(kAlwaysFull);
  EnergyResult result = std::get<EnergyResult>(
      computeEnergy(energyTurbineOf(*designTurbine(inputs).design), flows, {}));
  EXPECT_EQ(result.figures.meanAnnualEnergyKwh, 100214);  // 11.44 x 8760 = 100214.4
  EXPECT_EQ(result.figures.eurPerAnnualKwh, 0.0547);      // 5478 / 100214.4
}

TEST(WidthStudy, EveryWidthIsListedAndTheRefusedOnesSayWhy) {
  WidthStudy result = study(site(20, 100), record(kAlwaysFull));
  ASSERT_EQ(result.widths.size(), 99u);
  for (int width = 1; width <= 99; ++width) {
    const WidthStudyEntry& entry = result.widths[width - 1];
    EXPECT_EQ(entry.widthCm, width);
    // Figures and refusal exclude each other: a width has figures exactly when its design was
    // made.
    EXPECT_EQ(entry.figures.has_value(), entry.outcome.refusal == TurbineRefusal::None)
        << width << " cm";
  }
  EXPECT_EQ(result.widths[1].outcome.refusal, TurbineRefusal::RunnerUnder3Cm);  // 2 cm
  EXPECT_EQ(result.widths[2].outcome.refusal, TurbineRefusal::RunnerUnder6Cm);  // 3 cm
  EXPECT_EQ(result.widths[4].outcome.refusal, TurbineRefusal::RunnerUnder6Cm);  // 5 cm
  EXPECT_EQ(result.widths[5].outcome.refusal, TurbineRefusal::None);            // 6 cm
  // 57 x 57 x 20 = 64980 is still within 66000, which makes this the widest runner for a 20 m
  // head.
  EXPECT_EQ(result.widths[56].outcome.refusal, TurbineRefusal::None);           // 57 cm
  // 58 cm: 58 x 58 x 20 = 67280 is above 66000.
  EXPECT_EQ(result.widths[57].outcome.refusal, TurbineRefusal::WidthHeadIndexTooHigh);
  EXPECT_EQ(result.widths[8].outcome.design->turbine.modelName, "K.V.O.29 9-5AH");
}

TEST(WidthStudy, AtFullLoadAllYearEveryWidthMakesItsRatedPowerAndTheWidestWins) {
  // The second option is the downtime, and 0 keeps the capacity factor at 1; the third is the
  // price of a kWh in euros.
  WidthStudy result = study(site(20, 100), record(kAlwaysFull), {0, 0, 0.15});
  for (const WidthStudyEntry& entry : result.widths) {
    if (!entry.figures) continue;
    const EnergyFigures& f = *entry.figures;
    // Kept unrounded, because price and revenue come from the full energy and not from the rounded
    // figure. For 9 cm, 5478 / 100214.4 x 1e4 = 546.6 becomes 547, thus 0.0547.
    double energyKwh = entry.ratedPowerKw * 8760;
    EXPECT_EQ(f.meanAnnualEnergyKwh, std::nearbyint(energyKwh)) << entry.widthCm << " cm";
    EXPECT_EQ(f.capacityFactor, 1) << entry.widthCm << " cm";
    EXPECT_EQ(
        f.eurPerAnnualKwh,
        std::nearbyint(double(entry.outcome.design->price.turbinePriceEur) / energyKwh * 1e4) / 1e4)
        << entry.widthCm << " cm";
    EXPECT_EQ(f.yearlyRevenueEur, std::nearbyint(energyKwh * 0.15)) << entry.widthCm << " cm";
  }
  EXPECT_EQ(result.mostEnergyWidthCm, 57);
  EXPECT_TRUE(result.widths[56].mostEnergy);
  ASSERT_TRUE(result.lowestPricePerKwhWidthCm);
  const WidthStudyEntry& cheapest = result.widths[*result.lowestPricePerKwhWidthCm - 1];
  EXPECT_TRUE(cheapest.lowestPricePerKwh);
  for (const WidthStudyEntry& entry : result.widths)
    if (entry.figures) {
      EXPECT_GE(*entry.figures->eurPerAnnualKwh, *cheapest.figures->eurPerAnnualKwh);
      // Both references point into result.widths, so comparing addresses proves that one entry
      // alone carries the mark, even if another has the same price.
      EXPECT_EQ(entry.lowestPricePerKwh, &entry == &cheapest);
      EXPECT_EQ(entry.mostEnergy, entry.widthCm == 57);
    }
}

TEST(WidthStudy, TypedWidthsThatBuildTheSameRunnerTieAndTheNarrowestIsMarked) {
  // At 5 m every width above 66 cm becomes the 99 cm runner.
  WidthStudy result = study(site(5, 300), record(kAlwaysFull));
  for (int width = 67; width <= 99; ++width) {
    const WidthStudyEntry& entry = result.widths[width - 1];
    ASSERT_TRUE(entry.figures) << width << " cm";
    EXPECT_EQ(entry.outcome.design->turbine.runnerWidthCm, 99);
    EXPECT_EQ(entry.figures->meanAnnualEnergyKwh, result.widths[98].figures->meanAnnualEnergyKwh);
  }
  // All the widths from 67 to 99 give the same energy, so a later width must beat the best one to
  // take the mark, not just equal it.
  EXPECT_EQ(result.mostEnergyWidthCm, 67);
}

TEST(WidthStudy, ASiteThatNoWidthCanServeMarksNothing) {
  WidthStudy result = study(site(2, 100), record(kAlwaysFull));
  ASSERT_EQ(result.widths.size(), 99u);
  for (const WidthStudyEntry& entry : result.widths) {
    // Even the 1 and 2 cm entries report the head, so the head is judged before the width.
    EXPECT_EQ(entry.outcome.refusal, TurbineRefusal::HeadTooLow);
    EXPECT_FALSE(entry.figures);
  }
  EXPECT_FALSE(result.mostEnergyWidthCm);
  EXPECT_FALSE(result.lowestPricePerKwhWidthCm);
}

TEST(WidthStudy, ARiverTooSmallForEveryWidthMarksNothing) {
  // The 5 l/s of the only day are below the 28 l/s at which the 9 cm runner stops. Its figures
  // exist but hold no energy, and with none there is no price per kWh to compare.
  WidthStudy result = study(site(20, 100), record("date,flowLps\n2021-01-01,5\n"));
  EXPECT_TRUE(result.widths[8].figures);
  EXPECT_EQ(result.widths[8].figures->meanAnnualEnergyKwh, 0);
  EXPECT_FALSE(result.mostEnergyWidthCm);
  EXPECT_FALSE(result.lowestPricePerKwhWidthCm);
}

TEST(WidthStudy, BadOptionsRefuseTheWholeStudy) {
  // Site and record are good, so the downtime of 120 alone causes the refusal, which replaces the
  // whole study instead of marking each width.
  WidthStudyOutcome outcome = studyWidths(site(20, 100), record(kAlwaysFull), {0, 120, {}});
  ASSERT_TRUE(std::holds_alternative<EnergyRefusal>(outcome));
  EXPECT_EQ(std::get<EnergyRefusal>(outcome), EnergyRefusal::DowntimeOutOfRange);
}

}  // namespace
}  // namespace hydro::test
