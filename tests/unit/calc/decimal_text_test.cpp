// The energy figures, computed in double, as the calc command writes them: the fewest digits
// that read back to the same double, in the form JavaScript prints numbers.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <random>

#include "calc/shortest_number.hpp"

namespace hydro::calc {
namespace {

TEST(DecimalText, WritesTheFewestDigitsPlainFrom1eMinus7UpTo1e21) {
  EXPECT_EQ(shortestDecimalText(0.6146), "0.6146");
  EXPECT_EQ(shortestDecimalText(61593), "61593");
  EXPECT_EQ(shortestDecimalText(100000), "100000");
  EXPECT_EQ(shortestDecimalText(0.1 + 0.2), "0.30000000000000004");
  EXPECT_EQ(shortestDecimalText(-2.5), "-2.5");
  EXPECT_EQ(shortestDecimalText(0), "0");
  EXPECT_EQ(shortestDecimalText(1e20), "100000000000000000000");
  EXPECT_EQ(shortestDecimalText(1e21), "1e+21");
  EXPECT_EQ(shortestDecimalText(2.5e-7), "0.00000025");
  EXPECT_EQ(shortestDecimalText(1e-7), "0.0000001");
  EXPECT_EQ(shortestDecimalText(2.5e-8), "2.5e-8");
  EXPECT_EQ(shortestDecimalText(-1.2345e300), "-1.2345e+300");
  EXPECT_EQ(shortestDecimalText(std::nan("")), "");
}

TEST(DecimalText, EveryFiniteDoubleReadsBackToItself) {
  std::mt19937_64 random(21);
  for (int i = 0; i < 100000; ++i) {
    double value = std::bit_cast<double>(static_cast<std::uint64_t>(random()));
    if (i % 2 == 0) value = std::ldexp(double(random() % 100000000), -int(random() % 30));
    if (!std::isfinite(value)) continue;
    std::string text = shortestDecimalText(value);
    ASSERT_EQ(std::bit_cast<std::uint64_t>(std::strtod(text.c_str(), nullptr)),
              std::bit_cast<std::uint64_t>(value))
        << text;
  }
}

}  // namespace
}  // namespace hydro::calc
