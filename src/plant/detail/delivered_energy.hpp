// The line's losses over a flow record and the spread of the yearly delivered energies.
//
// The current is proportional to the power at a fixed voltage and power factor, so the line
// loses lossAtInstalledKw x (P / installed power)^2 at a power P. Its annual energy is taken
// as the generated energy is: a daily series' mean day x 365, a flow-duration table's mean by
// the trapezoid rule x 8760 h, both times the availability.
#pragma once

#include <optional>

#include "energy/energy_options.hpp"
#include "energy/energy_turbine.hpp"
#include "energy/flow_statistics.hpp"

namespace hydro {

struct LineLossEnergy {
  double annualLossesKwh = 0;  // unrounded
  // A daily series with at least three calendar years covered 90 % or more: the sample
  // standard deviation of those years' delivered energies, each divided by its coverage.
  std::optional<double> yearlyDeliveredDeviationKwh;
};

LineLossEnergy lineLossEnergy(const EnergyTurbine& turbine, const RecordProfile& profile,
                              const EnergyOptions& options, double lossAtInstalledKw);

}  // namespace hydro
