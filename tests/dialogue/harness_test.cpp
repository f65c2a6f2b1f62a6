/*
 * Checks two endings other dialogue tests rely on: status 3 when the typed keys run out at a
 * question, status 2 for a refused option.
 */
#include <gtest/gtest.h>

#include "support/dialogue.hpp"

namespace hydro::test {

TEST(Dialogue, AnUnusedScriptEndsWithStatusThreeAtTheFirstQuestion) {
  DialogueResult r = runDialogue("");
  EXPECT_EQ(r.exitStatus, 3);
  ASSERT_FALSE(r.waits.empty());
  EXPECT_EQ(r.last().kind, "line");
}

TEST(Dialogue, BadOptionsEndWithStatusTwo) {
  DialogueResult r = runDialogue("", {{"--scale=0"}, {}, false});
  EXPECT_EQ(r.exitStatus, 2);
  EXPECT_NE(r.standardError.find("--scale"), std::string::npos);
}

}  // namespace hydro::test
