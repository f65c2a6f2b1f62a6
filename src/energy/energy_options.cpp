/*
 * Tests residual flow, then downtime, then price, and returns at the first failure, so one refusal
 * hides later ones; an absent price is accepted.
 */
#include "energy/energy_options.hpp"

namespace hydro {

std::optional<EnergyRefusal> checkEnergyOptions(const EnergyOptions& options) {
  if (!kResidualFlowRule.accepts(options.residualFlowLps))
    return EnergyRefusal::ResidualFlowOutOfRange;
  if (!kDowntimeRule.accepts(options.downtimePercent)) return EnergyRefusal::DowntimeOutOfRange;
  if (options.electricityPriceEurPerKwh &&
      !kElectricityPriceRule.accepts(*options.electricityPriceEurPerKwh))
    return EnergyRefusal::ElectricityPriceOutOfRange;
  return std::nullopt;
}

}  // namespace hydro
