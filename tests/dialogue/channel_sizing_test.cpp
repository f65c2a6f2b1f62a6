// Menu choice 2: the data screen, the section tried on the drawing, the shape question and
// the result lines.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "dialogue/hydraulic_screen_rig.hpp"
#include "dialogue/turbine_dialogue.hpp"
#include "hydraulics/hydraulic_screens.hpp"
#include "support/dialogue.hpp"

namespace hydro::test {
namespace {

const std::string kToChannelEnglish = std::string(kToMenuEnglish) + "2\n";
const std::string kToChannelFrench = std::string(kToMenuFrench) + "2\n";
// K 40, 300 L/s, 100 m; then H .5, b .5, B 1.
const std::string kWorkedData = "40\n300\n100\n";
// The wet section is (.5 + 1) / 2 x .5 = .375 m², and 300 L/s through it gives .8 m/s, below the
// limit 40 / 30 = 1.33 m/s.
const std::string kWorkedSection = ".5\n.5\n1\n";

bool contains(const std::string& row, const std::string& part) {
  return row.find(part) != std::string::npos;
}

// The English texts go straight from the last width to the results, so the keys hold no answer for
// the shape.
TEST(ChannelSizingDialogue, WorkedSectionWithTheEnglishTextsIsSymmetricWithoutAQuestion) {
  DialogueResult r = runDialogue(kToChannelEnglish + kWorkedData + kWorkedSection);
  EXPECT_EQ(r.exitStatus, 3);
  const Wait& w = r.last();
  ASSERT_EQ(w.kind, "key") << w.text();
  // The slope agrees with the Manning-Strickler formula for two equal slanting sides: wet
  // perimeter 1.618 m, hydraulic radius .232 m, slope .00281, cut to .28 %. Over 100 m that is a
  // drop of .28 m.
  EXPECT_TRUE(contains(w.row(7), " .28 %")) << w.row(7);
  EXPECT_TRUE(contains(w.row(8), " .28 m")) << w.row(8);
  EXPECT_TRUE(contains(w.row(9), " .375 m²")) << w.row(9);
  EXPECT_TRUE(contains(w.row(10), " .8 m/s.")) << w.row(10);
  // The estimate and the instruction lines are wiped before the results.
  EXPECT_EQ(w.row(3).substr(0, 69).find_first_not_of(' '), std::string::npos) << w.row(3);
  EXPECT_EQ(w.row(5), "");
  EXPECT_TRUE(contains(w.row(16), "Q: 300 L/Sec."));
  EXPECT_TRUE(contains(w.row(12), "L: 100 m"));
}

TEST(ChannelSizingDialogue, ShapeQuestionOfTheOtherLanguagesRefusesYAndTakesN) {
  // Y is refused and the question comes again, so the N after it is the answer used. Had Y been
  // taken, the N would have served as the key that leaves the results.
  DialogueResult r = runDialogue(kToChannelFrench + kWorkedData + kWorkedSection + "Y\nN\n");
  const Wait& w = r.last();
  ASSERT_EQ(w.kind, "key") << w.text();
  // One upright side and one slanting side make the wet perimeter longer, 1.707 m against 1.618,
  // so the same flow needs a steeper slope.
  EXPECT_TRUE(contains(w.row(7), " .301 %")) << w.row(7);
  EXPECT_TRUE(contains(w.row(8), " .3 m")) << w.row(8);

  DialogueResult symmetric = runDialogue(kToChannelFrench + kWorkedData + kWorkedSection + "o\n");
  EXPECT_TRUE(contains(symmetric.last().row(7), " .28 %")) << symmetric.last().text();
}

TEST(ChannelSizingDialogue, TheEstimateStandsOnRowThree) {
  DialogueResult r = runDialogue(kToChannelEnglish + kWorkedData);
  const Wait& w = r.last();
  EXPECT_EQ(w.kind, "line");
  // The expected estimates agree with the flow divided by K / 50, cut to two decimals: .3 / (40 /
  // 50) = .375, shown as .37.
  EXPECT_TRUE(contains(w.row(3), " + -  .37 m²")) << w.row(3);
  EXPECT_EQ(w.row(3).find_first_not_of(' '), 1u);
}

// K 30: A = .225, V = 1.33 above the limit 1. Row 2 says so in the run's language, and the
// next section passes and blanks it.
TEST(ChannelSizingDialogue, ASectionFasterThanKOverThirtySaysWhyInEachLanguage) {
  const std::string tooFast = "30\n300\n100\n.3\n.5\n1\n";
  for (auto [toMenu, language] :
       {std::pair{kToMenuFrench, Language::French}, std::pair{kToMenuEnglish, Language::English},
        std::pair{kToMenuSpanish, Language::Spanish}}) {
    SCOPED_TRACE(toMenu);
    DialogueResult r = runDialogue(std::string(toMenu) + "2\n" + tooFast);
    const Wait& again = r.last();
    EXPECT_EQ(again.kind, "line");
    // The whole row is compared, with the blank in column 1, so nothing else may stand on row 2.
    EXPECT_EQ(again.row(2), " V = 1.33 m/s > K/30 = 1.00 m/s" + slot(81, language));
    // Text 108 is the depth question: after a section that is too fast all three dimensions are
    // asked again, beginning with H. The keys hold no answer for the shape, so the velocity is
    // checked before that question.
    EXPECT_EQ(again.row(5), " " + slot(108, language));

    // Only French and Spanish ask for the shape; in English the extra line would be taken as the
    // key after the results.
    std::string shape = language == Language::English ? "" : "o\n";
    DialogueResult ok = runDialogue(std::string(toMenu) + "2\n" + tooFast + kWorkedSection + shape);
    ASSERT_EQ(ok.last().kind, "key") << ok.last().text();
    EXPECT_TRUE(contains(ok.last().row(10), " .8 m/s.")) << ok.last().text();
    EXPECT_EQ(ok.last().row(2), "");
  }
}

TEST(ChannelSizingDialogue, BoundsTypedExactlyAreAcceptedAndValuesJustOutsideRefused) {
  // In the first two cases a value just outside a bound comes before the bound itself. If it were
  // accepted, the answers after it would move to the wrong questions and the results would differ.
  // The first case ends with H .2, b .2 and B 2.8: (.2 + 2.8) / 2 x .2 = .3 m². The third takes
  // the smallest widths with the greatest depth.
  struct Case {
    std::string keys;
    const char *estimate, *length, *area;
  } cases[] = {
      {"9.9\n10\n49.9\n50\n9.9\n10\n0.19\n.2\n0.19\n.2\n2.81\n2.8\n", " .25 m²", "L: 10 m",
       " .3 m²"},
      {"80.1\n80\n750.1\n750\n1000.1\n1000\n1.51\n1.5\n2.01\n2\n2.8\n", " .46 m²", "L: 1000 m",
       " 3.6 m²"},
      {"80\n50\n10\n1.5\n.2\n.2\n", " .03 m²", "L: 10 m", " .3 m²"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    DialogueResult r = runDialogue(kToChannelEnglish + c.keys);
    const Wait& w = r.last();
    ASSERT_EQ(w.kind, "key") << w.text();
    EXPECT_TRUE(contains(w.row(9), c.area)) << w.row(9);
    EXPECT_TRUE(contains(w.row(12), c.length)) << w.row(12);
    EXPECT_TRUE(r.anyShows(c.estimate));
  }
}

TEST(ChannelSizingDialogue, AWholeQuitLetterAtAnyAnswerGoesBackToTheMenu) {
  // One entry for each of the seven questions, K, flow, length, H, b, B and shape, with the letter
  // in both cases. French is used because the English run has no shape question.
  const std::string at[] = {"Q\n",
                            "40\nq\n",
                            "40\n300\nQ\n",
                            kWorkedData + "q\n",
                            kWorkedData + ".5\nQ\n",
                            kWorkedData + ".5\n.5\nq\n",
                            kWorkedData + kWorkedSection + "Q\n"};
  for (const std::string& keys : at) {
    SCOPED_TRACE(keys);
    DialogueResult r = runDialogue(kToChannelFrench + keys);
    EXPECT_EQ(r.exitStatus, 3);
    EXPECT_TRUE(r.last().contains(kMainMenuQuitLine)) << r.last().text();
    // No result may have been shown on the way back to the menu.
    EXPECT_FALSE(r.anyShows("m/s."));
  }
  // "Q1" is a number (0) and is refused, not a quit.
  DialogueResult r = runDialogue(kToChannelFrench + "Q1\n");
  EXPECT_FALSE(r.last().contains(kMainMenuQuitLine));
}

TEST(ChannelSizingDialogue, TheKeyAfterTheResultReturnsToTheMainMenu) {
  DialogueResult r = runDialogue(kToChannelEnglish + kWorkedData + kWorkedSection + "x");
  EXPECT_TRUE(r.last().contains(kMainMenuQuitLine)) << r.last().text();
}

// The screens with marker texts.
TEST(ChannelSizingScreens, DataScreenRowsColoursAndBarePromptAfterARefusal) {
  // The rig prints each text as its number in brackets, so the checks do not depend on a language.
  // K = 5 is below the lowest value 10 and is asked again, which makes the flow question the third
  // wait and not the second.
  ScreenRig rig("5\n40\n300\n100\n");
  EXPECT_FALSE(rig.run(sizeChannel));
  const Screen& data = rig.at(3);  // the flow question
  expectPrinted(data, 1, 1, "<100>", 14);
  expectPrinted(data, 5, 1, "<101>", 2);
  // Texts 102 to 105 stand on rows 7 to 10, hence the 95.
  for (int slot = 102; slot <= 105; ++slot)
    expectPrinted(data, slot - 95, 1, "<" + std::to_string(slot) + ">", 2);
  expectPrinted(data, 12, 1, "<47>? 5", 15);
  // The refused 5 stays on row 12 with the question's text; the repeated question on row 13 is a
  // bare question mark.
  EXPECT_EQ(rowOf(data, 13), "? 40");
  expectPrinted(data, 14, 1, "<23>? ", 15);
  for (int row : {2, 3, 4, 6, 11}) EXPECT_EQ(rowOf(data, row), "");
}

TEST(ChannelSizingScreens, DrawingScreenPlacesAndColours) {
  // The waits in order: K, flow and length are 1 to 3, H is 4, b is 5, B is 6 and the shape is 7;
  // S then leads to the results.
  ScreenRig rig("40\n300\n100\n.5\n.5\n1\nS\n");
  EXPECT_FALSE(rig.run(sizeChannel));
  const Screen& h = rig.at(4);
  expectPrinted(h, 1, 1, "<100>", 14);
  expectPrinted(h, 3, 2, "<107> + -  .37 m²", 2);
  expectPrinted(h, 5, 2, "<108>", 15);
  expectPrinted(h, 12, 40, "L: 100 m", 15);
  expectPrinted(h, 16, 57, "Q: 300 L/Sec.", 15);
  expectPrinted(h, 23, 56, "H? ", 15);
  const Screen& b = rig.at(5);
  expectPrinted(b, 5, 2, "<109>", 15);
  // The accepted value with its unit is printed at the place of the question "H? ".
  expectPrinted(b, 23, 56, " .5 m", 15);
  expectPrinted(b, 28, 36, "b? ", 15);
  const Screen& top = rig.at(6);
  expectPrinted(top, 5, 2, "<110>", 15);
  expectPrinted(top, 28, 36, " .5 m", 15);
  expectPrinted(top, 17, 34, "B? ", 15);
  const Screen& shape = rig.at(7);
  expectPrinted(shape, 5, 2, "<111>? ", 15);
  expectPrinted(shape, 17, 34, " 1 m", 15);
  // The wet section starts at column 70 of row 3, to the right of the estimate.
  expectPrinted(shape, 3, 70, " ?  .375 m²", 13);
  EXPECT_EQ(rowOf(shape, 2), "");

  const Screen& result = rig.last();
  expectPrinted(result, 7, 1, "<112> .28 %", 11);
  expectPrinted(result, 8, 1, "<113> .28 m", 11);
  expectPrinted(result, 9, 1, "<119> .375 m²", 11);
  expectPrinted(result, 10, 1, "<120> .8 m/s.", 11);
  EXPECT_EQ(rowOf(result, 5), "");
}

TEST(ChannelSizingScreens, VelocityEqualToTheLimitInItsDigitsIsAccepted) {
  // K 12, 100 L/s, A = .25: V = .4 and the limit 12 / 30 as a single is .4 as well.
  ScreenRig rig("12\n100\n50\n.5\n.5\n.5\n");
  // With the English limit the shape is not asked, so these six answers lead straight to the
  // results.
  rig.session.settings.blockLimit = kEnglishBlockLimit;
  EXPECT_FALSE(rig.run(sizeChannel));
  // A wait for a key means the results were reached; a refused velocity would end at the depth
  // question, a wait for a line.
  EXPECT_EQ(rig.frontend.kinds.back(), WaitKind::Key);
  expectPrinted(rig.last(), 10, 1, "<120> .4 m/s.", 11);
}

// The depth is asked again on the drawing as it stood before the first section: cell by cell
// the same but for row 2, which gives the velocity found and the limit.
TEST(ChannelSizingScreens, ASectionTooFastLeavesNoAnswerOfItOnTheDrawing) {
  ScreenRig rig("30\n300\n100\n.3\n.5\n1\n");
  EXPECT_FALSE(rig.run(sizeChannel));
  // The count has to hold before the screens are compared, as wait 7 must be the second depth
  // question.
  ASSERT_EQ(rig.waits(), 7);  // K, flow, length; H, b, B; H again
  const Screen& before = rig.at(4);
  const Screen& again = rig.at(7);
  expectPrinted(again, 2, 2, "V = 1.33 m/s > K/30 = 1.00 m/s<81>", 12);
  for (int row = 1; row <= kTextRows; ++row) {
    if (row == 2) continue;
    for (int column = 1; column <= kTextColumns; ++column) {
      const Cell& was = before.cell(row, column);
      const Cell& is = again.cell(row, column);
      EXPECT_EQ(is.character, was.character) << "row " << row << ", column " << column;
      // The colour of a blank cell cannot be seen, so a wiped cell may keep another colour; only
      // visible characters have to match in colour too.
      if (was.character != ' ') {
        EXPECT_EQ(is.colour, was.colour) << "row " << row << ", column " << column;
      }
    }
  }
}

TEST(ChannelSizingScreens, ASurfaceNarrowerThanTheBottomAsksBothWidthsAgain) {
  // b = 1 and B = .5. The depth is kept, and the questions begin again at b.
  ScreenRig rig("40\n300\n100\n.5\n1\n.5\n");
  EXPECT_FALSE(rig.run(sizeChannel));
  expectPrinted(rig.last(), 5, 2, "<109>", 15);
  expectPrinted(rig.last(), 28, 36, "b? ", 15);
  // B = b is a section: a rectangle.
  ScreenRig equal("40\n300\n100\n.5\n1\n1\n");
  equal.session.settings.blockLimit = kEnglishBlockLimit;
  EXPECT_FALSE(equal.run(sizeChannel));
  EXPECT_EQ(equal.frontend.kinds.back(), WaitKind::Key);
  // The bottom and two upright sides: 1 + 2 x .5 = 2 m.
  EXPECT_FLOAT_EQ(equal.session.hydraulics.channel.wetPerimeterM, 2.0f);
}

}  // namespace
}  // namespace hydro::test
