// What the energy figures take besides the turbine and the record, and the one set of limits
// every face reads them with.
#pragma once

#include <optional>
#include <string_view>

#include "energy/energy_refusal.hpp"

namespace hydro {

struct EnergyOptions {
  double residualFlowLps = 0;  // left in the river, never turbined
  double downtimePercent = 0;  // share of the time the plant stands for upkeep and faults
  std::optional<double> electricityPriceEurPerKwh;  // for the revenue and the payback
};

// Flows above this are no river's (it is five times the largest river's mean flow): a record's
// flow and the residual flow alike are refused beyond it, which keeps every sum finite.
inline constexpr double kLargestFlowLps = 1e9;

// The range an option takes, ends included, its unit and its names: the key of a calc case and
// the dialogue's command-line option.
struct EnergyOptionRule {
  std::string_view key;
  std::string_view option;
  double lowest;
  double highest;
  std::string_view unit;

  bool accepts(double value) const { return value >= lowest && value <= highest; }
};

inline constexpr EnergyOptionRule kResidualFlowRule{"residualFlowLps", "--residual-flow-lps", 0,
                                                    kLargestFlowLps, "l/s"};
inline constexpr EnergyOptionRule kDowntimeRule{"downtimePercent", "--downtime-percent", 0, 100,
                                                "%"};
// A hundred euros a kilowatt-hour is some three hundred times any grid's tariff.
inline constexpr EnergyOptionRule kElectricityPriceRule{
    "electricityPriceEurPerKwh", "--electricity-price-eur-per-kwh", 0, 100, "EUR/kWh"};

// The refusal of the first option outside its rule (a NaN is outside every rule), or none.
std::optional<EnergyRefusal> checkEnergyOptions(const EnergyOptions& options);

}  // namespace hydro
