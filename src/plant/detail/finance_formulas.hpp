// The investor's figures of a plant from its capital cost and its yearly net cash (the
// delivered energy's earnings less the operation and maintenance), over whole years. A rate is
// a fraction (0.05 for 5 %), above -1.
#pragma once

#include <optional>
#include <vector>

namespace hydro {

// r (1 + r)^n / ((1 + r)^n - 1); 1 / n at r = 0.
double capitalRecoveryFactor(double rate, int lifetimeYears);

// -capital + the sum over years 1 to n of net / (1 + r)^t.
double netPresentValue(double capitalEur, double netEur, double rate, int lifetimeYears);

// The rate at which the net present value is 0, between -99 % and 1000 %; empty where none
// lies there.
std::optional<double> internalRate(double capitalEur, double netEur, int lifetimeYears);

// capital / net; empty where the net cash never repays it.
std::optional<double> simplePayback(double capitalEur, double netEur);

// The first time the discounted net cash summed reaches the capital, linear within its year;
// empty where it does not within the lifetime.
std::optional<double> discountedPayback(double capitalEur, double netEur, double rate,
                                        int lifetimeYears);

// -capital, then -capital plus each year's discounted net cash summed, for years 0 to n.
std::vector<double> cumulativeDiscountedCash(double capitalEur, double netEur, double rate,
                                             int lifetimeYears);

}  // namespace hydro
