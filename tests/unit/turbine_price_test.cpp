/*
 * Checks the price estimate step by step on one small design and on bare DesignWork values.
 * smallRunner() sizes the turbine through the shared fixture, a test then changes one or two
 * fields of the result, and the estimate is run on it again. The steps pass their figures on
 * through the fields of DesignWork, so a test reads its results from the same object it changed.
 * Effects of a single field are measured as the difference between two such designs.
 */
#include <gtest/gtest.h>

#include "turbine/detail/price_estimate.hpp"
#include "unit/turbine_fixture.hpp"

namespace hydro::test {
namespace {

// The small runner of 9 cm at 20 m and 95 l/s; each test prices it again.
SizedTurbine smallRunner() {
  SizedTurbine t = sizeTurbine(site(20, 100));
  EXPECT_EQ(t.refusal, TurbineRefusal::None);
  return t;
}

TEST(TurbinePrice, TheRotorPartOfTheWorkedExample) {
  SizedTurbine t = smallRunner();
  DesignWork& d = t.design;
  // The total is labour, material and parts: 37152.48 - 8652.48 - 11000 leaves 17500 for 14 hours,
  // or 1250 an hour.
  estimateRotorCost(d);
  EXPECT_FLOAT_EQ(d.rotorLengthCm, 11.2f);
  EXPECT_EQ(d.labourHours, 14);
  EXPECT_FLOAT_EQ(d.materialCost, 8652.48f);
  EXPECT_FLOAT_EQ(d.partsCost, 11000);
  EXPECT_FLOAT_EQ(d.rotorCost, 37152.48f);
  EXPECT_FLOAT_EQ(d.rotorPrice, 42000);
}

TEST(TurbinePrice, TheTurbinePartOfTheWorkedExample) {
  SizedTurbine t = smallRunner();
  DesignWork& d = t.design;
  estimatePrice(d, t.settings);
  // The labour, material and parts fields are shared. They held the rotor's figures in the test
  // above (14 hours) and hold the turbine's after estimatePrice.
  EXPECT_EQ(d.labourHours, 32);
  EXPECT_FLOAT_EQ(d.materialCost, 44829.27f);
  EXPECT_FLOAT_EQ(d.partsCost, 57693.54f);
  EXPECT_NEAR(d.powerKw, 13.98, 0.005);
  EXPECT_FLOAT_EQ(d.powerShortfallKw, 0);
  EXPECT_FLOAT_EQ(d.turbinePrice, 221000);
  EXPECT_FLOAT_EQ(d.rotorPrice, 42000);
}

TEST(TurbinePrice, TheEuroPriceIsCutDownAndTheSpareRotorAddsTheCasingWork) {
  DesignWork d;
  d.turbinePrice = 403399;
  d.rotorPrice = 12345;
  // 403399 / 40.3399 is 10000.0 less a little: the floor is 9999.
  EXPECT_FLOAT_EQ(turbinePriceEur(d, TurbineSettings{}), 9999);
  EXPECT_FLOAT_EQ(spareRotorPrice(d), 14345);
}

TEST(TurbinePrice, TheShortfallIsTakenOffInWholeThousandsAfterTheRounding) {
  struct Case {
    Single powerKw;
    Single deducted;
  };
  // The first hundredths below 12 kW cost nothing: 11.99 kW keeps the full price, 11.7 kW loses
  // 1000 and 11.46 kW loses 2000.
  for (Case c :
       {Case{11.46f, 2000}, Case{3, 40000}, Case{12, 0}, Case{11.99f, 0}, Case{11.7f, 1000}}) {
    DesignWork d;
    d.turbinePrice = 221000;
    d.powerKw = c.powerKw;
    deductPowerShortfall(d);
    EXPECT_FLOAT_EQ(d.turbinePrice, 221000 - c.deducted) << c.powerKw << " kW";
  }
}

TEST(TurbinePrice, NarrowRotorsAreCostedAtTenCentimetres) {
  struct Case {
    Integer runnerLengthMm;
    Single rotorLengthCm;
  };
  // The costed length is the runner in centimetres plus 2.2, but at least 10: 80 mm gives 10.2,
  // while 70 mm would give 9.2 and is raised.
  for (Case c : {Case{70, 10}, Case{60, 10}, Case{80, 10.2f}}) {
    SizedTurbine t = smallRunner();
    t.design.runnerLengthMm = c.runnerLengthMm;
    estimateRotorCost(t.design);
    EXPECT_FLOAT_EQ(t.design.rotorLengthCm, c.rotorLengthCm) << c.runnerLengthMm << " mm";
  }
  SizedTurbine seven = smallRunner(), six = smallRunner();
  seven.design.runnerLengthMm = 70;
  six.design.runnerLengthMm = 60;
  estimateRotorCost(seven.design);
  estimateRotorCost(six.design);
  // Only the length term of the material differs: 10 mm less is 45 less.
  EXPECT_FLOAT_EQ(seven.design.rotorCost - six.design.rotorCost, 45);
}

TEST(TurbinePrice, SpacersWeighTenThousandEach) {
  SizedTurbine plain = smallRunner(), spaced = smallRunner();
  // The count may be fractional and is not rounded: 2.3 x 10000 = 23000.
  spaced.design.spacers = 2.3f;
  estimateRotorCost(plain.design);
  estimateRotorCost(spaced.design);
  EXPECT_FLOAT_EQ(spaced.design.partsCost - plain.design.partsCost, 23000);
}

TEST(TurbinePrice, TheRotorHeadFactorAppliesAbove25Metres) {
  struct Case {
    Single headM;
    Single rotorCost;
  };
  // Above 25 m: floor(sqrt(H) x 37152.48 / 500) x 100, which cuts to hundreds even just above.
  for (Case c : {Case{25, 37152.48f}, Case{25.01f, 37100}, Case{20, 37152.48f}, Case{36, 44500}}) {
    SizedTurbine t = smallRunner();
    t.design.operatingPoint.grossHeadM = c.headM;
    estimateRotorCost(t.design);
    EXPECT_FLOAT_EQ(t.design.rotorCost, c.rotorCost) << c.headM << " m";
  }
}

TEST(TurbinePrice, ExtraCompartmentsCostTwoHoursMoreAbove16Metres) {
  SizedTurbine at16 = smallRunner(), above16 = smallRunner();
  // Pointers, so that the loop changes the two designs and not copies of them.
  for (SizedTurbine* t : {&at16, &above16}) t->design.compartments = 2;
  at16.design.operatingPoint.netHeadM = 16;
  above16.design.operatingPoint.netHeadM = 16.01f;
  estimatePrice(at16.design, at16.settings);
  estimatePrice(above16.design, above16.settings);
  EXPECT_EQ(above16.design.labourHours - at16.design.labourHours, 2);
  EXPECT_FLOAT_EQ(above16.design.materialCost, at16.design.materialCost);
}

}  // namespace
}  // namespace hydro::test
