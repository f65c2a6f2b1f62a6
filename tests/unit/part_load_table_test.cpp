/*
 * Builds part-load tables for turbines from the sizing fixture and compares rows, flows, powers
 * and speeds with hand values. Building the table also changes the design, so each test sizes a
 * turbine, passes it to buildTable and only then reads the speeds and flows the table leaves
 * behind. The generator efficiency, the row lists and the head label are checked directly, without
 * a turbine.
 */
#include "turbine/detail/part_load_table.hpp"

#include <gtest/gtest.h>

#include "turbine/detail/design_phases.hpp"
#include "unit/turbine_fixture.hpp"

namespace hydro::test {
namespace {

// Builds the table as the result screen does, from the net head at the turbine flow.
void buildTable(SizedTurbine& t) {
  // A fatal failure here leaves only this helper, so the calling test still goes on to its own
  // checks.
  ASSERT_EQ(t.refusal, TurbineRefusal::None);
  ASSERT_EQ(buildPartLoadTable(t.design, t.penstock, t.settings), TurbineRefusal::None);
}

std::vector<int> numbersOf(const std::vector<PartLoadRow>& rows) {
  std::vector<int> numbers;
  for (const PartLoadRow& row : rows) numbers.push_back(row.number);
  return numbers;
}

TEST(PartLoadTable, TheSmallRunnerAtTwentyMetres) {
  SizedTurbine t = sizeTurbine(site(20, 100));
  buildTable(t);
  const auto& rows = t.design.partLoadRows;
  ASSERT_EQ(numbersOf(rows), (std::vector<int>{1, 2, 3, 4, 5}));
  // The flows agree with 95 times 0.75, 0.5, 0.4 and 0.3, the fraction dropped: 71.25 gives 71 and
  // 28.5 gives 28.
  const Single flows[] = {95, 71, 47, 38, 28};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_FLOAT_EQ(rows[i].flowLps, flows[i]) << "row " << rows[i].number;
    EXPECT_FLOAT_EQ(rows[i].netHeadM, 20) << "row " << rows[i].number;
  }
  EXPECT_FLOAT_EQ(rows[0].shaftKw, 14.3f);
  // 14.3 kW in row 1 is under 20 kW, so the generator takes 80 %: 14.3 x 0.8 = 11.44.
  EXPECT_FLOAT_EQ(rows[0].electricKw, 11.44f);
  EXPECT_FLOAT_EQ(t.design.ratedSpeedRpm, 567);
  // 567 x 1.8 = 1020.6, cut to a whole number.
  EXPECT_FLOAT_EQ(t.design.runawaySpeedRpm, 1020);
  EXPECT_FLOAT_EQ(t.design.turbineFlowLps, 95);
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
  // Row 4 is not in a divided runner's list, so a build that appended to old rows would show it in
  // the numbers below.
  t.design.partLoadRows = {{4, 38, 0, 0, 0}};  // left from an earlier design
  buildTable(t);
  const auto& rows = t.design.partLoadRows;
  ASSERT_EQ(numbersOf(rows), (std::vector<int>{1, 2, 3, 6, 7, 8, 9}));
  EXPECT_FLOAT_EQ(rows[0].flowLps, 298);
  EXPECT_FLOAT_EQ(rows[3].flowLps, 111);  // row 6: 0.75 x 149 = 111.75
  EXPECT_FLOAT_EQ(rows[6].flowLps, 44);   // row 9: 0.3 x 149 = 44.7
  // The turbine flow stays halved after the build, 298 / 2 = 149, while the rated flow keeps the
  // whole 298.
  EXPECT_FLOAT_EQ(t.design.turbineFlowLps, 149);
  EXPECT_FLOAT_EQ(t.design.ratedFlowLps, 298);
  // The rated speed is taken again after row 6, the runaway speed in row 8.
  EXPECT_FLOAT_EQ(t.design.ratedSpeedRpm, 283);  // floor(sqrt(5) x 127)
  // 283 x 1.8 = 509.4, from the rated speed already cut to 283.
  EXPECT_FLOAT_EQ(t.design.runawaySpeedRpm, 509);
}

TEST(PartLoadTable, GeneratorEfficiencyByShaftPower) {
  struct Case {
    int row;
    Single shaftKw;
    Single percent;
  };
  // The lower limit depends on the row: 15 kW earns 86 % in row 5 but 80 % in row 3, and row 1
  // needs 20 kW. Exactly 60 kW is still 86 %; only above it comes 89 %.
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
