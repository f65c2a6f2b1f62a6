// What the energy figures take besides the turbine and the record.
#pragma once

#include <optional>
#include <string>

namespace hydro {

struct EnergyOptions {
  double residualFlowLps = 0;  // left in the river, never turbined
  double downtimePercent = 0;  // share of the time the plant stands for upkeep and faults
  std::optional<double> electricityPriceEurPerKwh;  // for the revenue and the payback
};

// The reason the options cannot be used, or empty: the residual flow and the price must be
// finite and not negative, the downtime from 0 to 100 %.
std::optional<std::string> checkEnergyOptions(const EnergyOptions& options);

}  // namespace hydro
