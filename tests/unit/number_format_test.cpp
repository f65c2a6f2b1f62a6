// The number rule of the console and the printer.
#include "platform/console/number_format.hpp"

#include <gtest/gtest.h>

namespace hydro {
namespace {

struct SingleCase {
  float value;
  const char* shown;
};

class NumberRule : public ::testing::TestWithParam<SingleCase> {};

TEST_P(NumberRule, ShowsSinglesWithSevenDigitsAndOneTrailingBlank) {
  EXPECT_EQ(formatNumber(GetParam().value), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NumberRule,
    ::testing::Values(SingleCase{0.0f, " 0 "}, SingleCase{-0.0f, " 0 "}, SingleCase{5.0f, " 5 "},
                      SingleCase{0.625f, " .625 "}, SingleCase{-0.5f, "-.5 "},
                      SingleCase{56.03f, " 56.03 "}, SingleCase{0.0001f, " .0001 "},
                      SingleCase{0.1234567f, " .1234567 "}, SingleCase{999999.9f, " 999999.9 "},
                      SingleCase{1e7f, " 1E+07 "}, SingleCase{12345678.0f, " 1.234568E+07 "},
                      SingleCase{0.006907755f, " 6.907755E-03 "}, SingleCase{0.01f, " .01 "},
                      SingleCase{1.8f, " 1.8 "}, SingleCase{14.3f, " 14.3 "},
                      SingleCase{0.00001f, " .00001 "}, SingleCase{1.5e-8f, " 1.5E-08 "},
                      SingleCase{-1234567.0f, "-1234567 "}, SingleCase{9999999.0f, " 9999999 "},
                      SingleCase{99999999.0f, " 1E+08 "}, SingleCase{9999999.5f, " 1E+07 "},
                      SingleCase{221000.0f, " 221000 "}, SingleCase{0.2587f, " .2587 "},
                      SingleCase{12.5f, " 12.5 "}));

TEST(NumberRule, ShowsIntegersAlike) {
  EXPECT_EQ(formatNumber(Integer{0}), " 0 ");
  EXPECT_EQ(formatNumber(Integer{9}), " 9 ");
  EXPECT_EQ(formatNumber(Integer{-32768}), "-32768 ");
  EXPECT_EQ(formatNumber(Integer{32767}), " 32767 ");
}

TEST(NumberRule, AsTextKeepsTheLeadingBlankAndDropsTheTrailingOne) {
  EXPECT_EQ(numberAsText(30.0f), " 30");
  EXPECT_EQ(numberAsText(12.5f), " 12.5");
  EXPECT_EQ(numberAsText(-2.0f), "-2");
  EXPECT_EQ(numberAsText(Integer{9}), " 9");
}

}  // namespace
}  // namespace hydro
