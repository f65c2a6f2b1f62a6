// The number rule of the console and the printer.
#include "platform/console/number_format.hpp"

#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <string>
#include <string_view>

namespace hydro {
namespace {

// shown holds the full text with its blanks: the first position belongs to the sign, so 5 reads "
// 5 " but -0.5 reads "-.5 ". A missing blank is a failure, not a matter of layout.
struct SingleCase {
  float value;
  const char* shown;
};

// The single as its shortest exact decimal, then the text in brackets, blanks included.
void PrintTo(const SingleCase& c, std::ostream* os) {
  std::array<char, 32> digits{};
  // to_chars writes no terminating zero, so the text's length has to come from the returned end
  // pointer. A single's shortest form fits easily in 32 characters.
  auto end = std::to_chars(digits.data(), digits.data() + digits.size(), c.value).ptr;
  *os << std::string_view(digits.data(), static_cast<std::size_t>(end - digits.data())) << " as ["
      << c.shown << "]";
}

// "Case3_Point625" for " .625 ": the position keeps apart cases that show the same text.
std::string caseName(const ::testing::TestParamInfo<SingleCase>& info) {
  // GoogleTest takes only letters, digits and underscores in a parameter name and refuses
  // duplicates. That is why the signs and the point are spelled out and the index comes first.
  std::string name = "Case" + std::to_string(info.index) + "_";
  for (char c : std::string_view(info.param.shown)) {
    if (c == '.')
      name += "Point";
    else if (c == '-')
      name += "Minus";
    else if (c == '+')
      name += "Plus";
    else if (c != ' ')
      name += c;
  }
  return name;
}

// The parameterised tests register as Cases/NumberRule, so the plain NumberRule tests below can
// use another fixture class without a clash.
class NumberRule : public ::testing::TestWithParam<SingleCase> {};

TEST_P(NumberRule, ShowsSinglesWithSevenDigitsAndOneTrailingBlank) {
  EXPECT_EQ(formatNumber(GetParam().value), GetParam().shown);
}

// Plain decimals hold up to seven places: .00001 stays as it is, while .006907755 would need nine
// and turns to an exponent. 9999999.5f lies halfway between two singles and is already 10000000
// when formatNumber gets it, so it shows the same text as 1e7f.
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
                      SingleCase{12.5f, " 12.5 "}),
    caseName);

TEST(NumberRule, ShowsIntegersAlike) {
  EXPECT_EQ(formatNumber(Integer{0}), " 0 ");
  EXPECT_EQ(formatNumber(Integer{9}), " 9 ");
  EXPECT_EQ(formatNumber(Integer{-32768}), "-32768 ");
  EXPECT_EQ(formatNumber(Integer{32767}), " 32767 ");
}

// The leading blank is the place of the sign, so -2 has none to keep.
TEST(NumberRule, AsTextKeepsTheLeadingBlankAndDropsTheTrailingOne) {
  EXPECT_EQ(numberAsText(30.0f), " 30");
  EXPECT_EQ(numberAsText(12.5f), " 12.5");
  EXPECT_EQ(numberAsText(-2.0f), "-2");
  EXPECT_EQ(numberAsText(Integer{9}), " 9");
}

}  // namespace
}  // namespace hydro
