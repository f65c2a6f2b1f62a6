// Menu choice 1: the weir explanation, the L and H questions and the flow line.
#include <gtest/gtest.h>

#include <string>

#include "dialogue/hydraulic_screen_rig.hpp"
#include "hydraulics/hydraulic_screens.hpp"
#include "support/dialogue.hpp"

namespace hydro::test {
namespace {

const std::string kToWeir = std::string(kToMenuEnglish) + "1\nx";  // the key ends the explanation

// The flow line stands at row 28 from column 12: slot 33, the floored flow, slot 34.
bool flowLineShows(const Wait& w, const std::string& figure) {
  const std::string& row = w.row(28);
  return row.find_first_not_of(' ') == 11 && row.find(figure) != std::string::npos;
}

TEST(WeirFlowDialogue, ShowsTheFlowRoundedDownToWholeLitres) {
  struct Case {
    const char *length, *head, *figure;
  } cases[] = {
      {"1", "0.1", " 56 "}, {"2", ".25", " 442 "}, {"0.2", "0.05", " 3 "}, {"15", "0.5", " 9396 "}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("L ") + c.length + ", H " + c.head);
    DialogueResult r = runDialogue(kToWeir + c.length + "\n" + c.head + "\n");
    EXPECT_EQ(r.exitStatus, 3);
    EXPECT_EQ(r.last().kind, "key");
    EXPECT_TRUE(flowLineShows(r.last(), c.figure)) << r.last().text();
  }
}

TEST(WeirFlowDialogue, ValuesJustOutsideTheBoundsAreAskedAgain) {
  // Had any refused value been taken, the flow would not be that of L = 15, H = .5.
  DialogueResult r = runDialogue(kToWeir + "0.19\n15.01\n\nabc\n15\n0.049\n0.51\nQ1\n0.5\n");
  EXPECT_EQ(r.last().kind, "key");
  EXPECT_TRUE(flowLineShows(r.last(), " 9396 ")) << r.last().text();
}

TEST(WeirFlowDialogue, TheKeyAfterTheFlowReturnsToTheMainMenu) {
  DialogueResult r = runDialogue(kToWeir + "1\n0.1\nx");
  EXPECT_EQ(r.exitStatus, 3);
  EXPECT_EQ(r.last().kind, "line");
  EXPECT_TRUE(r.last().contains(kMainMenuQuitLine)) << r.last().text();
}

TEST(WeirFlowDialogue, AWholeQuitLetterAtEitherQuestionLeavesWithoutAResult) {
  for (const char* keys : {"Q\n", "q\n", "1\nQ\n", "1\nq\n"}) {
    SCOPED_TRACE(keys);
    DialogueResult r = runDialogue(kToWeir + keys);
    EXPECT_EQ(r.exitStatus, 3);
    EXPECT_TRUE(r.last().contains(kMainMenuQuitLine)) << r.last().text();
    // From the first question on, row 28 stays empty until the menu comes.
    bool measuring = false;
    for (const Wait& w : r.waits) {
      measuring = measuring || w.row(16).rfind(std::string(21, ' ') + "L?", 0) == 0;
      if (measuring && !w.contains(kMainMenuQuitLine)) {
        EXPECT_EQ(w.row(28), "") << w.text();
      }
    }
    EXPECT_TRUE(measuring);
  }
}

// The screens with marker texts: where each text stands and in which colour.
TEST(WeirFlowScreens, ExplanationTextsAndMarksStandAtTheirPlaces) {
  ScreenRig rig("");
  EXPECT_FALSE(rig.run(measureWeirFlow));
  const Screen& s = rig.last();
  expectPrinted(s, 1, 8, "<22>", 2);
  expectPrinted(s, 2, 8, " ______________________", 2);
  const int rows[] = {4, 6, 7, 9, 10, 12, 13};
  for (int i = 0; i < 7; ++i) expectPrinted(s, rows[i], 1, "<" + std::to_string(24 + i) + ">", 15);
  for (int row : {3, 5, 8, 11}) EXPECT_EQ(rowOf(s, row), "");
  expectPrinted(s, 22, 16, "Min 2 x H", 15);
  expectPrinted(s, 17, 44, "Min 4 x H", 15);
  expectPrinted(s, 21, 70, "H", 15);
}

TEST(WeirFlowScreens, RepeatedLengthInstructionIsWhiteAndTheHeadOneYellow) {
  ScreenRig rig("x0.1\n1\n0.6\n0.1\n");
  EXPECT_FALSE(rig.run(measureWeirFlow));
  ASSERT_EQ(rig.waits(), 6);  // explanation, L twice, H twice, result
  expectPrinted(rig.at(2), 2, 2, "<31>", 14);
  expectPrinted(rig.at(2), 16, 22, "L? ", 15);
  expectPrinted(rig.at(3), 2, 2, "<31>", 15);
  expectPrinted(rig.at(4), 2, 2, "<32>", 14);
  expectPrinted(rig.at(4), 17, 36, "H? ", 15);
  expectPrinted(rig.at(5), 2, 2, "<32>", 14);
  expectPrinted(rig.last(), 28, 12, "<33> 56 <34>", 15);
  EXPECT_FLOAT_EQ(rig.session.hydraulics.weir.weirCrestLengthM, 1.0f);
  EXPECT_FLOAT_EQ(rig.session.hydraulics.weir.weirHeadM, 0.1f);
}

}  // namespace
}  // namespace hydro::test
