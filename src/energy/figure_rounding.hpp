// The decimals each energy figure is kept to, and the rounding that keeps them.
#pragma once

namespace hydro {

constexpr int kEnergyDecimals = 0;     // kWh
constexpr int kFactorDecimals = 4;     // capacity factor, coverage
constexpr int kHoursDecimals = 0;      // full-load hours
constexpr int kShareDecimals = 1;      // percentages
constexpr int kFlowDecimals = 1;       // l/s
constexpr int kPowerDecimals = 2;      // kW of the charts
constexpr int kEurPerKwhDecimals = 4;  // EUR per annual kWh
constexpr int kRevenueDecimals = 0;    // EUR
constexpr int kPaybackDecimals = 1;    // years

// The value rounded half to even to `decimals` decimal places.
double roundedTo(double value, int decimals);

}  // namespace hydro
