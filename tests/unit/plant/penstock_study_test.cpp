// The penstock study against an independent sum over its diameters: each diameter from the
// lowest accepted in 10 mm steps to the highest, its pipe's steel worked out here and priced as
// a plain cost of the plant, and the plant computed with it; the marked diameters found again
// by looking over the rows.
#include "plant/penstock_study.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "hydraulics/detail/penstock_formulas.hpp"
#include "plant/plant_calculation.hpp"
#include "unit/energy/record_fixture.hpp"

namespace hydro::test {
namespace {

const std::string kRiver = "exceedancePercent,flowLps\n0,400\n50,220\n100,120\n";

struct StudyCase {
  const char* name;
  Single headM, flowLps, lengthM;
  double steelEurPerKg, penstockEurPerM;
  // Where the lowest LCOE lies: at the narrowest diameter, or anywhere.
  bool cheapestIsNarrowest;
};

PlantInputs plantOf(const StudyCase& c) {
  PlantInputs in;
  in.site.grossHeadM = c.headM;
  in.site.designFlowLps = c.flowLps;
  in.site.penstock = Penstock{0, c.lengthM, 90};
  in.costs.civilWorksEur = 20000;
  in.costs.steelEurPerKg = c.steelEurPerKg;
  in.costs.penstockEurPerM = c.penstockEurPerM;
  in.finance.discountRatePercent = 5;
  in.finance.lifetimeYears = 30;
  return in;
}

double steelKgOf(double diameterMm, double wallMm, double lengthM) {
  const double d = diameterMm / 1000, e = wallMm / 1000;
  return std::numbers::pi * (d + e) * e * lengthM * 7850;
}

TEST(PenstockStudy, EachDiameterIsThePlantWithThatPipeAndItsSteelAsACost) {
  const StudyCase cases[] = {
      // A short pipe of dear steel: the narrowest pipe costs least.
      {"short pipe, dear steel", 40, 200, 5, 50, 0, true},
      {"long pipe, cheap steel", 40, 200, 1500, 0.5, 10, false},
      {"mid pipe", 25, 120, 300, 3, 40, false},
  };
  const FlowRecord river = record(kRiver, "river.csv");
  EnergyOptions options;
  options.electricityPriceEurPerKwh = 0.12;
  for (const StudyCase& c : cases) {
    SCOPED_TRACE(c.name);
    const PlantInputs in = plantOf(c);
    PenstockStudyOutcome outcome = studyPenstockDiameters(in, river, options);
    ASSERT_TRUE(std::holds_alternative<PenstockStudy>(outcome));
    const PenstockStudy& study = std::get<PenstockStudy>(outcome);

    const PenstockResult range = computePenstock({c.flowLps, c.headM, 0, c.lengthM, 90});
    std::vector<double> diameters;
    for (double d = range.lowestDiameterMm; d < range.highestDiameterMm; d += 10)
      diameters.push_back(d);
    diameters.push_back(range.highestDiameterMm);
    ASSERT_EQ(study.rows.size(), diameters.size());

    std::optional<double> lowestLcoe, highestNpv;
    std::optional<Single> lowestLcoeMm, highestNpvMm;
    for (std::size_t i = 0; i < diameters.size(); ++i) {
      const PenstockStudyRow& row = study.rows[i];
      SCOPED_TRACE(row.penstockDiameterMm);
      EXPECT_NEAR(row.penstockDiameterMm, diameters[i], 1e-3);
      // The same plant with the pipe's steel and metres paid as other costs.
      PlantInputs priced = in;
      priced.site.penstock->diameterMm = row.penstockDiameterMm;
      const Single wallMm = wallThicknessTotalMm(wallThicknessMm(row.penstockDiameterMm, c.headM));
      const double steelKg = steelKgOf(row.penstockDiameterMm, wallMm, c.lengthM);
      const double pipeEur =
          std::nearbyint((steelKg * c.steelEurPerKg + c.penstockEurPerM * c.lengthM) * 100) / 100;
      priced.costs.steelEurPerKg = 0;
      priced.costs.penstockEurPerM = 0;
      priced.costs.otherEur = pipeEur;
      const PlantOutcome expected = computePlant(priced, river, options);
      ASSERT_EQ(expected.index(), row.plant.index());
      if (!std::holds_alternative<PlantRecord>(expected)) continue;
      const PlantRecord& want = std::get<PlantRecord>(expected);
      const PlantRecord& got = std::get<PlantRecord>(row.plant);
      EXPECT_NEAR(got.penstock->steelKg, steelKg, steelKg * 1e-12);
      EXPECT_EQ(got.penstock->wallThicknessTotalMm, wallMm);
      EXPECT_EQ(got.figures.capitalCostEur, want.figures.capitalCostEur);
      EXPECT_EQ(got.figures.deliveredEnergyKwh, want.figures.deliveredEnergyKwh);
      ASSERT_TRUE(want.figures.lcoeEurPerKwh && want.figures.npvEur);
      EXPECT_EQ(got.figures.lcoeEurPerKwh, want.figures.lcoeEurPerKwh);
      EXPECT_EQ(got.figures.npvEur, want.figures.npvEur);
      if (!lowestLcoe || *want.figures.lcoeEurPerKwh < *lowestLcoe) {
        lowestLcoe = want.figures.lcoeEurPerKwh;
        lowestLcoeMm = row.penstockDiameterMm;
      }
      if (!highestNpv || *want.figures.npvEur > *highestNpv) {
        highestNpv = want.figures.npvEur;
        highestNpvMm = row.penstockDiameterMm;
      }
    }
    EXPECT_EQ(study.lowestLcoeDiameterMm, lowestLcoeMm);
    EXPECT_EQ(study.highestNpvDiameterMm, highestNpvMm);
    if (c.cheapestIsNarrowest) {
      EXPECT_EQ(study.lowestLcoeDiameterMm, study.rows.front().penstockDiameterMm);
    } else {
      EXPECT_NE(study.lowestLcoeDiameterMm, study.rows.front().penstockDiameterMm);
    }
  }
}

TEST(PenstockStudy, TheDiametersRunInTenMillimetreStepsToTheHighestOnce) {
  EXPECT_EQ(studiedDiametersMm(150, 200), (std::vector<Single>{150, 160, 170, 180, 190, 200}));
  EXPECT_EQ(studiedDiametersMm(151.5f, 175), (std::vector<Single>{151.5f, 161.5f, 171.5f, 175}));
}

TEST(PenstockStudy, ARefusedTurbineIsARowOfItsOwnAndMarksNothing) {
  // Under 2 m of head every turbine is refused: the study is its rows of refusals.
  // A 5 m pipe: even the narrowest loses less than the 2 m.
  StudyCase low{"low head", 2, 100, 5, 3, 0, false};
  PenstockStudyOutcome outcome =
      studyPenstockDiameters(plantOf(low), record(kRiver, "river.csv"), EnergyOptions{});
  ASSERT_TRUE(std::holds_alternative<PenstockStudy>(outcome));
  const PenstockStudy& study = std::get<PenstockStudy>(outcome);
  ASSERT_EQ(study.rows.size(), 20u);  // 151.69 to 331.69 mm, and 335 mm
  for (const PenstockStudyRow& row : study.rows) {
    const auto* refusal = std::get_if<PlantRefusal>(&row.plant);
    ASSERT_TRUE(refusal);
    ASSERT_TRUE(std::holds_alternative<TurbineOutcome>(*refusal));
    EXPECT_EQ(std::get<TurbineOutcome>(*refusal).refusal, TurbineRefusal::HeadTooLow);
  }
  EXPECT_FALSE(study.lowestLcoeDiameterMm);
  EXPECT_FALSE(study.highestNpvDiameterMm);
}

TEST(PenstockStudy, ACaseThePlantCannotTakeStopsTheWholeStudy) {
  StudyCase c{"negative cost", 25, 120, 300, 3, 0, false};
  PlantInputs in = plantOf(c);
  in.costs.otherEur = -1;
  PenstockStudyOutcome outcome = studyPenstockDiameters(in, record(kRiver), EnergyOptions{});
  ASSERT_TRUE(std::holds_alternative<PlantInputError>(outcome));
  EXPECT_EQ(std::get<PlantInputError>(outcome).field, "otherEur");
}

}  // namespace
}  // namespace hydro::test
