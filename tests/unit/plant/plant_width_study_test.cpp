// The width study of a site alone (no channel, line, costs or finance): every width the
// width prompt takes, its design and energy, and the widths of the lowest price per annual kWh
// and of the most energy.
#include "plant/plant_width_study.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "unit/energy/record_fixture.hpp"
#include "unit/turbine_fixture.hpp"

namespace hydro::test {
namespace {

// Everything but the site keeps its default, which makes the plant study one of the turbine alone.
PlantInputs plantAt(const TurbineInputs& site) {
  PlantInputs plant;
  plant.site = site;
  return plant;
}

// The designs and their energy at every width; a refusal of the whole study fails the test.
WidthStudy study(const TurbineInputs& inputs, const FlowRecord& flows, EnergyOptions options = {}) {
  PlantWidthStudyOutcome outcome = studyPlantWidths(plantAt(inputs), flows, options);
  if (!std::holds_alternative<PlantWidthStudy>(outcome)) {
    // ASSERT cannot be used in a function that returns a value, so the failure is recorded and an
    // empty study returned. Callers that index the widths should check the size first.
    ADD_FAILURE() << "the study is refused";
    return {};
  }
  const PlantWidthStudy& plants = std::get<PlantWidthStudy>(outcome);
  // Each width has its plant, refused or not, so both lists have the same length.
  EXPECT_EQ(plants.plants.size(), plants.widths.widths.size());
  // Returned by value, as the outcome it belongs to ends with this function.
  return plants.widths;
}

// A river that always carries more than any of these turbines takes.
const std::string kAlwaysFull = "exceedancePercent,flowLps\n0,1000\n100,1000\n";

TEST(WidthStudy, EveryWidthIsListedAndTheRefusedOnesSayWhy) {
  WidthStudy result = study(coreSite(20, 100), record(kAlwaysFull));
  // Fatal, because the lines below index up to the last width.
  ASSERT_EQ(result.widths.size(), 99u);
  for (int width = 1; width <= 99; ++width) {
    // Widths start at 1 cm and indexes at 0, so a width stands at its number less one.
    const WidthStudyEntry& entry = result.widths[width - 1];
    EXPECT_EQ(entry.widthCm, width);
    // Figures are there exactly when the turbine is accepted; a refused width keeps its reason
    // instead.
    EXPECT_EQ(entry.figures.has_value(), entry.outcome.refusal == TurbineRefusal::None)
        << width << " cm";
  }
  EXPECT_EQ(result.widths[1].outcome.refusal, TurbineRefusal::RunnerUnder3Cm);  // 2 cm
  EXPECT_EQ(result.widths[2].outcome.refusal, TurbineRefusal::RunnerUnder6Cm);  // 3 cm
  EXPECT_EQ(result.widths[4].outcome.refusal, TurbineRefusal::RunnerUnder6Cm);  // 5 cm
  EXPECT_EQ(result.widths[5].outcome.refusal, TurbineRefusal::None);            // 6 cm
  // The widest accepted at 20 m: 57 x 57 x 20 = 64980 stays under 66000.
  EXPECT_EQ(result.widths[56].outcome.refusal, TurbineRefusal::None);           // 57 cm
  // 58 cm: 58 x 58 x 20 = 67280 is above 66000.
  EXPECT_EQ(result.widths[57].outcome.refusal, TurbineRefusal::WidthHeadIndexTooHigh);
  EXPECT_EQ(result.widths[8].outcome.design->turbine.modelName, "K.V.O.29 9-5AH");
}

TEST(WidthStudy, AtFullLoadAllYearEveryWidthMakesItsRatedPowerAndTheWidestWins) {
  WidthStudy result = study(coreSite(20, 100), record(kAlwaysFull), {0, 0, 0.15});
  for (const WidthStudyEntry& entry : result.widths) {
    if (!entry.figures) continue;
    const EnergyFigures& f = *entry.figures;
    // The river never falls short and no downtime is set, so the turbine runs at rated power
    // through all 8760 hours of the year.
    double energyKwh = entry.ratedPowerKw * 8760;
    EXPECT_EQ(f.meanAnnualEnergyKwh, std::nearbyint(energyKwh)) << entry.widthCm << " cm";
    EXPECT_EQ(f.capacityFactor, 1) << entry.widthCm << " cm";
    // The price is divided by the energy before that is rounded to whole kWh, and the quotient is
    // then rounded to four decimals; another order could miss the exact comparison.
    EXPECT_EQ(
        f.eurPerAnnualKwh,
        std::nearbyint(double(entry.outcome.design->price.turbinePriceEur) / energyKwh * 1e4) / 1e4)
        << entry.widthCm << " cm";
    EXPECT_EQ(f.yearlyRevenueEur, std::nearbyint(energyKwh * 0.15)) << entry.widthCm << " cm";
  }
  // 57 cm is the widest runner accepted at this head, and at full load more width means more
  // energy.
  EXPECT_EQ(result.mostEnergyWidthCm, 57);
  EXPECT_TRUE(result.widths[56].mostEnergy);
  // Fatal, because the next line uses the value as an index.
  ASSERT_TRUE(result.lowestPricePerKwhWidthCm);
  const WidthStudyEntry& cheapest = result.widths[*result.lowestPricePerKwhWidthCm - 1];
  EXPECT_TRUE(cheapest.lowestPricePerKwh);
  for (const WidthStudyEntry& entry : result.widths)
    if (entry.figures) {
      // Equal prices are allowed, since rounding to four decimals can make two widths tie.
      EXPECT_GE(*entry.figures->eurPerAnnualKwh, *cheapest.figures->eurPerAnnualKwh);
      // Comparing addresses works because both are references into the same vector; it demands one
      // marked width even where prices tie.
      EXPECT_EQ(entry.lowestPricePerKwh, &entry == &cheapest);
      EXPECT_EQ(entry.mostEnergy, entry.widthCm == 57);
    }
}

TEST(WidthStudy, TypedWidthsThatBuildTheSameRunnerTieAndTheNarrowestIsMarked) {
  // At 5 m every width above 66 cm becomes the 99 cm runner.
  WidthStudy result = study(coreSite(5, 300), record(kAlwaysFull));
  for (int width = 67; width <= 99; ++width) {
    const WidthStudyEntry& entry = result.widths[width - 1];
    ASSERT_TRUE(entry.figures) << width << " cm";
    // The width typed stays in the entry, while the design carries the width really built.
    EXPECT_EQ(entry.outcome.design->turbine.runnerWidthCm, 99);
    EXPECT_EQ(entry.figures->meanAnnualEnergyKwh, result.widths[98].figures->meanAnnualEnergyKwh);
  }
  // All of 67 to 99 cm make the same energy, so a wider one must not take the mark from the first.
  EXPECT_EQ(result.mostEnergyWidthCm, 67);
}

TEST(WidthStudy, ASiteThatNoWidthCanServeMarksNothing) {
  WidthStudy result = study(coreSite(2, 100), record(kAlwaysFull));
  ASSERT_EQ(result.widths.size(), 99u);
  for (const WidthStudyEntry& entry : result.widths) {
    // Even 1 and 2 cm report the head and not their tiny runner, so the head is the reason that
    // prevails.
    EXPECT_EQ(entry.outcome.refusal, TurbineRefusal::HeadTooLow);
    EXPECT_FALSE(entry.figures);
  }
  EXPECT_FALSE(result.mostEnergyWidthCm);
  EXPECT_FALSE(result.lowestPricePerKwhWidthCm);
}

TEST(WidthStudy, ARiverTooSmallForEveryWidthMarksNothing) {
  WidthStudy result = study(coreSite(20, 100), record("date,flowLps\n2021-01-01,5\n"));
  // 5 l/s is too little to run the 9 cm turbine, yet its design is sound: it has figures, with an
  // energy of 0, and is not a refusal.
  EXPECT_TRUE(result.widths[8].figures);
  EXPECT_EQ(result.widths[8].figures->meanAnnualEnergyKwh, 0);
  // Zero energy everywhere is no maximum worth marking, and a price per kWh cannot be formed from
  // it.
  EXPECT_FALSE(result.mostEnergyWidthCm);
  EXPECT_FALSE(result.lowestPricePerKwhWidthCm);
}

TEST(WidthStudy, BadOptionsRefuseTheWholeStudy) {
  // The options hold for all widths alike, so a downtime of 120 refuses the study once instead of
  // filling it with 99 equal refusals.
  PlantWidthStudyOutcome outcome =
      studyPlantWidths(plantAt(coreSite(20, 100)), record(kAlwaysFull), {0, 120, {}});
  ASSERT_TRUE(std::holds_alternative<PlantRefusal>(outcome));
  const PlantRefusal& refusal = std::get<PlantRefusal>(outcome);
  // The refusal is itself a variant; its kind is asserted first because std::get throws on the
  // wrong one.
  ASSERT_TRUE(std::holds_alternative<EnergyRefusal>(refusal));
  EXPECT_EQ(std::get<EnergyRefusal>(refusal), EnergyRefusal::DowntimeOutOfRange);
}

}  // namespace
}  // namespace hydro::test
