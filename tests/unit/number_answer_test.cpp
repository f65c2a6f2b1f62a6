// A numeric question: asked until its number lies within the bounds, silently again after a
// refused answer or one without a number; the quit letter, and a zero where it leads back to
// the main menu, end it without a value.
#include <gtest/gtest.h>

#include <optional>

#include "platform/console/answers.hpp"
#include "unit/console_rig.hpp"

namespace hydro {
namespace {

TEST(NumberQuestion, IsAskedUntilItsNumberIsWithinOrTheAnswerLeadsBack) {
  struct Case {
    const char* keys;
    ZeroAnswer zero;
    std::optional<Single> expected;
    int asked;
  } cases[] = {
      {"5\n", ZeroAnswer::IsJudged, 5, 1},
      {"11\n-1\n1,5\n3abc\n", ZeroAnswer::IsJudged, 3, 4},
      {"11\nQ\n", ZeroAnswer::IsJudged, std::nullopt, 2},
      {"0\n", ZeroAnswer::IsJudged, 0, 1},
      {"11\n0\n", ZeroAnswer::LeadsBack, std::nullopt, 2},
      {"abc\n", ZeroAnswer::LeadsBack, std::nullopt, 1},  // no leading number reads as 0
      {"1,5\n2\n", ZeroAnswer::LeadsBack, 2, 2},          // a decimal comma is asked again
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    ConsoleRig rig(c.keys);
    int asked = 0;
    EXPECT_EQ(askWithin(
                  rig.console, Bounds{0, 10}, [&] { ++asked; }, c.zero),
              c.expected);
    EXPECT_EQ(asked, c.asked);
  }
}

}  // namespace
}  // namespace hydro
