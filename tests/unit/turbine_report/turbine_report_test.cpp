// The lines of the printed turbine report, built from a known design with every
// text slot replaced by its number, so that each line shows which slots and
// values it carries.
#include "turbine/turbine_report.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace hydro {
namespace {

// Twelve distinct marks, so a missing or misplaced letterhead line shows in the comparison.
const std::array<std::string, 12> kLetterhead{"H1", "H2", "H3", "H4",  "H5",  "H6",
                                              "H7", "H8", "H9", "H10", "H11", "H12"};

// Holds one design, its settings and the numbered texts. A test changes what it needs and then
// calls lines(), which builds the report anew from the current state.
struct ReportFixture : ::testing::Test {
  ReportFixture() {
    // Slots are numbered from 1, and the angle brackets keep a slot number apart from the design's
    // figures in a line.
    for (int n = 1; n <= kTextSlotCount; ++n) texts.set(n, "<" + std::to_string(n) + ">");
    TurbineSizing& turbine = design.turbine;
    turbine.ratedFlowLps = 85.5f;
    turbine.modelName = "T6-30/2B";
    turbine.runnerLengthMm = 420;
    turbine.ratedSpeedRpm = 1234.5f;
    turbine.runawaySpeedRpm = 2100;
    setRows({1, 2, 3, 4, 5});
    // In order: turbine price, its euro price, rotor price and spare rotor price. The 12345 of the
    // rotor appears in no expected line; the report prints the spare rotor's 14345.
    design.price = {403399, 9999, 12345, 14345};
    // Gross head, flow, friction loss and net head, chosen to agree: 25 - 0.5 = 24.5.
    design.ratedPoint = {25, 85.5f, 0.5f, 24.5f};
  }
  // Row n: 10 n l/s, n + .5 kW shaft, n + .25 kW electric, 20 + n m.
  void setRows(const std::vector<int>& numbers) {
    // The constructor has already filled rows 1 to 5, so a test that sets others must replace
    // them, not add to them.
    design.partLoadRows.clear();
    for (int n : numbers)
      design.partLoadRows.push_back(
          {n, Single(10 * n), Single(n) + 0.5f, Single(n) + 0.25f, Single(20 + n)});
  }
  std::vector<std::string> lines() const {
    return turbineReportLines(design, settings, texts, kLetterhead);
  }

  TextSlots texts;
  TurbineDesign design;
  TurbineSettings settings;
};

// Copies `count` lines starting at index `from`, counted from 0. The range must lie within the
// report, as nothing here checks it.
std::vector<std::string> part(const std::vector<std::string>& all, std::size_t from,
                              std::size_t count) {
  return {all.begin() + static_cast<long>(from), all.begin() + static_cast<long>(from + count)};
}

// The whole report with default settings, which print no price block. The speed line names 22 M,
// the net head of row 2 (20 + 2), and not the rated 24.5 M.
TEST_F(ReportFixture, WithoutPenstockTheTurbineFollowsTheRatedFlow) {
  std::vector<std::string> expected{"",
                                    "",
                                    "<93>",
                                    "                 *******************************************",
                                    "",
                                    "<35> 25 ",
                                    "<36> 85.5 ",
                                    "",
                                    " TURBINE T6-30/2B",
                                    "----------------------------",
                                    "",
                                    "<65> 420 mm",
                                    "<64> 24.5 M",
                                    "",
                                    "<66> 10 L/Sec. = 1.5 kW     <67> 1.25 <68>H= 21 ",
                                    "<66> 20 L/Sec. = 2.5 kW     <67> 2.25 <68>H= 22 ",
                                    "<66> 30 L/Sec. = 3.5 kW     <67> 3.25 <68>H= 23 ",
                                    "<66> 40 L/Sec. = 4.5 kW     <67> 4.25 <68>H= 24 ",
                                    "<66> 50 L/Sec. = 5.5 kW     <67> 5.25 <68>H= 25 ",
                                    "",
                                    "",
                                    "<69> 1234.5  RPM. (+ - 10%)   sous: 22 M",
                                    "<70> 2100 RPM.",
                                    "",
                                    "",
                                    "",
                                    "<76>",
                                    "<77>",
                                    "",
                                    "",
                                    "H1",
                                    "H2",
                                    "H3",
                                    "H4",
                                    "H5",
                                    "H6",
                                    "H7",
                                    "H8",
                                    "H9",
                                    "H10",
                                    "H11",
                                    "H12",
                                    "",
                                    ""};
  EXPECT_EQ(lines(), expected);
}

TEST_F(ReportFixture, APenstockAddsItsBlockAndADividedRunnerItsFourRows) {
  design.inputs.penstock = Penstock{300, 120, 90};
  setRows({1, 2, 3, 6, 7, 8, 9});
  std::vector<std::string> all = lines();
  // The penstock block makes the report nine lines longer before the turbine: its heading moves
  // from index 8 to 17 and the first part-load row from 14 to 23.
  EXPECT_EQ(part(all, 7, 9),
            (std::vector<std::string>{"", "<63> 300  mm", " 120  M   ", "<42> 90 ", "",
                                      "<48> 85.5 l/s. = .5 m", "<61>", "", ""}));
  EXPECT_EQ(all[16], "");
  EXPECT_EQ(all[17], " TURBINE T6-30/2B");
  // Seven rows and the blank after them. The row after number 3 is number 6, so the report prints
  // the rows it is given without filling the gap.
  std::vector<std::string> rows = part(all, 23, 8);
  EXPECT_EQ(rows[2], "<66> 30 L/Sec. = 3.5 kW     <67> 3.25 <68>H= 23 ");
  EXPECT_EQ(rows[3], "<66> 60 L/Sec. = 6.5 kW     <67> 6.25 <68>H= 26 ");
  EXPECT_EQ(rows[6], "<66> 90 L/Sec. = 9.5 kW     <67> 9.25 <68>H= 29 ");
  EXPECT_EQ(rows[7], "");
  // The speed line keeps the net head of row 2 for the divided runner too.
  EXPECT_EQ(all[32], "<69> 1234.5  RPM. (+ - 10%)   sous: 22 M");
}

TEST_F(ReportFixture, ThePriceBlockComesOnlyWhenTheFlagIsNotOne) {
  settings.priceDisplayFlag = 0;
  std::vector<std::string> all = lines();
  // The block takes the place where <76> stands in the plain report and pushes it six lines down,
  // to index 32. The assertion ends the test if the block is not there.
  ASSERT_EQ(all[26], "<71>2/2000");
  EXPECT_EQ(part(all, 27, 6),
            (std::vector<std::string>{"<75>", "", "<72> 403399 <73>", "<74> 9999 EUR",
                                      "<118> 14345 <73>", "<76>"}));
}

TEST_F(ReportFixture, ExpertModeEndsTheReportAfterTheSpeeds) {
  settings.expertMode = 1;
  std::vector<std::string> all = lines();
  // The 26 lines are the plain report up to the three blanks after the runaway speed; the closing
  // texts and the letterhead are left out.
  ASSERT_EQ(all.size(), 26u);
  EXPECT_EQ(all[22], "<70> 2100 RPM.");
  // Expert mode is still on, so this is the two settings together: the price block is printed, and
  // the report ends with its last line.
  settings.priceDisplayFlag = 2;
  EXPECT_EQ(lines().back(), "<118> 14345 <73>");
}

TEST_F(ReportFixture, ThePartLoadZoneAlwaysMovesToALaterZone) {
  // " 100 L/Sec. = 10 kW  " is 21 characters: with slot 66 of 6, 7 or 21
  // characters the zone starts in column 28, 29 (itself a zone start) or 43,
  // and the line goes on in 29, 43, 57.
  struct Case {
    const char* slot66;
    // Counted from 1, hence the - 1 where it is used as an index or a length.
    std::size_t nextColumn;
  };
  // Whole numbers keep the text before the zone at a known length. The report has no penstock, so
  // this row is at index 14.
  design.partLoadRows[0] = {1, Single(100), Single(10), Single(9), Single(22)};
  // Six characters and 21 end in column 27, so one blank leads to 29. Seven end in column 28, and
  // the text skips the zone starting at 29 for 43, after 14 blanks.
  for (Case c : {Case{"abcdef", 29}, Case{"abcdefg", 43}, Case{"abcdefghijklmnopqrstu", 57}}) {
    texts.set(66, c.slot66);
    std::string row = lines()[14];
    std::string start = std::string(c.slot66) + " 100 L/Sec. = 10 kW  ";
    EXPECT_EQ(row.substr(0, c.nextColumn - 1),
              start + std::string(c.nextColumn - 1 - start.size(), ' '))
        << c.slot66;
    EXPECT_EQ(row.substr(c.nextColumn - 1), "<67> 9 <68>H= 22 ") << c.slot66;
  }
}

}  // namespace
}  // namespace hydro
