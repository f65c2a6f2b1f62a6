// The main menu: its dispatch, the redraw on any other answer, and the quit screen.
#include <gtest/gtest.h>

#include "support/dialogue.hpp"

namespace hydro::test {
namespace {

const std::string kQuit = "                          QUIT    :      Q";

TEST(MainMenu, QuitsWithUpperOrLowerQThroughTheQuitScreen) {
  for (const char* q : {"Q\n", "q\n"}) {
    DialogueResult r = runDialogue(std::string(kToMenuEnglish) + q);
    EXPECT_EQ(r.exitStatus, 0) << q;
    ASSERT_FALSE(r.waits.empty());
    EXPECT_EQ(r.last().kind, "pause");
    EXPECT_EQ(r.last().pauseSeconds, 6);
  }
}

TEST(MainMenu, RedrawsItselfForAnyOtherAnswer) {
  DialogueResult r = runDialogue(std::string(kToMenuEnglish) + "a\n6\n0\n\n01\n1.0\n");
  int menus = 0;
  for (const Wait& w : r.waits) menus += w.kind == "line" && w.row(25) == kQuit;
  EXPECT_EQ(menus, 7);
  EXPECT_EQ(r.last().row(27).back(), '?');
}

}  // namespace
}  // namespace hydro::test
