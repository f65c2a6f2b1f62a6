// Menu choice 5 driven through the real program: the worked examples, the refusals, the ways
// back to the main menu and the repeat loop.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/dialogue.hpp"

namespace hydro::test {
namespace {

// The keys that reach the English main menu, followed by its choice 5, so each script below starts
// at the phase question.
const std::string kToLine = std::string(kToMenuEnglish) + "5\n";
// One answer per question, in the order asked: 1 phase, 5 kW, power factor .8, 230 V, length 500.
// The next question is the conductor spacing. The quit cases below cut this string by character
// count, so a change here moves their cut.
const std::string kSinglePhase = "1\n5\n.8\n230\n500\n";
// Spacing .3, material 1, voltage drop 5 and section 95. The program returns to the spacing
// question after the results, so these four answers alone make another pass.
const std::string kSinglePhaseConductor = ".3\n1\n5\n95\n";

// The row holding the answer, searched upwards from the bottom of the screen.
int rowOfAnswer(const Wait& w, const std::string& answer) {
  // Rows count from 1, which leaves 0 free to mean not found. Going upwards finds the latest row
  // when the same answer was typed twice.
  for (int r = 30; r >= 1; --r) {
    const std::string& row = w.row(r);
    // The size test comes first because the subtraction is unsigned: on a shorter row it would
    // wrap and compare would throw. Requiring "? " directly before the answer keeps 2 from
    // matching a row that ends in "? 1.2".
    if (row.size() >= answer.size() + 2 &&
        row.compare(row.size() - answer.size() - 2, std::string::npos, "? " + answer) == 0)
      return r;
  }
  return 0;
}

// The question text in front of "? " on a row.
std::string questionOf(const std::string& row) {
  // A bare "? -.8" gives an empty string. A row without "? " comes back whole, because substr then
  // gets npos as its length.
  return row.substr(0, row.rfind("? "));
}

TEST(TransmissionLine, SinglePhaseFiveKilowatts) {
  DialogueResult r = runDialogue(kToLine + kSinglePhase + kSinglePhaseConductor + "Q\n");
  // The keys run out at the main menu instead of quitting from it, and the tests expect status 3
  // for such a run.
  EXPECT_EQ(r.exitStatus, 3);
  // The Q that follows has already left the results, so they are taken from an earlier wait and
  // not from the last one.
  const Wait& results = r.firstShowing(" Q = Quit");
  std::string screen = results.text();
  EXPECT_EQ(results.row(2), "*****************************");
  // The blank or line break in front of a figure and the break behind it stop a match inside a
  // longer number. Whole figures are cut, not rounded: 5 / .8 = 6.25 shows as 6 Kva, and 6250 /
  // 230 = 27.17 as 27 AMP.
  for (const char* figure :
       {" 6 Kva\n", " 27 AMP\n", " 94 mm\xC2\xB2\n", "\nResist:       .1852632      OHM\n",
        "\nInd.Reac.:    .258736       OHM\n", "\nImped.total: .3182244       OHM\n", " 238 V\n",
        " 136 W\n", "\n\n Q = Quit\n"})
    EXPECT_NE(screen.find(figure), std::string::npos) << figure << "\n" << screen;
  EXPECT_TRUE(r.last().contains(kMainMenuQuitLine));
}

TEST(TransmissionLine, ThreePhaseTwentyKilowatts) {
  // The 0 after the spacing .5 selects a material here; it does not lead back to the menu as it
  // does at the drop question. The closing q is lower case to show that both cases are accepted.
  DialogueResult r = runDialogue(kToLine + "3\n20\n.85\n400\n800\n.5\n0\n5\n35\nq\n");
  EXPECT_EQ(r.exitStatus, 3);
  std::string screen = r.firstShowing(" Q = Quit").text();
  // With three phases the current is 23529 / (1.732 x 400) = 33.96, shown as 33. The voltage row
  // gives two values a factor of 1.732 apart, 441 and 254.
  for (const char* figure :
       {" 23 Kva\n", " 33 AMP\n", " 95 mm\xC2\xB2\n", "\nResist:       .6546286      OHM\n",
        "\nInd.Reac.:    .269098       OHM\n", "\nImped.total: .7077798       OHM\n",
        " 441  /  254 V\n", " 2265 W\n"})
    EXPECT_NE(screen.find(figure), std::string::npos) << figure << "\n" << screen;
  EXPECT_TRUE(r.last().contains(kMainMenuQuitLine));
}

TEST(TransmissionLine, TheCurrentRuleWinsForAShortLightLine) {
  // 1 kW at power factor 1 and 250 V is exactly 4 A. The recommended section is below one, so it
  // shows as 0, while the section typed is 1.
  DialogueResult r = runDialogue(kToLine + "1\n1\n1\n250\n10\n.3\n1\n20\n1\nQ\n");
  std::string screen = r.firstShowing(" Q = Quit").text();
  EXPECT_NE(screen.find(" 4 AMP\n"), std::string::npos) << screen;
  EXPECT_NE(screen.find(" 0 mm\xC2\xB2\n"), std::string::npos) << screen;
}

TEST(TransmissionLine, AShortLinesReactanceShowsInTheExponentForm) {
  // Only the length differs from the first example, 140 instead of 500. The reactance falls to
  // .07222001, which prints with an exponent, unlike the .258736 there.
  DialogueResult r = runDialogue(kToLine + "1\n5\n.8\n230\n140\n" + kSinglePhaseConductor + "Q\n");
  std::string screen = r.firstShowing(" Q = Quit").text();
  EXPECT_NE(screen.find("\nInd.Reac.:    7.222001E-02  OHM\n"), std::string::npos) << screen;
}

// Each refused answer is asked again: the same question on the next row, or a bare "? ".
struct Refusal {
  const char* name;
  std::string keysBefore;  // after the menu choice
  std::string refused;
  // True for the power factor cases, whose repeat shows no question text.
  bool bare;
};

// GoogleTest finds this through the namespace of Refusal, so it must stay beside the struct;
// failures then name the case.
void PrintTo(const Refusal& c, std::ostream* os) {
  *os << c.name;
}

class TransmissionLineRefusals : public ::testing::TestWithParam<Refusal> {};

TEST_P(TransmissionLineRefusals, AskTheQuestionAgainWithoutAMessage) {
  const Refusal& c = GetParam();
  // The script stops right after the refused answer, so the last wait is the repeated question.
  DialogueResult r = runDialogue(kToLine + c.keysBefore + c.refused + "\n");
  EXPECT_EQ(r.exitStatus, 3);
  const Wait& w = r.last();
  int answered = rowOfAnswer(w, c.refused);
  ASSERT_GT(answered, 0) << w.text();
  // The row below is read next, so the answer must not stand on row 30.
  ASSERT_LT(answered, 30) << w.text();
  if (c.bare) {
    EXPECT_EQ(w.row(answered + 1), "?") << w.text();
  } else {
    // Without this check a bare "?" would pass as a repeat of an empty question.
    EXPECT_FALSE(questionOf(w.row(answered)).empty()) << w.text();
    EXPECT_EQ(w.row(answered + 1), questionOf(w.row(answered)) + "?") << w.text();
  }
}

const std::string kToConductor = kSinglePhase;
// The keys before the answer decide which question refuses it: after kToConductor comes the
// spacing, then material, drop and section. The names become test names, so they must be unique
// and hold no blanks or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Answers, TransmissionLineRefusals,
    ::testing::Values(Refusal{"PhaseTwo", "", "2", false}, Refusal{"PhaseFour", "", "4", false},
                      // Formulas without a result for these: asked again as well.
                      Refusal{"PhaseOneAndAHalf", "", "1.5", false},
                      Refusal{"NegativePhase", "", "-3", false},
                      Refusal{"PowerFactorAboveOne", "1\n5\n", "1.2", true},
                      Refusal{"PowerFactorAboveOneTwice", "1\n5\n1.2\n", "1.5", true},
                      Refusal{"MaterialX", kToConductor + ".3\n", "x", false},
                      Refusal{"DropAboveTwenty", kToConductor + ".3\n1\n", "25", false},
                      Refusal{"SectionZero", kToConductor + ".3\n1\n5\n", "0", false},
                      Refusal{"NegativeSection", kToConductor + ".3\n1\n5\n", "-95", false},
                      Refusal{"NegativeSpacing", kToConductor, "-.3", false},
                      // Negative values have no meaning here; 0 still leads back to the menu.
                      Refusal{"NegativePower", "1\n", "-5", false},
                      Refusal{"NegativePowerFactor", "1\n5\n", "-.8", true},
                      Refusal{"NegativePowerFactorAfterOneAboveOne", "1\n5\n1.2\n", "-.8", true},
                      Refusal{"NegativeVoltage", "1\n5\n.8\n", "-230", false},
                      Refusal{"NegativeLength", "1\n5\n.8\n230\n", "-500", false},
                      Refusal{"NegativeDrop", kToConductor + ".3\n1\n", "-5", false},
                      // Answers that would make a figure overflow a single.
                      Refusal{"VoltageNearZero", "1\n5\n.8\n", "1e-45", false},
                      Refusal{"HugePower", "1\n", "1e38", false},
                      Refusal{"PowerFactorNearZero", "1\n5\n", "1e-30", true},
                      Refusal{"HugeLength", "1\n5\n.8\n230\n", "3e38", false},
                      Refusal{"HugeSpacing", kSinglePhase, "3e38", false},
                      Refusal{"DropNearZero", kToConductor + ".3\n1\n", "1e-40", false},
                      Refusal{"SectionNearZero", kToConductor + ".3\n1\n5\n", "1e-45", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TransmissionLine, ASpacingWithinTheConductorsRadiusIsAskedAgainAfterTheSection) {
  // Section 95 mm² has a radius of 6.2 mm: a spacing of 1 or 6 mm gives no reactance.
  for (const char* spacing : {".001", ".006"}) {
    SCOPED_TRACE(spacing);
    // The spacing is in metres, so .001 is 1 mm. It can only be judged once the section gives a
    // radius, hence all four conductor answers are typed first.
    DialogueResult r = runDialogue(kToLine + kSinglePhase + spacing + "\n1\n5\n95\n");
    const Wait& w = r.last();
    EXPECT_EQ(w.kind, "line");
    EXPECT_FALSE(w.contains("Resist:")) << w.text();
    int asked = rowOfAnswer(w, spacing);
    ASSERT_GT(asked, 0) << w.text();
    // Finds the lowest row with text, which is the question now waiting.
    int last = 30;
    while (last > 1 && w.row(last).empty()) --last;
    EXPECT_EQ(w.row(last), questionOf(w.row(asked)) + "?") << w.text();
    EXPECT_EQ(last, asked + 5) << "after the material, drop and section rows";
    // A spacing beyond the radius then gives the results with the section already chosen.
    DialogueResult next = runDialogue(kToLine + kSinglePhase + spacing + "\n1\n5\n95\n.3\nQ\n");
    EXPECT_NE(next.firstShowing(" Q = Quit").text().find(" 238 V\n"), std::string::npos);
  }
}

TEST(TransmissionLine, ARefusedPhaseCountIsFollowedByTheRestOfTheQuestions) {
  // The answers 2, 1.5, 1.2 and -1 are refused. Each uses up one answer and keeps the earlier
  // ones, so the rest line up with their questions and give the first example's 238 V.
  DialogueResult r =
      runDialogue(kToLine + "2\n1.5\n1\n5\n1.2\n.8\n230\n500\n-1\n" + kSinglePhaseConductor);
  EXPECT_NE(r.last().text().find(" 238 V\n"), std::string::npos) << r.last().text();
}

// Every way out lands on a freshly drawn main menu.
class TransmissionLineQuits : public ::testing::TestWithParam<std::string> {};

TEST_P(TransmissionLineQuits, GoBackToTheMainMenu) {
  DialogueResult r = runDialogue(kToLine + GetParam());
  EXPECT_EQ(r.exitStatus, 3);
  ASSERT_FALSE(r.waits.empty());
  EXPECT_TRUE(r.last().contains(kMainMenuQuitLine)) << r.last().text();
  EXPECT_FALSE(r.last().contains("*****************************")) << r.last().text();
}

// The first 11 characters of kSinglePhase end after the voltage, so that 0 answers the length. At
// the spacing question an empty line or plain text leaves too. The last case leaves after two full
// passes.
INSTANTIATE_TEST_SUITE_P(Answers, TransmissionLineQuits,
                         ::testing::Values("0\n", "1\n0\n", "1\n5\n0\n", "1\n5\n1.2\n0\n",
                                           "1\n5\n.8\n0\n", kSinglePhase.substr(0, 11) + "0\n",
                                           kSinglePhase + "0\n", kSinglePhase + "Q\n",
                                           kSinglePhase + "q\n", kSinglePhase + "\n",
                                           kSinglePhase + "abc\n", kSinglePhase + ".3\nQ\n",
                                           kSinglePhase + ".3\nq\n", kSinglePhase + ".3\n1\n0\n",
                                           kSinglePhase + kSinglePhaseConductor +
                                               kSinglePhaseConductor + "0\n"));

TEST(TransmissionLine, ThreePassesWithTheSameAnswersGiveTheSameResults) {
  DialogueResult r = runDialogue(kToLine + kSinglePhase + kSinglePhaseConductor +
                                 kSinglePhaseConductor + kSinglePhaseConductor);
  // At the spacing question after each pass the results stand just above it: from the
  // recommended section down to " Q = Quit", a blank row, then the question.
  std::vector<std::vector<std::string>> passes;
  for (const Wait& w : r.waits) {
    int question = 30;
    while (question > 1 && w.row(question).empty()) --question;
    // The test for 12 comes before the row lookup and keeps the slice below inside the screen.
    // Waits at the material, drop or section question fail the " Q = Quit" test, so each pass
    // counts once.
    if (w.kind != "line" || question < 12 || w.row(question - 2) != " Q = Quit") continue;
    // The vector counts from 0 and row() from 1: with the question on row 30 this copies rows 20
    // to 28. Measuring from the question makes passes comparable wherever they stand on the
    // screen.
    passes.emplace_back(w.rows.begin() + (question - 11), w.rows.begin() + (question - 2));
  }
  ASSERT_EQ(passes.size(), 3u);
  EXPECT_NE(passes[0][0].find(" 94 mm\xC2\xB2"), std::string::npos) << passes[0][0];
  EXPECT_EQ(passes[1], passes[0]);
  EXPECT_EQ(passes[2], passes[0]);
}

}  // namespace
}  // namespace hydro::test
