#include <gtest/gtest.h>

#include "dialogue/turbine_dialogue.hpp"

namespace hydro::test {
namespace {

enum class Back { HeadPrompt, FlowPrompt };

struct MessageCase {
  const char* name;
  const char* keys;  // from the main menu's question; "k" ends a picture screen
  int textSlot;
  bool pauses;
  bool picture;
  Back back;
};

const MessageCase kMessages[] = {
    {"a head above 75 m", "4\n75.5\nk", 83, true, true, Back::HeadPrompt},
    {"a head below 3 m", "4\n2.9\n", 97, true, false, Back::HeadPrompt},
    {"a head below 3 m for a doubled quit letter", "4\nQQ\n", 97, true, false, Back::HeadPrompt},
    {"a power below 3 kW on the typed flow", "4\n20\n19\n", 85, true, false, Back::HeadPrompt},
    {"a power below 3 kW on the turbine flow", "4\n3\n140\n6\n", 85, true, false, Back::HeadPrompt},
    {"a width-head index above its bound on the typed width", "4\n16\n300\n66\n", 86, true, false,
     Back::HeadPrompt},
    {"beyond the range on the first power", "4\n75\n320\nk", 80, true, true, Back::FlowPrompt},
    {"beyond the range on the flow", "4\n3\n661\nk", 80, true, true, Back::FlowPrompt},
    {"beyond the range on the typed width", "4\n6\n300\n100\nk", 80, true, true, Back::FlowPrompt},
    {"beyond the range on the width-head index", "4\n20\n100\n64\nk", 80, true, true,
     Back::FlowPrompt},
    // The proposed width: the flow is too small for the head (a typed one is asked again).
    {"a width below 6 cm", "4\n18\n60\nk", 82, true, true, Back::FlowPrompt},
    {"a width below 3 cm", "4\n21\n20\n", 84, false, false, Back::FlowPrompt},
};

// The wait at which the message's text first stands on the screen.
std::size_t messageWait(const DialogueResult& r, const std::string& text) {
  for (std::size_t i = 0; i < r.waits.size(); ++i)
    if (r.waits[i].contains(text)) return i;
  return r.waits.size();
}

TEST(TurbineMessages, EachMessageWithItsPausePictureAndReturn) {
  for (const MessageCase& m : kMessages) {
    SCOPED_TRACE(m.name);
    DialogueResult r = runDialogue(std::string(kToMenuEnglish) + m.keys);
    EXPECT_EQ(r.exitStatus, 3);
    const std::string text = slot(m.textSlot);
    std::size_t at = messageWait(r, text);
    ASSERT_LT(at, r.waits.size());
    const Wait& shown = r.waits[at];
    if (m.pauses) {
      EXPECT_EQ(shown.kind, "pause");
      EXPECT_EQ(shown.pauseSeconds, 3);
    } else {
      EXPECT_EQ(shown.kind, "line");
    }
    std::size_t next = at + (m.pauses ? 1 : 0);
    if (m.picture) {
      ASSERT_LT(next, r.waits.size());
      const Wait& picture = r.waits[next];
      EXPECT_EQ(picture.kind, "key");
      EXPECT_EQ(picture.row(1).substr(38), slot(114));
      EXPECT_FALSE(picture.contains(text));
      ++next;
    }
    ASSERT_LT(next, r.waits.size());
    const Wait& prompt = r.waits[next];
    EXPECT_EQ(prompt.kind, "line");
    EXPECT_EQ(&prompt, &r.last());
    if (m.back == Back::HeadPrompt) {
      // The design starts again on a cleared screen.
      EXPECT_EQ(prompt.row(1), slot(93));
      EXPECT_EQ(prompt.row(3), slot(60) + "?");
      EXPECT_FALSE(prompt.contains(text));
    } else if (m.picture) {
      // The flow prompt stands at the top of the screen the picture left cleared.
      EXPECT_EQ(prompt.row(1), slot(36) + "?");
      EXPECT_EQ(prompt.row(2), "");
    } else {
      // The flow prompt follows the message on the same screen.
      int row = rowStartingWith(prompt, text);
      ASSERT_GT(row, 0) << prompt.text();
      EXPECT_EQ(prompt.row(row + 1), slot(36) + "?");
      EXPECT_EQ(prompt.row(1), slot(93));
    }
  }
}

TEST(TurbineMessages, HeadsOfExactly75And3AreAccepted) {
  for (const char* head : {"75", "3"}) {
    DialogueResult r = runDialogue(std::string(kToMenuEnglish) + "4\n" + head + "\n");
    const Wait& flow = r.last();
    EXPECT_EQ(flow.row(3), slot(60) + "? " + head);
    EXPECT_EQ(flow.row(4), "");
    EXPECT_EQ(flow.row(5), slot(36) + "?");
  }
}

TEST(TurbineMessages, TheHeadIsReadByItsLeadingNumber) {
  DialogueResult r = runDialogue(std::string(kToMenuEnglish) + "4\n20m\n100\n");
  EXPECT_TRUE(r.last().contains(slot(54) + " 9 cm")) << r.last().text();
}

TEST(TurbineMessages, ADesignRefusedAndGivenAgainRunsFromThePromptItWasSentTo) {
  // A flow beyond the range, then the flow prompt again with a flow that works.
  DialogueResult r = runDialogue(std::string(kToMenuEnglish) + "4\n20\n661\nk100\n9\nxy");
  EXPECT_EQ(resultScreen(r).row(1), slot(92) + " K.V.O.29 9-5AH");
}

TEST(TurbineMessages, UnbuildableExpertDesignsAreRefusedWithLimit) {
  for (const char* keys : {"X\n20\n0\nk", "X\n20\n1000000\nk", "X\n50\n200\n-1\nk"}) {
    DialogueResult r = runDialogue(keys);
    EXPECT_EQ(r.exitStatus, 3) << keys;
    EXPECT_TRUE(r.anyShows(slot(80, Language::French))) << keys;
    EXPECT_EQ(r.last().row(1), slot(36, Language::French) + "?") << keys;
  }
}

TEST(TurbineMessages, ExpertModeSkipsTheHeadAndPowerChecks) {
  // 2 m and 19 l/s: neither the low-head nor the low-power refusal; the proposed 2 cm passes,
  // a typed 2 cm too.
  DialogueResult r = runDialogue("X\n2\n19\n2\nx");
  EXPECT_FALSE(r.anyShows(slot(97, Language::French)));
  EXPECT_FALSE(r.anyShows(slot(85, Language::French)));
  EXPECT_FALSE(r.anyShows(slot(84, Language::French)));
  EXPECT_TRUE(r.anyShows("Prix turbine:"));
}

}  // namespace
}  // namespace hydro::test
