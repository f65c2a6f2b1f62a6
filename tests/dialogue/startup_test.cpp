// The start-up: the banner, the language prompt, the hidden expert answer, the three
// introduction screens, and the integrity tests of the text file and the logo.
#include <gtest/gtest.h>

#include "support/dialogue.hpp"

namespace hydro::test {
namespace {

// Follows the start-up from the banner to the main menu with scripted keys, reading the recorded
// waits in order, be they pauses, questions or key waits. Further runs alter or leave out a data
// file and check the exit status and the error line with which the program stops. Menu rows go
// through codePoints, because an accented letter takes two bytes in UTF-8 but one column, and the
// tests check columns.
std::u32string codePoints(const std::string& utf8) {
  std::u32string out;
  for (std::size_t i = 0; i < utf8.size();) {
    auto b = static_cast<unsigned char>(utf8[i]);
    int extra = b < 0x80 ? 0 : b < 0xE0 ? 1 : b < 0xF0 ? 2 : 3;
    // Drops the length bits of the lead byte. For the bytes C3 A0, extra is 1 and C3 & 1F gives 3;
    // the loop then shifts 3 by six bits and adds 20, which makes E0.
    char32_t cp = extra == 0 ? b : b & (0x3F >> extra);
    // The size test keeps a sequence cut off at the end of the text from being read past it.
    for (int k = 1; k <= extra && i + k < utf8.size(); ++k) cp = (cp << 6) | (utf8[i + k] & 0x3F);
    out += cp;
    i += 1 + extra;
  }
  return out;
}

// Ends in a blank after the question mark. Rows come without trailing blanks, so the tests drop it
// before they compare.
const std::string kPrompt =
    "    Francais :  F             Spanish  : S               English : E  ? ";

TEST(StartUp, ShowsTheBannerThenAsksTheLanguageAtRowTwentyNine) {
  DialogueResult r = runDialogue("");
  ASSERT_GE(r.waits.size(), 2u);
  const Wait& banner = r.waits[0];
  EXPECT_EQ(banner.kind, "pause");
  EXPECT_EQ(banner.pauseSeconds, 5);
  // Rows count from 1 but substr from 0, so this reads columns 3 to 16, which must be blank again
  // at the prompt.
  EXPECT_EQ(banner.row(3).substr(2, 14), "Version:2/2000");
  EXPECT_EQ(banner.row(17).substr(3, 5), "USER:");
  EXPECT_EQ(banner.row(18).substr(3), "Free WWW");
  EXPECT_EQ(banner.row(28).substr(64), " LOADING KVO");
  const Wait& prompt = r.last();
  EXPECT_EQ(prompt.kind, "line");
  EXPECT_EQ(prompt.row(29), "    " + kPrompt.substr(0, kPrompt.size() - 1));
  EXPECT_EQ(prompt.row(3).substr(0, 16), std::string(16, ' '));  // the version is erased
  EXPECT_TRUE(prompt.row(17).empty() && prompt.row(18).empty());
  EXPECT_EQ(r.exitStatus, 3);
}

TEST(StartUp, AsksAgainAtRowFifteenUntilOneOfTheLettersIsTyped) {
  DialogueResult r = runDialogue("\nFR\nEnglish\n");
  ASSERT_GE(r.waits.size(), 4u);
  // These three waits follow the empty answer, FR and English. The two words begin with valid
  // letters, so the first letter alone must not decide.
  for (std::size_t i = r.waits.size() - 3; i < r.waits.size(); ++i) {
    EXPECT_EQ(r.waits[i].row(15), "    " + kPrompt.substr(0, kPrompt.size() - 1));
    EXPECT_TRUE(r.waits[i].row(29).empty());
  }
}

TEST(StartUp, ALetterTypedDuringTheBannerPauseStartsTheLanguageAnswer) {
  // The E falls in the banner's pause and must be kept for the question, so that both runs end on
  // the same menu screen.
  DialogueResult typedEarly = runDialogue("{wait 2}E{wait 1}\nxxx");
  DialogueResult typedAtPrompt = runDialogue(kToMenuEnglish);
  ASSERT_FALSE(typedEarly.waits.empty());
  EXPECT_EQ(typedEarly.last().text(), typedAtPrompt.last().text());
}

TEST(StartUp, EachLanguageReachesTheMainMenuThroughThreeIntroductionScreens) {
  for (const char* keys :
       {kToMenuFrench, kToMenuEnglish, kToMenuSpanish, "s\nxxx", "e\nxxx", "f\nxxx"}) {
    DialogueResult r = runDialogue(keys);
    ASSERT_FALSE(r.waits.empty());
    const Wait& menu = r.last();
    EXPECT_EQ(menu.kind, "line") << keys;
    EXPECT_EQ(menu.row(25), "                          QUIT    :      Q") << keys;
    // Each label is 41 characters, so the five digits stand in column 42 over the Q.
    const char* digits = "12345";
    int i = 0;
    for (int row : {10, 13, 16, 19, 22}) {
      std::u32string line = codePoints(menu.row(row));
      EXPECT_EQ(line.size(), 42u) << keys << " row " << row;
      EXPECT_EQ(line.back(), static_cast<char32_t>(digits[i++])) << keys << " row " << row;
    }
    // Three key waits of the introduction before the menu: two picture screens and the references.
    int keyWaits = 0;
    for (const Wait& w : r.waits) keyWaits += w.kind == "key";
    EXPECT_EQ(keyWaits, 3) << keys;
  }
}

TEST(StartUp, TheLanguagesShowTheirOwnTexts) {
  DialogueResult fr = runDialogue(kToMenuFrench), en = runDialogue(kToMenuEnglish),
                 es = runDialogue(kToMenuSpanish);
  EXPECT_NE(fr.last().row(10), en.last().row(10));
  EXPECT_NE(en.last().row(10), es.last().row(10));
  EXPECT_NE(fr.last().row(10), es.last().row(10));
}

TEST(StartUp, TheHiddenAnswerGoesStraightToTheTurbineDesign) {
  DialogueResult r = runDialogue("X\n");
  ASSERT_FALSE(r.waits.empty());
  int keyWaits = 0;
  for (const Wait& w : r.waits) keyWaits += w.kind == "key";
  EXPECT_EQ(keyWaits, 0);  // no introduction
  EXPECT_EQ(r.last().kind, "line");
  EXPECT_NE(r.last().row(25), "                          QUIT    :      Q");
}

TEST(StartUp, AnAlteredTextFileEndsThroughTheQuitScreenWithAFaultStatus) {
  std::string text = shippedFile("txt.txt");
  ASSERT_FALSE(text.empty());
  // One flipped bit leaves the file's length unchanged, so only a test of the contents can notice
  // it.
  text[text.size() / 2] ^= 1;
  DialogueResult r = runDialogue("E\n", {{}, {{"txt.txt", text}}, false});
  ASSERT_GE(r.waits.size(), 2u);
  EXPECT_EQ(r.waits[0].row(1), "TXT.TXT  ?????????????????????????????????");
  EXPECT_EQ(r.waits[0].pauseSeconds, 5);
  EXPECT_EQ(r.waits[1].pauseSeconds, 6);  // the quit screen
  EXPECT_EQ(r.exitStatus, 1);
  EXPECT_EQ(r.standardError, "hydrodesign: ./txt.txt: integrity test failed\n");
}

TEST(StartUp, AnAlteredLogoEndsThroughTheQuitScreenWithAFaultStatus) {
  std::string logo = shippedFile("LOGO.vkt");
  ASSERT_FALSE(logo.empty());
  // Move the fifth line record's second x by appending a digit to it.
  std::size_t at = 0;
  // Each search starts behind the last match, so five passes end just after the fifth 900.
  for (int record = 0; record < 5; ++record) at = logo.find("900", at) + 3;
  std::size_t x2 = at;
  // Steps over two numbers and stops at the first character of the third. The 1 goes in front of
  // it, so 250 would become 1250.
  for (int field = 0; field < 3; ++field) {
    x2 = logo.find_first_of("0123456789-", x2);
    if (field < 2) x2 = logo.find_first_not_of("0123456789-", x2);
  }
  logo.insert(x2, "1");
  DialogueResult r = runDialogue("", {{}, {{"LOGO.vkt", logo}}, false});
  ASSERT_GE(r.waits.size(), 2u);
  // Takes 18 characters to match 17, so the row must end at the question mark.
  EXPECT_EQ(r.waits[0].row(1).substr(0, 18), " LOGO.VKT  file ?");
  EXPECT_EQ(r.waits[1].pauseSeconds, 6);
  EXPECT_EQ(r.exitStatus, 1);
  EXPECT_EQ(r.standardError, "hydrodesign: ./LOGO.vkt: integrity test failed\n");
}

TEST(StartUp, AMissingFileStopsTheRunWithItsReport) {
  for (const char* missing : {"txt.txt", "LOGO.vkt", "HYDR.vkt", "DOMM.vkt"}) {
    // The data folder is the run's own, which gets the three other files, so the report must name
    // the one left out.
    DialogueOptions o{{"--data-dir=."}, {}, false};
    for (const char* name : {"txt.txt", "LOGO.vkt", "HYDR.vkt", "DOMM.vkt"})
      if (std::string(name) != missing) o.files[name] = shippedFile(name);
    DialogueResult r = runDialogue("E\n", o);
    EXPECT_EQ(r.exitStatus, 1) << missing;
    EXPECT_NE(r.standardError.find("File not found"), std::string::npos) << missing;
    EXPECT_NE(r.standardError.find(missing), std::string::npos) << missing;
  }
}

}  // namespace
}  // namespace hydro::test
