/*
 * Plays scripted key sequences through the dialogue and checks the screens that follow a turbine
 * design. The scripts start from the English main menu, some size a penstock first with choice 3,
 * and then choice 4 designs the turbine. With a penstock kept, a first display shows the head left
 * after its losses and asks about the pipe; the answer decides whether the final display uses it,
 * drops it or is never reached. Texts are looked up by slot number, so the checks follow the
 * layout and the figures rather than the wording.
 */
#include <gtest/gtest.h>

#include "dialogue/turbine_dialogue.hpp"

namespace hydro::test {
namespace {

// Menu choice 3: a 250 mm pipe of 200 m, K 90, kept for the turbine (4.11 m lost at 100 l/s).
const std::string kPenstock = "3\n100\n20\n250\n200\n90\nY\n";

// Choice 4 takes 20, 100 and 10, then the single keys x and y end the two drawings; the answer
// goes to the penstock question that comes next.
std::string withPenstock(const std::string& answer) {
  return std::string(kToMenuEnglish) + kPenstock + "4\n20\n100\n10\nxy" + answer;
}

TEST(TurbineResult, WithoutAPenstockTheQuestionAndThePenstockLinesAreLeftOut) {
  DialogueResult r = runDialogue(std::string(kToMenuEnglish) + design("20", "100", "9"));
  EXPECT_FALSE(r.anyShows(slot(50)));
  // A row of exactly 53 stars belongs to the first display; the final one has 54, so the two can
  // be told apart.
  EXPECT_FALSE(anyRowIs(r, std::string(53, '*')));
  const Wait& result = resultScreen(r);
  EXPECT_FALSE(result.contains(slot(63)));
  EXPECT_FALSE(result.contains(slot(61)));
}

TEST(TurbineResult, APenstockInUseIsShownAndOfferedAgain) {
  DialogueResult r = runDialogue(withPenstock("N\n"));
  EXPECT_EQ(r.exitStatus, 3);
  const Wait& first = r.firstShowing(slot(50));
  EXPECT_EQ(first.row(1), slot(92) + " K.V.O.29 10-5AH");
  EXPECT_EQ(first.row(2), std::string(53, '*'));
  // The loss follows the square of the flow: 4.11 x 0.94 x 0.94 is about 3.63 m, and 20 - 3.63
  // leaves 16.37 m. At 96 l/s it is about 3.79 m, which leaves 16.21 m.
  EXPECT_EQ(first.row(3), slot(64) + " 16.37  M");  // at the 94 l/s of the sizing
  EXPECT_EQ(first.row(6), slot(61));
  EXPECT_EQ(first.row(8), slot(63) + " 250 mm    200 m     K: 90");
  EXPECT_EQ(first.row(12), slot(50) + "?");

  const Wait& second = resultScreen(r);
  EXPECT_EQ(second.row(2), std::string(54, '*'));
  EXPECT_EQ(second.row(6), slot(63) + " 250 mm    200 m     K: 90");
  EXPECT_EQ(second.row(8), slot(61));
  // The turbine flow was taken again at 16.37 m: 96 l/s, where 16.21 m are left.
  EXPECT_EQ(second.row(3), slot(64) + " 16.21  M");
  EXPECT_EQ(rowsContaining(second, "L/Sec. ="), 5);
  EXPECT_EQ(second.row(10).rfind(slot(66) + " 96 L/Sec.", 0), 0u) << second.row(10);
  EXPECT_NE(second.row(10).find("H= 16.21"), std::string::npos) << second.row(10);
  EXPECT_NE(second.row(11).find("H= 17.87"), std::string::npos) << second.row(11);
  EXPECT_EQ(second.row(16), slot(69) + " 536  RPM. (+ - 10% )");
  EXPECT_EQ(second.row(17), slot(70) + " 923 RPM.");
}

TEST(TurbineResult, ThePenstockQuestionTakesItsLetters) {
  {
    DialogueResult r = runDialogue(withPenstock("Q\n"));
    EXPECT_FALSE(r.anyShows(slot(87)));
    EXPECT_TRUE(r.last().contains(slot(88)));  // the main menu
  }
  {
    DialogueResult r = runDialogue(withPenstock("maybe\n"));
    const Wait& again = r.last();
    // An unknown answer stays on its row and the question is put again just below.
    int asked = rowStartingWith(again, slot(50) + "? maybe");
    ASSERT_GT(asked, 0) << again.text();
    EXPECT_EQ(again.row(asked + 1), slot(50) + "?");
  }
  {
    // Sized again and refused: the second display follows without a penstock.
    DialogueResult r = runDialogue(withPenstock("Y\n100\n20\n250\n200\n90\nN\n"));
    EXPECT_TRUE(r.anyShows(slot(89)));  // the penstock result screen
    const Wait& second = resultScreen(r);
    EXPECT_EQ(second.row(2), std::string(54, '*'));
    EXPECT_FALSE(second.contains(slot(61)));
    // With the pipe refused nothing is lost, so the head is the full 20 m again.
    EXPECT_EQ(second.row(3), slot(64) + " 20  M");
  }
  {
    // A quit inside the penstock sizing abandons the design.
    DialogueResult r = runDialogue(withPenstock("y\nQ\n"));
    EXPECT_FALSE(r.anyShows(slot(87)));
    EXPECT_TRUE(r.last().contains(slot(88)));
  }
}

TEST(TurbineResult, DrawingsShowTheDesignationAndTheThreeDimensions) {
  DialogueResult r = runDialogue(std::string(kToMenuEnglish) + design("20", "100", "9"));
  const Wait& turbine = r.firstShowing(slot(116));
  EXPECT_EQ(turbine.kind, "pause");
  EXPECT_EQ(turbine.pauseSeconds, 1);
  EXPECT_EQ(turbine.row(1).substr(14), slot(115) + " K.V.O.29 9-5AHH");
  EXPECT_EQ(turbine.row(28).substr(9), slot(116));

  const Wait& runner = r.firstShowing(slot(117));
  EXPECT_EQ(runner.row(1).substr(14), slot(115) + " K.V.O.29 9-5AHH");
  EXPECT_EQ(runner.row(4).substr(38), " 610");
  EXPECT_EQ(runner.row(19).substr(38), " 182");
  EXPECT_EQ(runner.row(25).substr(38), " 132");
}

TEST(TurbineResult, DrawingsAreRefreshedEachSecondUntilAKey) {
  const std::string keys = std::string(kToMenuEnglish) + "4\n20\n100\n9\n";
  // Four more waits before the x must add exactly four showings of the turbine drawing; comparing
  // two runs cancels whatever both have in common.
  DialogueResult sooner = runDialogue(keys + "{wait 40}x{wait 3}y");
  DialogueResult later = runDialogue(keys + "{wait 44}x{wait 3}y");
  EXPECT_EQ(waitsShowing(later, slot(116)) - waitsShowing(sooner, slot(116)), 4);
  EXPECT_EQ(waitsShowing(sooner, slot(117)), 3);
  EXPECT_TRUE(later.anyShows(slot(87)));
}

}  // namespace
}  // namespace hydro::test
