/*
 * Computes the investment figures from one capital sum and one constant yearly net cash. Yearly
 * amounts are brought to present value by a shared discount factor, with the capital spent
 * undiscounted at year 0. The internal rate is found by evaluating the net present value
 * repeatedly, while the paybacks and the cash curve follow directly from the sums.
 */
#include "plant/detail/finance_formulas.hpp"

#include <cmath>

namespace hydro {
namespace {

constexpr double kLowestRate = -0.99;
constexpr double kHighestRate = 10;
// Halving the bracket this often takes it below 1e-12 of a rate.
constexpr int kBisections = 60;

double discountFactor(double rate, int year) {
  return std::pow(1 + rate, -year);
}

}  // namespace

// At a rate of 0 the general form would be 0 / 0, so its limit is returned. At 0.05 over 20 years
// growth is 2.653 and the factor about 0.0802.
double capitalRecoveryFactor(double rate, int lifetimeYears) {
  if (rate == 0) return 1.0 / lifetimeYears;
  double growth = std::pow(1 + rate, lifetimeYears);
  return rate * growth / (growth - 1);
}

double netPresentValue(double capitalEur, double netEur, double rate, int lifetimeYears) {
  double sum = -capitalEur;
  for (int year = 1; year <= lifetimeYears; ++year) sum += netEur * discountFactor(rate, year);
  return sum;
}

// The negated comparisons also turn away NaN.
std::optional<double> internalRate(double capitalEur, double netEur, int lifetimeYears) {
  // With a positive net cash the value falls as the rate rises; otherwise no single rate
  // balances a spent capital.
  if (!(netEur > 0) || !(capitalEur > 0)) return std::nullopt;
  double low = kLowestRate, high = kHighestRate;
  // The value is highest at the low end, so a negative value there, or a positive one at the high
  // end, means the root lies outside the bracket.
  if (netPresentValue(capitalEur, netEur, low, lifetimeYears) < 0) return std::nullopt;
  if (netPresentValue(capitalEur, netEur, high, lifetimeYears) > 0) return std::nullopt;
  // The root stays between low and high: a positive value at the middle means the rate can still
  // rise.
  for (int i = 0; i < kBisections; ++i) {
    double middle = (low + high) / 2;
    if (netPresentValue(capitalEur, netEur, middle, lifetimeYears) > 0)
      low = middle;
    else
      high = middle;
  }
  return (low + high) / 2;
}

// Capital is tested first, so nothing to repay gives 0 even with a negative net cash.
std::optional<double> simplePayback(double capitalEur, double netEur) {
  if (capitalEur <= 0) return 0.0;
  if (!(netEur > 0)) return std::nullopt;
  return capitalEur / netEur;
}

std::optional<double> discountedPayback(double capitalEur, double netEur, double rate,
                                        int lifetimeYears) {
  if (capitalEur <= 0) return 0.0;
  if (!(netEur > 0)) return std::nullopt;
  double summedEur = 0;
  for (int year = 1; year <= lifetimeYears; ++year) {
    double yearEur = netEur * discountFactor(rate, year);
    // With capital 150, net 100 and rate 0, year 2 starts from 100 and gives 1 + 50 / 100 = 1.5
    // years.
    if (summedEur + yearEur >= capitalEur) return year - 1 + (capitalEur - summedEur) / yearEur;
    summedEur += yearEur;
  }
  return std::nullopt;
}

// The index is the year, so the result holds lifetimeYears + 1 values.
std::vector<double> cumulativeDiscountedCash(double capitalEur, double netEur, double rate,
                                             int lifetimeYears) {
  std::vector<double> cash{-capitalEur};
  for (int year = 1; year <= lifetimeYears; ++year)
    cash.push_back(cash.back() + netEur * discountFactor(rate, year));
  return cash;
}

}  // namespace hydro
