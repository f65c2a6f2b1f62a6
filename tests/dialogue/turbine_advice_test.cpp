// What the turbine design says of a refused design beyond its line, in each language: the
// widths the width question accepts, a typed width outside them asked again, the limit a
// design reached with its figure and the largest flow the head takes, and the way out of a
// penstock that loses the whole head.
#include <gtest/gtest.h>

#include "dialogue/turbine_dialogue.hpp"

namespace hydro::test {
namespace {

struct InLanguage {
  Language language;
  const char* toMenu;
  const char* widths;     // the width question's range at 20 m and 100 l/s
  const char* narrow;     // a typed width below it
  const char* flowLimit;  // 661 l/s at 20 m
  const char* largest;
  const char* penstockLoss;  // 178 mm, 1900 m, K 60 at 100 l/s and 50 m
};

const InLanguage kLanguages[] = {
    {Language::English, kToMenuEnglish, "Widths this head and flow accept: from 6 to 57 cm.",
     "Runner width outside the range: type a width from 6 to 57 cm.",
     "Flow 661 l/s, beyond the 660 l/s allowed.", "This head accepts at most 617 l/s.",
     "The penstock loses 537.39 m of the 50 m head: none is left for a turbine."},
    {Language::French, kToMenuFrench,
     "Largeurs acceptées à cette chute et ce débit : de 6 à 57 cm.",
     "Largeur de roue hors de la plage : tapez une largeur de 6 à 57 cm.",
     "Débit 661 l/s, au-delà des 660 l/s admis.", "Cette chute accepte au plus 617 l/s.",
     "La conduite perd 537.39 m sur 50 m de chute : il ne reste rien à turbiner."},
    {Language::Spanish, kToMenuSpanish,
     "Anchos que admiten este salto y este caudal: de 6 a 57 cm.",
     "Ancho de rodete fuera del rango: escriba un ancho de 6 a 57 cm.",
     "Caudal 661 l/s, más de los 660 l/s admitidos.", "Este salto admite como máximo 617 l/s.",
     "La tubería pierde 537.39 m de 50 m de salto: no queda salto para turbinar."},
};

// The row of the screen that is exactly the text, or 0.
int rowOf(const Wait& w, const std::string& text) {
  for (int row = 1; row <= static_cast<int>(w.rows.size()); ++row)
    if (w.row(row) == text) return row;
  return 0;
}

TEST(TurbineAdvice, TheWidthQuestionStatesTheWidthsTheHeadAndFlowAccept) {
  for (const InLanguage& l : kLanguages) {
    DialogueResult r = runDialogue(std::string(l.toMenu) + "4\n20\n100\n");
    const Wait& question = r.last();
    const int instruction = rowOf(question, slot(55, l.language));
    ASSERT_GT(instruction, 0) << question.text();
    EXPECT_EQ(question.row(instruction + 1), l.widths);
    EXPECT_EQ(question.row(instruction + 2), slot(56, l.language) + "?");
  }
}

TEST(TurbineAdvice, ATypedWidthBelowTheRangeIsAskedAgainWithTheRange) {
  for (const InLanguage& l : kLanguages) {
    // 5 cm, 2 cm and an empty answer: none blames the flow, each asks the width again.
    for (const char* width : {"5", "2", ""}) {
      SCOPED_TRACE(std::string(l.narrow) + " after [" + width + "]");
      DialogueResult r = runDialogue(std::string(l.toMenu) + "4\n20\n100\n" + width + "\n");
      EXPECT_EQ(r.exitStatus, 3);
      const Wait& again = r.last();
      const int refused = rowOf(again, l.narrow);
      ASSERT_GT(refused, 0) << again.text();
      EXPECT_EQ(again.row(refused + 1), slot(56, l.language) + "?");
      EXPECT_FALSE(r.anyShows(slot(82, l.language)));
      EXPECT_FALSE(r.anyShows(slot(84, l.language)));
    }
    // The width typed again goes on to the design.
    DialogueResult r = runDialogue(std::string(l.toMenu) + "4\n20\n100\n5\n9\nxy");
    EXPECT_TRUE(resultScreen(r, l.language).row(1).ends_with("K.V.O.29 9-5AH"));
  }
}

TEST(TurbineAdvice, ATypedWidthAboveTheRangeSaysItsLimitAndTheRange) {
  // 58 cm at 20 m: width² x head 67280, above the 66000 a runner is built for.
  DialogueResult r = runDialogue(std::string(kToMenuEnglish) + "4\n20\n100\n58\n");
  const Wait& shown = r.firstShowing(slot(86));
  const int message = rowOf(shown, slot(86));
  ASSERT_GT(message, 0) << shown.text();
  EXPECT_EQ(shown.row(message + 1), "Width² x head 67280, beyond the 66000 allowed.");
  EXPECT_EQ(shown.row(message + 2), kLanguages[0].narrow);
}

TEST(TurbineAdvice, ALimitMessageSaysWhichLimitWithItsFigureAndTheLargestFlow) {
  for (const InLanguage& l : kLanguages) {
    DialogueResult r = runDialogue(std::string(l.toMenu) + "4\n20\n661\n");
    const Wait& shown = r.firstShowing(slot(80, l.language));
    const int message = rowOf(shown, slot(80, l.language));
    ASSERT_GT(message, 0) << shown.text();
    EXPECT_EQ(shown.row(message + 1), l.flowLimit);
    EXPECT_EQ(shown.row(message + 2), l.largest);
  }
  // The power estimate at 75 m and 320 l/s, and at its largest flow, 309 l/s, the design.
  DialogueResult power = runDialogue(std::string(kToMenuEnglish) + "4\n75\n320\n");
  EXPECT_TRUE(power.anyShows("Power 183.6432 kW, beyond the 180 kW allowed."));
  EXPECT_TRUE(power.anyShows("This head accepts at most 309 l/s."));
  // The proposed 44 cm at 30 m and 580 l/s needs too thick a shaft.
  DialogueResult shaft = runDialogue(std::string(kToMenuEnglish) + "4\n30\n580\n44\n");
  EXPECT_TRUE(shaft.anyShows("Shaft 70.")) << shaft.last().text();
  EXPECT_TRUE(shaft.anyShows("mm, not below the 70 mm allowed."));
  EXPECT_TRUE(shaft.anyShows("This head accepts at most 573 l/s."));
}

const std::string kDeadEndPenstock = "3\n100\n50\n178\n1900\n60\n";

TEST(TurbineAdvice, APenstockThatLosesTheWholeHeadSaysSoAndOffersTheWayOut) {
  for (const InLanguage& l : kLanguages) {
    SCOPED_TRACE(l.penstockLoss);
    DialogueResult screen = runDialogue(std::string(l.toMenu) + kDeadEndPenstock);
    const Wait& question = screen.last();
    const int loss = rowOf(question, l.penstockLoss);
    ASSERT_GT(loss, 0) << question.text();
    EXPECT_TRUE(question.row(loss + 1).starts_with(slot(53, l.language))) << question.text();

    // Handed on all the same, the turbine says it leaves no head, and Q leaves for the menu.
    const std::string toTurbine = std::string(l.toMenu) + kDeadEndPenstock + "Y\n4\n5\n100\n";
    DialogueResult quit = runDialogue(toTurbine + "Q\n");
    ASSERT_TRUE(quit.anyShows(slot(90, l.language)));
    EXPECT_TRUE(quit.last().contains(slot(98, l.language))) << quit.last().text();

    // Any other answer goes on to the flow question without the penstock: the whole 5 m turn
    // the runner.
    DialogueResult on = runDialogue(toTurbine + "\n100\n");
    EXPECT_EQ(rowsContaining(on.last(), slot(36, l.language) + "? 100"), 2) << on.last().text();
    EXPECT_TRUE(on.last().contains(slot(54, l.language) + " 18 cm")) << on.last().text();
  }
}

TEST(TurbineAdvice, APenstockSizedAgainOnTheResultScreenThatLosesTheHeadHasTheSameWayOut) {
  const std::string keys = std::string(kToMenuEnglish) +
                           "3\n100\n50\n178\n10\n100\nY\n4\n50\n100\n9\nxxY\n" +
                           "100\n50\n178\n1900\n60\nY\n";
  DialogueResult quit = runDialogue(keys + "q\n");
  ASSERT_TRUE(quit.anyShows(slot(90)));
  EXPECT_TRUE(quit.last().contains(slot(98))) << quit.last().text();
  DialogueResult on = runDialogue(keys + "\n");
  const Wait& flow = on.last();
  const int message = rowOf(flow, slot(90));
  ASSERT_GT(message, 0) << flow.text();
  EXPECT_EQ(flow.row(message + 2), slot(36) + "?") << flow.text();
}

}  // namespace
}  // namespace hydro::test
