// Menu choice 3: the data screen with its diameter advice, the result screen and the last
// question that decides whether the pipe data go on to the turbine design.
#include <gtest/gtest.h>

#include <string>

#include "dialogue/hydraulic_screen_rig.hpp"
#include "hydraulics/hydraulic_screens.hpp"
#include "support/dialogue.hpp"

namespace hydro::test {
namespace {

// Drives the penstock choice in two ways. The dialogue tests run the whole program from its menu
// with scripted keys and read the screen as it stood at a wait; the screen tests call sizePenstock
// alone through PenstockRun, where texts appear as numbered markers and rows, colours and stored
// values can be checked. In both, answers go in the order flow, head, diameter, length, K, last
// question, so one wrongly taken or refused shifts those behind it.
const std::string kToPenstock = std::string(kToMenuEnglish) + "3\n";
// Q 100 L/s, H 50 m, D 250 mm, L 200 m, K 90.
const std::string kWorkedPipe = "100\n50\n250\n200\n90\n";

// Callers put a blank before the number they look for, so that 6.5 mm does not match 16.5 mm.
bool contains(const std::string& row, const std::string& part) {
  return row.find(part) != std::string::npos;
}

TEST(PenstockSizingDialogue, WorkedPipesShowAdviceLossAndWall) {
  struct Case {
    std::string keys;
    const char *smallest, *largest, *loss, *wall;
  } cases[] = {
      {kWorkedPipe, " 178 mm", " 291 mm", " 100 l/s.= 4.11 m", " 6.5 mm"},
      {"50\n20\n130\n5\n60\n", " 126 mm", " 206 mm", " 50 l/s.= 1.88 m", " 2.5 mm"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    DialogueResult r = runDialogue(kToPenstock + c.keys);
    EXPECT_EQ(r.exitStatus, 3);
    // The keys run out at the last question, so the K question is the wait before it; with fewer
    // than two waits the index would wrap around.
    ASSERT_GE(r.waits.size(), 2u);
    const Wait& data = r.waits[r.waits.size() - 2];  // the K question
    EXPECT_TRUE(contains(data.row(8), c.smallest)) << data.text();
    EXPECT_TRUE(contains(data.row(9), c.largest)) << data.text();
    EXPECT_TRUE(data.row(25).ends_with("?")) << data.text();  // the K question
    const Wait& result = r.last();
    EXPECT_TRUE(contains(result.row(9), c.loss)) << result.text();
    EXPECT_TRUE(contains(result.row(12), c.wall)) << result.text();
    EXPECT_TRUE(result.row(15).ends_with("?")) << result.text();  // the last question
  }
}

// Zero or below, or beyond ten times any real head (where the wall would be 1.2E+37 mm).
TEST(PenstockSizingDialogue, AGrossHeadOfZeroOrBelowOrBeyondAnyRealOneIsAskedAgain) {
  for (const char* head : {"0", "-5", "-.5", "1e38", "10001"}) {
    SCOPED_TRACE(std::string("head ") + head);
    DialogueResult r = runDialogue(kToPenstock + "100\n" + head + "\n");
    const Wait& w = r.last();
    EXPECT_EQ(w.kind, "line");
    // Searches from the bottom row up for the question that carries the refused answer, for head 0
    // a row ending in "? 0". The row below must repeat that question with a bare question mark, as
    // rows come without trailing blanks.
    int answered = 30;
    while (answered > 1 && !w.row(answered).ends_with("? " + std::string(head))) --answered;
    const std::string question = w.row(answered).substr(0, w.row(answered).rfind("? "));
    ASSERT_FALSE(question.empty()) << w.text();
    EXPECT_EQ(w.row(answered + 1), question + "?") << w.text();
    // The next head is taken: the wall thickness is that of 50 m.
    DialogueResult next = runDialogue(kToPenstock + "100\n" + head + "\n50\n250\n200\n90\n");
    EXPECT_TRUE(contains(next.last().row(12), " 6.5 mm")) << next.last().text();
  }
}

TEST(PenstockSizingDialogue, ResultScreenRepeatsTheData) {
  DialogueResult r = runDialogue(kToPenstock + kWorkedPipe);
  const Wait& w = r.last();
  EXPECT_TRUE(contains(w.row(5), " 100")) << w.text();
  EXPECT_TRUE(contains(w.row(6), " 250 MM")) << w.text();
  EXPECT_EQ(w.row(7), " 200 M");
  EXPECT_TRUE(contains(w.row(11), " 50")) << w.text();
}

TEST(PenstockSizingDialogue, DiameterRangeOfTheAdviceBringsTheWholeBlockBack) {
  // 151.6 and 335.1 are refused, each bringing the advice back; 151.7 is taken.
  DialogueResult r = runDialogue(kToPenstock + "100\n50\n151.6\n335.1\n151.7\n200\n90\n");
  const Wait& w = r.last();
  EXPECT_TRUE(contains(w.row(6), " 151.7 MM")) << w.text();
  // The first wait that shows 335.1 is the third diameter question. Its screen holds the advice
  // once from the start and once for each of the two refusals, hence 3.
  const Wait& third = r.firstShowing("? 335.1");
  int advice = 0;
  for (int row = 1; row <= 30; ++row) advice += contains(third.row(row), " 178 mm");
  EXPECT_EQ(advice, 3) << third.text();

  // The range taken is wider than the advice of 178 to 291 mm: it starts between 151.6 and 151.7
  // and ends between 335 and 335.1.
  DialogueResult top = runDialogue(kToPenstock + "100\n50\n335\n200\n90\n");
  EXPECT_TRUE(contains(top.last().row(6), " 335 MM")) << top.last().text();
}

TEST(PenstockSizingDialogue, TextAnswersAtTheirBoundsAreTakenAndJustOutsideAskedAgain) {
  // Flow 650.5 is refused and 650 taken; after head 50 and diameter 400, lengths 1900.5 and 4.9
  // are refused and 1900 taken, then K 59.9 and 150.1 refused and 150 taken.
  DialogueResult r =
      runDialogue(kToPenstock + "650.5\n650\n50\n400\n1900.5\n4.9\n1900\n59.9\n150.1\n150\n");
  const Wait& w = r.last();
  EXPECT_TRUE(contains(w.row(5), " 650")) << w.text();
  EXPECT_EQ(w.row(7), " 1900 M");
  // Only 49.9 is refused; the rest is the second worked pipe, and its loss of 1.88 m shows that no
  // answer slipped to another question.
  DialogueResult low = runDialogue(kToPenstock + "49.9\n50\n20\n130\n5\n60\n");
  EXPECT_TRUE(contains(low.last().row(9), " 50 l/s.= 1.88 m")) << low.last().text();
}

// Flow, length, K and the last question take Q as a way out. Head and diameter are read as
// numbers, so a letter there brings the message and a new question instead of the menu.
TEST(PenstockSizingDialogue, QAtTheHeadIsNotANumber) {
  DialogueResult r = runDialogue(kToPenstock + "100\nQ\n");
  const Wait& w = r.last();
  EXPECT_EQ(w.row(6), "Redo from start");
  EXPECT_EQ(w.row(7), "?");
  EXPECT_FALSE(w.contains(kMainMenuQuitLine));
  DialogueResult d = runDialogue(kToPenstock + "100\n50\nq\n");
  EXPECT_TRUE(d.last().contains("Redo from start"));
  EXPECT_FALSE(d.last().contains(kMainMenuQuitLine));
}

TEST(PenstockSizingDialogue, QuitAtEachTextQuestionAndAnEndingAnswerGoBackToTheMenu) {
  const std::string keys[] = {"Q\n",
                              "100\n50\n250\nq\n",
                              "100\n50\n250\n200\nQ\n",
                              kWorkedPipe + "q\n",
                              kWorkedPipe + "N\n",
                              kWorkedPipe + "y\n"};
  for (const std::string& k : keys) {
    SCOPED_TRACE(k);
    DialogueResult r = runDialogue(kToPenstock + k);
    EXPECT_EQ(r.exitStatus, 3);
    EXPECT_TRUE(r.last().contains(kMainMenuQuitLine)) << r.last().text();
  }
}

// The screens with marker texts.
struct PenstockRun {
  explicit PenstockRun(const std::string& keys) : rig(keys) {}
  bool run() {
    // Gives true when sizePenstock returned, false when the keys ran out at a question. In the
    // second case the assignment is not reached and outcome keeps its initial Quit, so check the
    // result before reading outcome.
    return rig.run([this](HydraulicsContext& s, Console& c) { outcome = sizePenstock(s, c); });
  }
  ScreenRig rig;
  PenstockOutcome outcome = PenstockOutcome::Quit;
};

TEST(PenstockSizingScreens, DataScreenRowsAndColours) {
  PenstockRun p("100\n50\n250\n200\n");
  EXPECT_FALSE(p.run());
  const Screen& s = p.rig.last();  // the K question
  expectPrinted(s, 1, 1, "<37>", 14);
  expectPrinted(s, 3, 1, "<36>? 100", 15);
  expectPrinted(s, 5, 1, "<35>? 50", 15);
  expectPrinted(s, 8, 1, "<38> 178 mm", 2);
  expectPrinted(s, 9, 1, "<39> 291 mm", 2);
  expectPrinted(s, 11, 1, "<40>? 250", 15);
  expectPrinted(s, 13, 1, "<41>? 200", 15);
  expectPrinted(s, 16, 1, "<42>", 2);
  // Slot 43 stands on row 19 and slot 46 on row 22.
  for (int slot = 43; slot <= 46; ++slot)
    expectPrinted(s, slot - 24, 1, "<" + std::to_string(slot) + ">", 2);
  expectPrinted(s, 25, 1, "<47>? ", 15);
  for (int row : {2, 4, 6, 7, 10, 12, 14, 15, 17, 18, 23, 24}) EXPECT_EQ(rowOf(s, row), "");
}

// A refused flow costs one line, so the advice starts on row 9 instead of 8. A refused diameter
// brings the advice back below itself, in colour 15 instead of 2, before the question returns.
TEST(PenstockSizingScreens, RefusedAnswersAddLinesAndTheRepeatedAdviceIsWhite) {
  PenstockRun p("650.5\n100\n50\n151.6\n");
  EXPECT_FALSE(p.run());
  const Screen& s = p.rig.last();
  expectPrinted(s, 3, 1, "<36>? 650.5", 15);
  expectPrinted(s, 4, 1, "<36>? 100", 15);
  expectPrinted(s, 9, 1, "<38> 178 mm", 2);
  expectPrinted(s, 12, 1, "<40>? 151.6", 15);
  expectPrinted(s, 13, 1, "<38> 178 mm", 15);
  expectPrinted(s, 14, 1, "<39> 291 mm", 15);
  EXPECT_EQ(rowOf(s, 15), "");
  expectPrinted(s, 16, 1, "<40>? ", 15);
}

TEST(PenstockSizingScreens, ResultScreenRowsAndColours) {
  PenstockRun p(kWorkedPipe + "x\n");
  EXPECT_FALSE(p.run());
  const Screen& s = p.rig.last();
  expectPrinted(s, 1, 1, "<89>", 14);
  expectPrinted(s, 5, 1, "<36> 100", 3);
  expectPrinted(s, 6, 1, "<63> 250 MM", 3);
  expectPrinted(s, 7, 1, " 200 M", 3);
  expectPrinted(s, 9, 1, "<48> 100 l/s.= 4.11 m", 3);
  expectPrinted(s, 11, 1, "<35> 50", 3);
  expectPrinted(s, 12, 1, "<49> 6.5 mm", 3);
  expectPrinted(s, 15, 1, "<53>? x", 15);
  expectPrinted(s, 16, 1, "<91>", 15);
  expectPrinted(s, 17, 1, "<53>? ", 15);
  for (int row : {2, 3, 4, 8, 10, 13, 14}) EXPECT_EQ(rowOf(s, row), "");
  // The loss is stored, rounded to hundredths as printed, while the last question still waits for
  // a valid answer.
  EXPECT_FLOAT_EQ(p.rig.session.hydraulics.shared.frictionLossM, 4.11f);
}

TEST(PenstockSizingScreens, TheLastAnswerDecidesStatusNetHeadAndOutcome) {
  // Y, o and S each count as yes without a change of language; the whole word yes is asked again.
  struct Case {
    const char* answer;
    PenstockOutcome outcome;
    PenstockStatus status;
    Single netHead;
  } cases[] = {
      {"Y\n", PenstockOutcome::Accepted, PenstockStatus::InUse, 7},
      {"o\n", PenstockOutcome::Accepted, PenstockStatus::InUse, 7},
      {"S\n", PenstockOutcome::Accepted, PenstockStatus::InUse, 7},
      {"n\n", PenstockOutcome::Refused, PenstockStatus::NoLosses, 50},
      {"N\n", PenstockOutcome::Refused, PenstockStatus::NoLosses, 50},
      {"Q\n", PenstockOutcome::Quit, PenstockStatus::InUse, 7},
      {"yes\nq\n", PenstockOutcome::Quit, PenstockStatus::InUse, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    PenstockRun p(kWorkedPipe + c.answer);
    HydraulicValues& v = p.rig.session.hydraulics.shared;
    // Accepted and Refused start from the opposite of the status they must set, so a missing
    // change shows. Quit must keep the InUse it started with.
    v.penstockStatus =
        c.outcome == PenstockOutcome::Accepted ? PenstockStatus::NoLosses : PenstockStatus::InUse;
    // Differs from the gross head of 50: a refusal must replace it with 50, while yes and quit
    // leave it alone.
    v.netHeadM = 7;
    EXPECT_TRUE(p.run());
    EXPECT_EQ(p.outcome, c.outcome);
    EXPECT_EQ(v.penstockStatus, c.status);
    EXPECT_FLOAT_EQ(v.netHeadM, c.netHead);
    EXPECT_FLOAT_EQ(v.grossHeadM, 50);
    EXPECT_FLOAT_EQ(v.penstockDiameterMm, 250);
    EXPECT_FLOAT_EQ(v.penstockLengthM, 200);
    EXPECT_FLOAT_EQ(v.penstockStricklerK, 90);
  }
}

// Quitting at the length question keeps the typed diameter but leaves length 1 and K 500. Neither
// can be a typed answer, since a length of 4.9 and a K of 150.1 are refused.
TEST(PenstockSizingScreens, AQuitKeepsTheEntryValuesOfWhatWasNotAsked) {
  PenstockRun p("100\n50\n250\nQ\n");
  p.rig.session.hydraulics.shared.penstockStatus = PenstockStatus::InUse;
  EXPECT_TRUE(p.run());
  EXPECT_EQ(p.outcome, PenstockOutcome::Quit);
  const HydraulicValues& v = p.rig.session.hydraulics.shared;
  EXPECT_EQ(v.penstockStatus, PenstockStatus::InUse);
  EXPECT_FLOAT_EQ(v.penstockDiameterMm, 250);
  EXPECT_FLOAT_EQ(v.penstockLengthM, 1);
  EXPECT_FLOAT_EQ(v.penstockStricklerK, 500);
}

}  // namespace
}  // namespace hydro::test
