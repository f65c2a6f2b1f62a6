// A fixed answer place blanks what it showed before each new question or value: the row then
// shows exactly the latest answer or value, whatever stood there before.
#include "platform/console/answer_place.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "unit/console_rig.hpp"

namespace hydro {
namespace {

using Rig = ConsoleRig;

TEST(AnswerPlace, EachQuestionOrValueReplacesAllThatThePlaceShowedBefore) {
  using Steps = std::function<void(AnswerPlace&, Console&)>;
  auto ask = [](const char* label) {
    return [label](AnswerPlace& p, Console& c) { p.ask(c, label); };
  };
  auto show = [](const char* text) {
    return [text](AnswerPlace& p, Console& c) { p.show(c, text); };
  };
  struct Case {
    const char* what;
    std::string keys;
    std::vector<Steps> steps;
    std::string row;  // row 4 from column 10 on
  };
  const std::vector<Case> cases = {
      {"a shorter answer after a refused one", "0.15\n2\n", {ask("L"), ask("L")}, "L? 2"},
      {"the question again after a long answer", "33333\n", {ask("H"), ask("H")}, "H?"},
      {"a value over a longer answer", "0.50\n", {ask("H"), show(" .5 m")}, " .5 m"},
      {"the question again over a value", "0.5\n", {ask("H"), show(" .5 m"), ask("H")}, "H?"},
      {"an answer edited with Backspace",
       "12{Backspace}{Backspace}3\n1\n",
       {ask("b"), ask("b")},
       "b? 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Rig rig(c.keys + "\n\n");
    AnswerPlace place(4, 10);
    for (const Steps& step : c.steps) step(place, rig.console);
    EXPECT_EQ(rig.row(4), std::string(9, ' ') + c.row);
  }
}

TEST(AnswerPlace, AValueTooLongForTheRowEndsInTheLastColumnAndLeavesNothingBehind) {
  Rig rig("");
  AnswerPlace place(3, 70);
  rig.console.colour(Colour::LightMagenta);
  place.show(rig.console, " ? .04000001 m\xFD");  // 15 characters: columns 66 to 80
  EXPECT_EQ(rig.row(3), std::string(65, ' ') + " ? .04000001 m\xC2\xB2");
  EXPECT_EQ(rig.row(4), "");
  place.show(rig.console, " ? .375 m\xFD");  // fits from column 70
  EXPECT_EQ(rig.row(3), std::string(69, ' ') + " ? .375 m\xC2\xB2");
}

}  // namespace
}  // namespace hydro
