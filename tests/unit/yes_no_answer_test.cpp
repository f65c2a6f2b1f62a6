// The yes/no question: asked until the whole answer is a yes letter of any language, a no or
// the quit letter, with the reminder after every other answer.
#include <gtest/gtest.h>

#include <string>

#include "platform/console/answers.hpp"
#include "unit/console_rig.hpp"

namespace hydro {
namespace {

TEST(YesNoQuestion, IsAskedUntilAYesANoOrTheQuitLetter) {
  struct Case {
    const char* keys;
    YesNoAnswer expected;
    const char* lastAnswer;
    int reminders;
  } cases[] = {
      {"Y\n", YesNoAnswer::Yes, "Y", 0},     {"o\n", YesNoAnswer::Yes, "o", 0},
      {"S\n", YesNoAnswer::Yes, "S", 0},     {"n\n", YesNoAnswer::No, "n", 0},
      {"Q\n", YesNoAnswer::Quit, "Q", 0},    {"yes\nQ1\n\nN\n", YesNoAnswer::No, "N", 3},
      {"x\nq\n", YesNoAnswer::Quit, "q", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    ConsoleRig rig(c.keys);
    std::string answer;
    int reminders = 0;
    EXPECT_EQ(askYesNo(rig.console, "Go on (Y/N)", answer, [&] { ++reminders; }), c.expected);
    EXPECT_EQ(answer, c.lastAnswer);
    EXPECT_EQ(reminders, c.reminders);
  }
}

TEST(YesNoQuestion, ShowsTheQuestionAgainOnTheNextRowAfterAnotherAnswer) {
  ConsoleRig rig("x\nY\n");
  std::string answer;
  askYesNo(rig.console, "Go on (Y/N)", answer);
  EXPECT_EQ(rig.row(1), "Go on (Y/N)? x");
  EXPECT_EQ(rig.row(2), "Go on (Y/N)? Y");
}

}  // namespace
}  // namespace hydro
