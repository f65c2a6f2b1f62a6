// The console's statement set over a scripted front-end: zones, wrap, scroll, line input,
// number questions, the key buffer and the pause rule.
#include "platform/console/console.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "unit/console_rig.hpp"

namespace hydro {
namespace {

using Rig = ConsoleRig;

// Zones start 14 columns apart, at 1, 15, 29, 43, 57 and 71. A cursor already on a start moves on
// a whole zone, as from 15 to 29, and so does not stay where it is.
TEST(Zones, AdvanceToTheNextZoneStartStrictlyAfterTheColumn) {
  struct Case {
    int column, next;
  } cases[] = {{1, 15}, {2, 15}, {14, 15}, {15, 29}, {28, 29}, {29, 43}, {30, 43}, {57, 71}};
  for (const Case& c : cases) {
    // A fresh console for each case keeps the row at 1 and leaves no text from the case before.
    Rig rig("");
    rig.console.locate(1, c.column);
    rig.console.zone();
    EXPECT_EQ(rig.console.column(), c.next) << "from column " << c.column;
    EXPECT_EQ(rig.console.row(), 1);
  }
  // From 71 the next start would be 85, beyond the 80 columns.
  Rig rig("");
  rig.console.locate(3, 71);
  rig.console.zone();  // no zone start left on the row: the next line
  EXPECT_EQ(rig.console.row(), 4);
  EXPECT_EQ(rig.console.column(), 1);
}

// Filling column 80 does not itself start a new row; the wrap waits for the next character. So 80
// letters and their line end lead to row 2, not row 3, and of 81 letters just the last goes over
// to the next row.
TEST(TextOutput, WrapsAtColumnEightyWithoutAnExtraRowAtTheLineEnd) {
  Rig rig("");
  rig.console.printLine(std::string(80, 'a'));
  EXPECT_EQ(rig.console.row(), 2);
  rig.console.print(std::string(81, 'b'));
  EXPECT_EQ(rig.row(2), std::string(80, 'b'));
  EXPECT_EQ(rig.row(3), "b");
}

TEST(TextOutput, ScrollsAtRowThirtyWithTheDrawing) {
  Rig rig("");
  rig.console.screen().setPixel(600, 20, 14);  // in row 2, right of the text
  // The line end after the thirtieth line scrolls the screen once, so line n stands in row n - 1
  // and the last row is left empty for the cursor.
  for (int i = 1; i <= 30; ++i) rig.console.printLine("line " + std::to_string(i));
  EXPECT_EQ(rig.row(1), "line 2");
  EXPECT_EQ(rig.row(29), "line 30");
  EXPECT_EQ(rig.row(30), "");
  EXPECT_EQ(rig.screen.pixel(600, 4), 14);  // moved up one row of 16 pixels
  EXPECT_EQ(rig.console.row(), 30);
}

TEST(TextOutput, PrintsNumbersByTheNumberRuleInTheCurrentColour) {
  Rig rig("");
  rig.console.colour(Colour::LightCyan);
  rig.console.print("Q=");
  // The spaces around 56 come from the number rule, not from the strings printed before and after.
  // The digit 5 therefore stands in column 4, the cell whose colour is checked below.
  rig.console.print(Single{56.0f});
  rig.console.print("l/s");
  EXPECT_EQ(rig.row(1), "Q= 56 l/s");
  EXPECT_EQ(rig.screen.cell(1, 4).colour, 11);
}

TEST(LineInput, EchoesAfterTheQuestionMarkAndEditsWithBackspace) {
  // The backspace takes away the x, both from the answer and from the echo on the screen.
  Rig rig("12x{Backspace}3\n");
  rig.console.print("L");
  EXPECT_EQ(rig.console.readLine(), "123");
  EXPECT_EQ(rig.row(1), "L? 123");
  EXPECT_EQ(rig.console.row(), 2);
}

TEST(LineInput, CanLeaveTheCursorOnTheAnswerLine) {
  Rig rig("o\n");
  // The question mark and its space take columns 1 and 2 and the answer column 3, so the cursor
  // rests in column 4.
  rig.console.readLine(true);
  EXPECT_EQ(rig.console.row(), 1);
  EXPECT_EQ(rig.console.column(), 4);
}

TEST(NumberQuestion, RedoesFromStartUntilTheLineIsANumber) {
  // A refused answer uses two rows, its echo and the message, so the questions stand in rows 1, 3
  // and 5. The comma makes 1,5 no number; it is not read as 1 with the rest dropped.
  Rig rig("Q\n1,5\n2.5\n");
  EXPECT_EQ(rig.console.readNumber(), 2.5f);
  EXPECT_EQ(rig.row(1), "? Q");
  EXPECT_EQ(rig.row(2), "Redo from start");
  EXPECT_EQ(rig.row(3), "? 1,5");
  EXPECT_EQ(rig.row(4), "Redo from start");
  EXPECT_EQ(rig.row(5), "? 2.5");
}

TEST(NumberQuestion, RefusesAnIntegerThatDoesNotFitInsteadOfEndingTheRun) {
  // The first answer is a well-formed number, so its size alone is what refuses it.
  Rig rig("40000\n\n");
  EXPECT_EQ(rig.console.readInteger(), 0);  // the empty answer is 0
  EXPECT_EQ(rig.row(2), "Redo from start");
}

TEST(Waits, AKeyWaitTakesAKeyTypedAheadAndDiscardsIt) {
  Rig rig("ab\n");
  rig.console.waitKey();
  EXPECT_EQ(rig.console.readLine(), "b");
}

// The key is in the buffer before the pause begins. It neither shortens the pause nor is used up
// by it.
TEST(Waits, APauseRunsInFullWhenItsKeyWasTypedBeforeIt) {
  Rig rig("a");
  rig.console.pause(5);
  EXPECT_DOUBLE_EQ(rig.frontend.now(), 5.0);
  EXPECT_TRUE(rig.console.keyWaiting());
}

TEST(Waits, AKeyPressedDuringAPauseEndsItAndStaysInTheBuffer) {
  // The wait makes F arrive two seconds into the five-second pause. The pause leaves the key for
  // readLine, unlike waitKey, which discards the key it takes.
  Rig rig("{wait 2}F\n");
  rig.console.pause(5);
  EXPECT_DOUBLE_EQ(rig.frontend.now(), 2.0);
  EXPECT_EQ(rig.console.readLine(), "F");
}

TEST(Waits, APauseWithNoKeyLetsItsSecondsPass) {
  // The key would arrive at 30 seconds, long after the pause has ended at 6.
  Rig rig("{wait 30}x");
  rig.console.pause(6);
  EXPECT_DOUBLE_EQ(rig.frontend.now(), 6.0);
  EXPECT_FALSE(rig.console.keyWaiting());
}

TEST(Waits, AUsedUpScriptEndsAWaitForInput) {
  Rig rig("");
  EXPECT_THROW(rig.console.readLine(), InputExhausted);
  Rig rig2("");
  // A plain pause can end by time alone, so an empty script does no harm. The waits that need a
  // key throw, since none can come and they would never return.
  EXPECT_NO_THROW(rig2.console.pause(3));
  EXPECT_THROW(rig2.console.pauseAwaitingKey(1), InputExhausted);
}

TEST(KeyScript, NamesKeysWaitsAndBraces) {
  // A doubled brace gives one brace, and the wait gives no key but delays the arrival of F11. The
  // carriage return and line feed together give one Enter, and the é gives one key although it
  // takes two bytes in UTF-8. That makes six keys.
  auto keys = parseKeyScript("a{Enter}{{{wait 1.5}{F11}\r\né");
  ASSERT_EQ(keys.size(), 6u);
  EXPECT_EQ(keys[0].key, Key::character('a'));
  EXPECT_EQ(keys[1].key, Key::named(Key::Kind::Enter));
  EXPECT_EQ(keys[2].key, Key::character('{'));
  EXPECT_EQ(keys[3].key, Key::named(Key::Kind::Function, 11));
  EXPECT_DOUBLE_EQ(keys[3].arrivalSeconds, 1.5);
  EXPECT_EQ(keys[4].key, Key::named(Key::Kind::Enter));
  EXPECT_EQ(keys[5].key, Key::character(130));
}

TEST(KeyScript, ARefusedScriptSaysWhatIsWrongAndQuotesItsBytesSafely) {
  struct Case {
    const char* name;
    std::string script;
    std::string message;
  };
  // The case with control bytes passes its length, 8, because the string would otherwise end at
  // the zero byte. Messages show such bytes as \x and two hex digits, and cut a long name after 40
  // characters.
  const std::vector<Case> cases = {
      {"unknown name", "ab{Nope}", "{Nope} in the key script: no key has that name"},
      {"negative wait", "{wait -1}",
       "{wait -1} in the key script: a wait needs a number of seconds, 0 or more"},
      {"wait without seconds", "{wait}",
       "{wait} in the key script: a wait needs a number of seconds, 0 or more"},
      {"wait of words", "{wait soon}",
       "{wait soon} in the key script: a wait needs a number of seconds, 0 or more"},
      {"endless wait", "{wait 1e9}",
       "{wait 1e9} in the key script: a wait is at most 10000000 seconds"},
      {"control bytes", std::string("{F\x1b[2J\0}", 8),
       "{F\\x1b[2J\\x00} in the key script: no key has that name"},
      {"long name", "{" + std::string(60, 'x') + "}",
       "{" + std::string(40, 'x') + "...} in the key script: no key has that name"},
      {"unclosed", "a{wait\x07", "unclosed brace in the key script: {wait\\x07"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      parseKeyScript(c.script);
      ADD_FAILURE() << "accepted";
    } catch (const KeyScriptError& e) {
      EXPECT_EQ(e.message, c.message);
    }
  }
}

}  // namespace
}  // namespace hydro
