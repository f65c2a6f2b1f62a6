/*
 * Plays scripted keys through whole turbine designs and compares the recorded screens with fixed
 * texts and figures. Runs start either from the English main menu, where choice 4 opens the
 * design, or with X, the expert mode, which goes straight to the head prompt and shows French
 * texts. Each run yields a list of waits; a test picks one by a text it shows and then checks rows
 * by their position. The keys must match the questions asked, one answer each, or the run stops at
 * another screen than the one looked for.
 */
#include <gtest/gtest.h>

#include "dialogue/turbine_dialogue.hpp"

namespace hydro::test {
namespace {

TEST(TurbineDesign, TwentyMetresAndOneHundredLitresEndInTheSmallRunner) {
  DialogueResult r = runDialogue(std::string(kToMenuEnglish) + design("20", "100", "9"));
  EXPECT_EQ(r.exitStatus, 3);

  // The proposed width, shown before one is typed; the script then types the same 9.
  EXPECT_TRUE(r.anyShows(slot(54) + " 9 cm"));

  const Wait& result = resultScreen(r);
  EXPECT_EQ(result.row(1), slot(92) + " K.V.O.29 9-5AH");
  EXPECT_EQ(result.row(2), std::string(54, '*'));
  EXPECT_EQ(result.row(3), slot(64) + " 20  M");
  EXPECT_EQ(result.row(4), slot(65) + " 90  mm");
  EXPECT_FALSE(result.contains(slot(61)));  // no penstock

  // Rows 1 to 5 from row 6 on; the electric half starts in the fourth print zone.
  const char* rows[] = {" 95 L/Sec. = 14.3 kW", " 71 L/Sec. = 11.4 kW", " 47 L/Sec. = 7 kW",
                        " 38 L/Sec. = 5 kW", " 28 L/Sec. = 3 kW"};
  // Table row i + 1 stands on screen row 6 + i.
  for (int i = 0; i < 5; ++i) {
    const std::string& row = result.row(6 + i);
    // rfind from position 0 can only match at the start, so this is a prefix test.
    EXPECT_EQ(row.rfind(slot(66) + rows[i], 0), 0u) << row;
    // Three print zones of 14 columns make offset 42. substr counts bytes and throws on a shorter
    // row.
    EXPECT_EQ(row.substr(42, slot(67).size()), slot(67)) << row;
    EXPECT_EQ(row.find("H=") != std::string::npos, i < 3) << row;
  }
  EXPECT_NE(result.row(6).find(" 11.44 "), std::string::npos);
  EXPECT_EQ(result.row(12), slot(69) + " 567  RPM. (+ - 10% )");
  EXPECT_EQ(result.row(13), slot(70) + " 1020 RPM.");
  EXPECT_EQ(result.row(14), slot(76));  // no price block with the start-up settings
  EXPECT_EQ(result.row(15), slot(77));
}

TEST(TurbineDesign, FiveMetresAndThreeHundredLitresGiveADividedRunner) {
  DialogueResult r = runDialogue(std::string(kToMenuEnglish) + design("5", "300", "56"));
  EXPECT_TRUE(r.anyShows(slot(54) + " 56 cm"));
  EXPECT_FALSE(r.anyShows(slot(59)));  // wider than 33 cm: divided without asking

  const Wait& result = resultScreen(r);
  EXPECT_EQ(result.row(1), slot(92) + " K.V.O.29 33/ 23-7BH");
  EXPECT_EQ(result.row(4), slot(65) + " 598  mm");
  // Rows 1, 2, 3, 6, 7, 8 and 9, every one with its net head after "H=".
  EXPECT_EQ(rowsContaining(result, "L/Sec. ="), 7);
  EXPECT_EQ(rowsContaining(result, "H= 5"), 7);
  EXPECT_EQ(result.row(6).rfind(slot(66) + " 298 L/Sec.", 0), 0u) << result.row(6);
  // Screen row 9 holds the fourth line of the table, numbered 6: the numbers left out, 4 and 5,
  // leave no empty rows.
  EXPECT_EQ(result.row(9).rfind(slot(66) + " 111 L/Sec.", 0), 0u) << result.row(9);
}

TEST(TurbineDesign, WideTypedRunnersAreNarrowedUnderTheHead) {
  struct Case {
    const char* head;
    const char* name;
    const char* length;
  };
  // In these three cases the length is ten times the sum of the two numbers in the name: 66 and 23
  // give 890 mm, 66 and 26 give 920, 66 and 33 give 990.
  for (Case c :
       {Case{"12", " K.V.O.29 66/ 23-", " 890  mm"}, Case{"10.5", " K.V.O.29 66/ 26-", " 920  mm"},
        Case{"10", " K.V.O.29 66/ 33-", " 990  mm"}}) {
    DialogueResult r = runDialogue(std::string(kToMenuEnglish) + design(c.head, "200", "70"));
    const Wait& result = resultScreen(r);
    // The name is compared only up to its dash; what follows is left open.
    EXPECT_EQ(result.row(1).rfind(slot(92) + c.name, 0), 0u) << c.head << ": " << result.row(1);
    EXPECT_EQ(result.row(4), slot(65) + c.length) << c.head;
  }
}

// Against 567 RPM at 20 m, 635 is about 1.12 times as much, close to the square root of 25/20. The
// second speed is about 1.8 times the first at both heads.
TEST(TurbineDesign, TheRunawaySpeedAtTwentyFiveMetres) {
  DialogueResult r = runDialogue(std::string(kToMenuEnglish) + design("25", "100", "8"));
  const Wait& result = resultScreen(r);
  EXPECT_EQ(result.row(12), slot(69) + " 635  RPM. (+ - 10% )");
  EXPECT_EQ(result.row(13), slot(70) + " 1142 RPM.");
}

TEST(TurbineDesign, ExpertModeShowsTheInternalValuesAndThePrices) {
  DialogueResult r = runDialogue("X\n20\n100\n9\nx");
  EXPECT_EQ(r.exitStatus, 3);
  // Straight from the start-up to the head prompt, and no empty line before the flow.
  const Wait& flowPrompt = r.firstShowing(slot(36, Language::French));
  EXPECT_EQ(rowStartingWith(flowPrompt, slot(35, Language::French)), 3);
  EXPECT_EQ(rowStartingWith(flowPrompt, slot(36, Language::French)), 4);

  const Wait& values = r.firstShowing("Prix turbine:");
  // This screen waits in timed pauses of 5 seconds, not at a key prompt, so the final x of the
  // script is what ends it.
  EXPECT_EQ(values.kind, "pause");
  EXPECT_EQ(values.pauseSeconds, 5);
  EXPECT_EQ(values.row(1), "K.V.O.29 9-5AH");
  EXPECT_EQ(values.row(4), "Nombres de portées: 1");
  EXPECT_EQ(values.row(5), "Diamètre min. de l'arbre: 35.98471");
  EXPECT_EQ(values.row(6), "Compartiments : 1");
  EXPECT_EQ(values.row(8).rfind("Flexion aubages: .625", 0), 0u) << values.row(8);
  EXPECT_NE(values.row(8).find("Limite sup. à 3.8"), std::string::npos);
  EXPECT_EQ(values.row(9), "Nombre de rotor: 1");
  EXPECT_EQ(values.row(10), "Nombre d'entretoises: 0");
  EXPECT_EQ(values.row(11), " Couple commande de vanne : Nm : 81");
  EXPECT_EQ(values.row(13), "Prix rotor: 44000");
  EXPECT_EQ(values.row(15), "Prix turbine: 221000");

  // No drawings in expert mode: the key leads to the result screen.
  EXPECT_FALSE(r.anyShows(slot(116, Language::French)));
  EXPECT_EQ(resultScreen(r, Language::French).row(1),
            slot(92, Language::French) + " K.V.O.29 9-5AH");
}

TEST(TurbineDesign, ExpertValuesAreRefreshedEveryFiveSecondsUntilAKey) {
  DialogueResult sooner = runDialogue("X\n20\n100\n9\n{wait 40}x");
  DialogueResult later = runDialogue("X\n20\n100\n9\n{wait 50}x");
  // Ten more seconds at 5 seconds a refresh make two more waits. Taking the difference cancels the
  // waits both runs share.
  EXPECT_EQ(waitsShowing(later, "Prix turbine:") - waitsShowing(sooner, "Prix turbine:"), 2);
  EXPECT_EQ(resultScreen(later, Language::French).row(1),
            slot(92, Language::French) + " K.V.O.29 9-5AH");
}

// Expert mode bounds no head, so its question states no range.
TEST(TurbineDesign, ExpertModeTakesAHeadOf200) {
  DialogueResult r = runDialogue("X\n200\n100\n");
  EXPECT_TRUE(r.anyShows(slot(35, Language::French) + "? 200"));
  // Reaching the width question shows that the proposed 2 cm passed too; from the main menu a
  // proposed width below 3 cm is refused.
  const Wait& widthScreen = r.firstShowing(slot(56, Language::French));
  EXPECT_TRUE(widthScreen.contains(slot(54, Language::French) + " 2 cm")) << widthScreen.text();
}

TEST(TurbineDesign, A66CentimetreRunnerAt15MetresHasThreeCompartments) {
  // Width² x head is 4356 x 15.1 = 65775.6, just under the 66000 the main menu's designs are held
  // to; 16 m would give 69696.
  DialogueResult r = runDialogue("X\n15.1\n300\n66\nx");
  const Wait& values = r.firstShowing("Prix turbine:");
  EXPECT_EQ(values.row(1).rfind("K.V.O.29 33/ 29-", 0), 0u) << values.row(1);
  EXPECT_EQ(values.row(6), "Compartiments : 3");
  EXPECT_EQ(resultScreen(r, Language::French).row(4), slot(65, Language::French) + " 696  mm");
}

TEST(TurbineDesign, TheDividedRunnerQuestion) {
  // 200 l/s at 20 m: an 18 cm runner, where the question is asked.
  struct Case {
    // May hold several answers: in the last case "yes" is not understood, and the "n" answers the
    // repeated question.
    const char* answers;
    const char* name;
    int tableRows;
  };
  // Y and o both divide the 18 cm into 9 and 9, even in English, and bring the longer table of 7
  // rows; N keeps one runner and 5 rows.
  for (Case c : {Case{"Y\n", " K.V.O.29 9/ 9-7AH", 7}, Case{"o\n", " K.V.O.29 9/ 9-7AH", 7},
                 Case{"N\n", " K.V.O.29 18-7AH", 5}, Case{"yes\nn\n", " K.V.O.29 18-7AH", 5}}) {
    // design() has no place for an answer between the width and the drawing keys, so the script is
    // spelled out here.
    DialogueResult r =
        runDialogue(std::string(kToMenuEnglish) + "4\n20\n200\n18\n" + c.answers + "xy");
    const Wait& result = resultScreen(r);
    EXPECT_EQ(result.row(1), slot(92) + c.name) << c.answers;
    EXPECT_EQ(rowsContaining(result, "L/Sec. ="), c.tableRows) << c.answers;
  }
}

TEST(TurbineDesign, AnUnknownAnswerToTheDividedRunnerQuestionAsksAgain) {
  DialogueResult r = runDialogue(std::string(kToMenuEnglish) + "4\n20\n200\n18\nyes\n");
  const Wait& again = r.last();
  EXPECT_EQ(again.kind, "line");
  // The echoed answer is part of the search, so this finds the first asking and not the repeated
  // one below it.
  int asked = rowStartingWith(again, slot(59) + "? yes");
  ASSERT_GT(asked, 0) << again.text();
  EXPECT_EQ(again.row(asked + 1), "");
  EXPECT_EQ(again.row(asked + 2), slot(91));
  EXPECT_EQ(again.row(asked + 3), slot(59) + "?");
  // The smallest flow of the undivided runner stands above the question.
  EXPECT_NE(again.text().find(slot(58) + " 95 l/s."), std::string::npos);
  EXPECT_NE(again.text().find(slot(57) + " 191 L/Sec."), std::string::npos);
}

TEST(TurbineDesign, QAtTheHeadOrTheDividedRunnerQuestionLeavesForTheMainMenu) {
  // No keys follow the Q, so the last wait is the screen it led to.
  for (const char* keys : {"4\nQ\n", "4\nq\n", "4\n20\n200\n18\nQ\n"}) {
    DialogueResult r = runDialogue(std::string(kToMenuEnglish) + keys);
    EXPECT_TRUE(r.last().contains(slot(88))) << keys;  // the menu's turbine line
    // The print question never appeared, so the design was left before its result.
    EXPECT_FALSE(r.anyShows(slot(87))) << keys;
  }
}

TEST(TurbineDesign, TheWidthsNotAskedAbout) {
  for (const char* width : {"11", "34"}) {
    DialogueResult r = runDialogue(std::string(kToMenuEnglish) + design("20", "200", width));
    EXPECT_FALSE(r.anyShows(slot(59))) << width;
    // Without this, a run that stopped before the divided runner question would also pass the
    // check above.
    EXPECT_TRUE(r.anyShows(slot(87))) << width;
  }
}

}  // namespace
}  // namespace hydro::test
