// The round numbers a chart axis is marked at.
#include <gtest/gtest.h>

#include <vector>

#include "platform/printer/chart.hpp"

namespace hydro {
namespace {

TEST(ChartTicks, AreRoundNumbersFromTheLowEndToAtLeastTheHighest) {
  struct Case {
    const char* what;
    double low, high;
    bool logarithmic;
    std::vector<double> ticks;
  };
  // The last tick is the first step at or above the high end: 11.44 in steps of 2.5 ends at 12.5.
  // Logarithmic ticks run between whole powers of ten, so 20 to 80 gives 10 to 100. A span of
  // nothing at 5 is widened to run up to 6.
  const Case cases[] = {
      {"steps of 2.5", 0, 11.44, false, {0, 2.5, 5, 7.5, 10, 12.5}},
      {"a percentage", 0, 100, false, {0, 20, 40, 60, 80, 100}},
      {"steps of a hundred", 0, 283, false, {0, 100, 200, 300}},
      {"decimals written as they read", 0, 0.7, false, {0, 0.2, 0.4, 0.6, 0.8}},
      {"no span", 5, 5, false, {5, 5.2, 5.4, 5.6, 5.8, 6}},
      {"powers of ten with their 2s and 5s",
       30,
       2000,
       true,
       {10, 20, 50, 100, 200, 500, 1000, 2000, 5000, 10000}},
      {"within one power of ten", 20, 80, true, {10, 20, 50, 100}},
      {"no positive value on a log axis", 0, 0, true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<double> ticks = axisTicks(c.low, c.high, c.logarithmic);
    // Stops here on a mismatch, because the loop below indexes both lists.
    ASSERT_EQ(ticks.size(), c.ticks.size());
    for (std::size_t i = 0; i < ticks.size(); ++i) EXPECT_DOUBLE_EQ(ticks[i], c.ticks[i]);
  }
}

}  // namespace
}  // namespace hydro
