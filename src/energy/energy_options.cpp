/*
 * Checks the residual flow, the downtime and then the price, and returns the message for the first
 * one out of range.
 */
#include "energy/energy_options.hpp"

#include <cmath>

namespace hydro {

std::optional<std::string> checkEnergyOptions(const EnergyOptions& options) {
  // NaN compares false with everything, so the range test alone would let it through; isfinite
  // stops it.
  if (!std::isfinite(options.residualFlowLps) || options.residualFlowLps < 0)
    return "residualFlowLps must be 0 or more";
  if (!std::isfinite(options.downtimePercent) || options.downtimePercent < 0 ||
      options.downtimePercent > 100)
    return "downtimePercent must be from 0 to 100";
  if (options.electricityPriceEurPerKwh && (!std::isfinite(*options.electricityPriceEurPerKwh) ||
                                            *options.electricityPriceEurPerKwh < 0))
    return "electricityPriceEurPerKwh must be 0 or more";
  return std::nullopt;
}

}  // namespace hydro
