// The leading-number rule of text answers and the numeric line input.
#include "platform/console/number_input.hpp"

#include <gtest/gtest.h>

#include "platform/base/numbers.hpp"

namespace hydro {
namespace {

// Reading stops at the first character that cannot continue the number: "1,5" gives 1, and "3e"
// gives 3 because no digits follow the exponent letter. A d serves as an exponent letter too, so
// "1d3" is 1000. Text without a number gives 0, which the result alone cannot tell from a typed 0.
TEST(LeadingNumber, TakesTheNumberAtTheStartOfTheText) {
  struct Case {
    const char* text;
    float value;
  } cases[] = {{"20", 20.0f},      {"20m", 20.0f}, {" 12.5 metres", 12.5f},
               {"-3", -3.0f},      {".5", 0.5f},   {"1e2", 100.0f},
               {"2.5E-1x", 0.25f}, {"+7", 7.0f},   {"", 0.0f},
               {"Q", 0.0f},        {"QQ", 0.0f},   {"abc12", 0.0f},
               {"-", 0.0f},        {".", 0.0f},    {"1,5", 1.0f},
               {"3e", 3.0f},       {"0.1", 0.1f},  {"1d3", 1000.0f}};
  for (const Case& c : cases) EXPECT_EQ(leadingNumber(c.text), c.value) << '"' << c.text << '"';
}

// The comma counts only directly after the leading number and directly before a digit. "12,", "1,
// 5" and ",5" each miss one of these, and in "1.5,3" the number before the comma is 1.5.
TEST(LeadingNumber, ADecimalCommaIsToldApartFromTextAfterTheNumber) {
  struct Case {
    const char* text;
    bool decimalComma;
  } cases[] = {{"1,5", true},    {" 0,3", true},  {"-2,75m", true}, {"1.5,3", true},
               {"12,", false},   {"1, 5", false}, {"1,x", false},   {",5", false},
               {"abc,5", false}, {"1.5", false},  {"", false},      {"Q,1", false}};
  for (const Case& c : cases)
    EXPECT_EQ(hasDecimalComma(c.text), c.decimalComma) << '"' << c.text << '"';
}

// Unlike leadingNumber, this takes the whole line or nothing: "12a" is refused, not read as 12. A
// blank line is the answer 0, and 1e400 is refused because it exceeds a double.
TEST(NumericAnswer, AcceptsOneNumberAndRefusesEverythingElse) {
  EXPECT_EQ(parseNumericAnswer(""), 0.0);
  EXPECT_EQ(parseNumericAnswer("   "), 0.0);
  EXPECT_EQ(parseNumericAnswer(" 100 "), 100.0);
  EXPECT_EQ(parseNumericAnswer("-.5"), -0.5);
  EXPECT_EQ(parseNumericAnswer("1E3"), 1000.0);
  for (const char* refused : {"Q", "q", "1,5", "12a", "1 2", "--1", ".", "1e400", ","})
    EXPECT_FALSE(parseNumericAnswer(refused)) << '"' << refused << '"';
}

// The range is judged after rounding: 32767.4 becomes 32767 and fits, 32767.5 becomes 32768 and is
// refused.
TEST(IntegerAnswer, RoundsHalfToEvenAndRefusesWhatDoesNotFitSixteenBits) {
  EXPECT_EQ(parseIntegerAnswer("9"), Integer{9});
  EXPECT_EQ(parseIntegerAnswer("2.5"), Integer{2});
  EXPECT_EQ(parseIntegerAnswer("3.5"), Integer{4});
  EXPECT_EQ(parseIntegerAnswer("-32768"), Integer{-32768});
  EXPECT_EQ(parseIntegerAnswer("32767.4"), Integer{32767});
  EXPECT_EQ(parseIntegerAnswer(""), Integer{0});
  EXPECT_FALSE(parseIntegerAnswer("32768"));
  EXPECT_FALSE(parseIntegerAnswer("32767.5"));
  EXPECT_FALSE(parseIntegerAnswer("-32769"));
  EXPECT_FALSE(parseIntegerAnswer("1e9"));
}

TEST(Arithmetic, ConstantsAreSinglesWidenedForTheStep) {
  EXPECT_EQ(k(1.8), static_cast<double>(1.8f));
  EXPECT_NE(k(1.8), 1.8);
  EXPECT_EQ(k(0.3333), static_cast<double>(0.3333f));
  // 635 rpm at runaway: with the single 1.8 the product stays below 1143.
  EXPECT_EQ(intFloor(635.0 * k(1.8)), 1142.0);
  EXPECT_EQ(intFloor(635.0 * 1.8), 1143.0);
}

// Same rounding as parseIntegerAnswer, but a value out of range throws: 32767.5 rounds to 32768,
// one past the highest Integer.
TEST(Arithmetic, IntegerAssignmentRoundsHalfToEvenAndOverflows) {
  EXPECT_EQ(toInteger(4.5), 4);
  EXPECT_EQ(toInteger(5.5), 6);
  EXPECT_EQ(toInteger(-2.5), -2);
  EXPECT_THROW(toInteger(32767.5), RuntimeFault);
  EXPECT_THROW(toInteger(-40000.0), RuntimeFault);
}

}  // namespace
}  // namespace hydro
