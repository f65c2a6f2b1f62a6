/*
 * Checks the model name that buildModelName writes into a DesignWork from the width, flow divisor,
 * digit and spans set beforehand. The section widths and span letter it leaves there are checked
 * too.
 */
#include "turbine/detail/designation.hpp"

#include <gtest/gtest.h>

namespace hydro::test {
namespace {

TEST(Designation, WidthOrSectionsDigitSpanLetterAndSuffix) {
  struct Case {
    Integer width;
    Integer divisor;
    const char* digit;
    Single spans;
    const char* name;
  };
  // With divisor 4 the two sections add up to the width: 56 gives 33 and 23. Spans 1 to 4 give A
  // to D; 6 and 11 give no letter.
  for (Case c :
       {Case{9, 2, "5", 1, "K.V.O.29 9-5AH"}, Case{56, 4, "7", 2, "K.V.O.29 33/ 23-7BH"},
        Case{25, 4, "5", 3, "K.V.O.29 12.5/ 12.5-5CH"}, Case{89, 4, "7", 3, "K.V.O.29 66/ 23-7CH"},
        Case{43, 4, "5", 4, "K.V.O.29 21.5/ 21.5-5DH"}, Case{44, 4, "5", 2, "K.V.O.29 33/ 11-5BH"},
        Case{70, 4, "7", 2, "K.V.O.29 33/ 37-7BH"}, Case{71, 4, "7", 2, "K.V.O.29 66/ 5-7BH"},
        Case{33, 2, "5", 6, "K.V.O.29 33-5H"}, Case{20, 2, "7", 11, "K.V.O.29 20-7H"}}) {
    DesignWork d;
    d.runnerWidthCm = c.width;
    d.minFlowDivisor = c.divisor;
    d.modelDigit = c.digit;
    d.spans = c.spans;
    buildModelName(d);
    EXPECT_EQ(d.modelName, c.name);
  }
}

TEST(Designation, SectionWidthsOfADividedRunner) {
  DesignWork d;
  d.runnerWidthCm = 25;
  d.minFlowDivisor = 4;
  d.modelDigit = "5";
  d.spans = 1;
  buildModelName(d);
  // An odd width halves without truncation: 25 gives 12.5 twice.
  EXPECT_FLOAT_EQ(d.firstSectionCm, 12.5f);
  EXPECT_FLOAT_EQ(d.secondSectionCm, 12.5f);
  EXPECT_EQ(d.spanLetter, "A");
}

}  // namespace
}  // namespace hydro::test
