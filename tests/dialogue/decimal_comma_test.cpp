// A decimal comma ("1,5") at a question read by the leading-number rule is asked again like a
// refused value: it is never read as its whole part. Each case types the comma answer, then
// the value that must be used, and looks for that value's result.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/dialogue.hpp"

namespace hydro::test {
namespace {

TEST(DecimalComma, AnAnswerWithADecimalCommaIsAskedAgain) {
  struct Case {
    const char* question;
    std::string keys;  // after the menu
    int row;
    std::string shown;  // at the last wait, on the row
  };
  const std::vector<Case> cases = {
      // L = 2, H = .25 gives 442 L/s; read as 1, L would give 156.
      {"weir crest length", "1\nx1,5\n2\n.25\n", 28, " 442 "},
      {"weir head", "1\nx2\n.3,5\n.25\n", 28, " 442 "},
      // K 40 gives the estimate .37 for 300 L/s; read as 20, K would give .75.
      {"lining K", "2\n20,5\n40\n300\n100\n", 3, " .37 m\xC2\xB2"},
      {"channel flow", "2\n40\n100,5\n300\n100\n", 16, "Q: 300 L/Sec."},
      {"channel length", "2\n40\n300\n20,5\n100\n", 12, "L: 100 m"},
      {"water depth", "2\n40\n300\n100\n1,5\n.5\n", 23, " .5 m"},
      {"bottom width", "2\n40\n300\n100\n.5\n1,5\n.5\n", 28, " .5 m"},
      {"top width", "2\n40\n300\n100\n.5\n.5\n2,5\n1\n", 9, " .375 m\xC2\xB2"},
      {"penstock flow", "3\n100,5\n200\n50\n250\n200\n90\n", 5, " 200"},
      {"penstock length", "3\n100\n50\n250\n200,5\n300\n90\n", 7, " 300 M"},
      {"pipe K", "3\n100\n50\n250\n200\n90,5\n100\n", 9, " 3.33 m"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.question);
    DialogueResult r = runDialogue(std::string(kToMenuEnglish) + c.keys);
    ASSERT_FALSE(r.waits.empty());
    EXPECT_NE(r.last().row(c.row).find(c.shown), std::string::npos) << r.last().text();
  }
}

TEST(DecimalComma, TheTurbineHeadAndTheLineSpacingAreAskedAgain) {
  struct Case {
    const char* question;
    std::string keys;  // after the menu
  };
  const std::vector<Case> cases = {
      // Read as 20, the head would be taken and the flow asked next.
      {"turbine head", "4\n20,5\n"},
      // Read as 0, the spacing would lead back to the main menu.
      {"line spacing", "5\n1\n5\n.8\n230\n500\n0,3\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.question);
    DialogueResult r = runDialogue(std::string(kToMenuEnglish) + c.keys);
    ASSERT_GE(r.waits.size(), 2u);
    const Wait& again = r.last();
    const Wait& first = r.waits[r.waits.size() - 2];
    EXPECT_EQ(again.kind, "line");
    EXPECT_FALSE(again.contains(kMainMenuQuitLine)) << again.text();
    // The last row with a question is the one the comma answer was typed at.
    auto lastQuestion = [](const Wait& w) {
      int r = 30;
      while (r > 1 && w.row(r).empty()) --r;
      return w.row(r);
    };
    std::string asked = lastQuestion(first);
    EXPECT_EQ(lastQuestion(again), asked) << again.text();
  }
}

}  // namespace
}  // namespace hydro::test
