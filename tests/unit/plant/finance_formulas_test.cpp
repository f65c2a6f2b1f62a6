/*
 * Checks the finance formulas on yearly sums small enough to work by hand: the capital recovery
 * factor, the internal rate, the discounted payback and the cumulative cash. A rate or payback
 * that does not exist is an empty optional, so presence is tested apart from the value. The last
 * cumulative cash is held against the net present value, which ties those two formulas together.
 */
#include "plant/detail/finance_formulas.hpp"

#include <gtest/gtest.h>

namespace hydro::test {
namespace {

TEST(FinanceFormulas, TheCapitalRecoveryFactor) {
  // Without interest the usual r / (1 - (1 + r)^-n) would be 0 / 0; the factor is then 1 / 20.
  EXPECT_DOUBLE_EQ(capitalRecoveryFactor(0, 20), 0.05);
  EXPECT_DOUBLE_EQ(capitalRecoveryFactor(0.1, 1), 1.1);
  EXPECT_NEAR(capitalRecoveryFactor(0.05, 30), 0.0650514, 1e-7);
}

TEST(FinanceFormulas, TheInternalRateBalancesTheCapital) {
  struct Case {
    const char* what;
    double capitalEur, netEur;
    int years;
    std::optional<double> rate;
  };
  // Over one year the rate is net / capital - 1: 110 / 100 gives 0.1 and 5 / 100 gives -0.95. The
  // cases at 0.5 / 100 - 1 = -0.995 and 1200 / 100 - 1 = 11 fall outside the range searched and
  // have no rate.
  const Case cases[] = {
      {"one year that earns 10 % more than it cost", 100, 110, 1, 0.1},
      {"two years that give back the capital alone", 200, 100, 2, 0.0},
      {"a year that loses 95 %", 100, 5, 1, -0.95},
      {"a year that loses more than 99 %", 100, 0.5, 1, std::nullopt},
      {"a year that earns more than 1000 %", 100, 1200, 1, std::nullopt},
      {"cash that never comes in", 100, -10, 20, std::nullopt},
      {"nothing spent", 0, 10, 20, std::nullopt},
  };
  for (const Case& c : cases) {
    std::optional<double> rate = internalRate(c.capitalEur, c.netEur, c.years);
    ASSERT_EQ(rate.has_value(), c.rate.has_value()) << c.what;
    if (rate) {
      EXPECT_NEAR(*rate, *c.rate, 1e-9) << c.what;
    }
  }
}

TEST(FinanceFormulas, TheDiscountedPaybackIsLinearWithinItsYear) {
  // At 0 % the discounted payback is the simple one: 250 / 100 = 2.5 years.
  EXPECT_DOUBLE_EQ(*discountedPayback(250, 100, 0, 10), 2.5);
  // At 10 %: 90.91 and 82.64 after two years (173.55), 75.13 in the third: 2 + 26.45 / 75.13.
  EXPECT_NEAR(*discountedPayback(200, 100, 0.1, 10), 2 + (200 - 173.5537) / 75.1315, 1e-4);
  // Paid back exactly at the end of the last year, and not within a shorter lifetime.
  EXPECT_DOUBLE_EQ(*discountedPayback(300, 100, 0, 3), 3);
  // Two years bring in 200 of the 300.
  EXPECT_FALSE(discountedPayback(300, 100, 0, 2));
  EXPECT_FALSE(discountedPayback(300, 0, 0, 50));
  // With nothing to pay back the answer is 0 years, even without income.
  EXPECT_DOUBLE_EQ(*discountedPayback(0, 0, 0.05, 10), 0);
}

TEST(FinanceFormulas, TheCumulativeCashRunsFromTheCapitalToTheNetPresentValue) {
  std::vector<double> cash = cumulativeDiscountedCash(1000, 150, 0.06, 12);
  // Twelve years give thirteen values, as the first is the capital before any income.
  ASSERT_EQ(cash.size(), 13u);
  EXPECT_EQ(cash.front(), -1000);
  EXPECT_NEAR(cash.back(), netPresentValue(1000, 150, 0.06, 12), 1e-9);
  // The first year's income is already discounted once: 150 / 1.06 = 141.51.
  EXPECT_NEAR(cash[1], -1000 + 150 / 1.06, 1e-9);
}

}  // namespace
}  // namespace hydro::test
