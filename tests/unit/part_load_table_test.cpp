#include "turbine/part_load_table.hpp"

#include <gtest/gtest.h>

#include "turbine/design_phases.hpp"
#include "unit/turbine_fixture.hpp"

namespace hydro::test {
namespace {

// Builds the table as the result screen does, from the net head at the turbine flow.
void buildTable(SizedTurbine& t) {
  ASSERT_EQ(t.refusal, TurbineRefusal::None);
  ASSERT_EQ(buildPartLoadTable(t.design, t.penstock, t.settings), TurbineRefusal::None);
}

TEST(PartLoadTable, TheSmallRunnerAtTwentyMetres) {
  SizedTurbine t = sizeTurbine(site(20, 100));
  buildTable(t);
  const auto& rows = t.design.rows;
  const Single flows[] = {0, 95, 71, 47, 38, 28};
  for (int row = 1; row <= 5; ++row) {
    EXPECT_FLOAT_EQ(rows[row].flowLps, flows[row]) << "row " << row;
    EXPECT_FLOAT_EQ(rows[row].netHeadM, 20) << "row " << row;
  }
  EXPECT_FLOAT_EQ(rows[1].shaftKw, 14.3f);
  EXPECT_FLOAT_EQ(rows[1].electricKw, 11.44f);
  EXPECT_FLOAT_EQ(t.design.ratedSpeedRpm, 567);
  EXPECT_FLOAT_EQ(t.design.runawaySpeedRpm, 1020);
  EXPECT_FLOAT_EQ(t.design.turbineFlowLps, 95);
  EXPECT_FLOAT_EQ(rows[6].flowLps, 0);  // rows of a divided runner are left alone
}

TEST(PartLoadTable, TheRunawaySpeedUsesTheSingleConstant) {
  // 635 x 1.8 is 1143, but 1.8 as a single is 1.79999995.
  SizedTurbine t = sizeTurbine(site(25, 100));
  EXPECT_FLOAT_EQ(t.design.runnerSpeedRpm, 635);
  buildTable(t);
  EXPECT_FLOAT_EQ(t.design.runawaySpeedRpm, 1142);
}

TEST(PartLoadTable, ADividedRunnerHalvesTheFlowBeforeRowSix) {
  SizedTurbine t = sizeTurbine(site(5, 300));
  ASSERT_EQ(t.design.minFlowDivisor, 4);
  t.design.rows[4].flowLps = -1;  // left from an earlier design
  buildTable(t);
  const auto& rows = t.design.rows;
  EXPECT_FLOAT_EQ(rows[1].flowLps, 298);
  EXPECT_FLOAT_EQ(rows[6].flowLps, 111);  // 0.75 x 149 = 111.75
  EXPECT_FLOAT_EQ(rows[9].flowLps, 44);   // 0.3 x 149 = 44.7
  EXPECT_FLOAT_EQ(rows[4].flowLps, -1);
  EXPECT_FLOAT_EQ(t.design.turbineFlowLps, 149);
  EXPECT_FLOAT_EQ(t.design.ratedFlowLps, 298);
  // The rated speed is taken again after row 6, the runaway speed in row 8.
  EXPECT_FLOAT_EQ(t.design.ratedSpeedRpm, 283);  // floor(sqrt(5) x 127)
  EXPECT_FLOAT_EQ(t.design.runawaySpeedRpm, 509);
}

TEST(PartLoadTable, GeneratorEfficiencyByShaftPower) {
  struct Case {
    int row;
    Single shaftKw;
    Single percent;
  };
  for (Case c : {Case{5, 15, 86}, Case{3, 15, 80}, Case{9, 11.9f, 80}, Case{1, 20, 86},
                 Case{1, 19.9f, 80}, Case{2, 60, 86}, Case{2, 60.1f, 89}, Case{5, 61, 89}}) {
    EXPECT_FLOAT_EQ(generatorEfficiency(c.row, c.shaftKw), c.percent)
        << "row " << c.row << ", " << c.shaftKw << " kW";
  }
}

TEST(PartLoadTable, RowsOfEachKindAndTheHeadLabel) {
  EXPECT_EQ(partLoadRowsFor(2), (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(partLoadRowsFor(4), (std::vector<int>{1, 2, 3, 6, 7, 8, 9}));
  for (int row = 1; row <= 9; ++row) EXPECT_EQ(rowShowsHeadLabel(row), row != 4 && row != 5);
}

}  // namespace
}  // namespace hydro::test
