// The net head: the gross head less the penstock friction loss at a flow.
#pragma once

#include <optional>

#include "hydraulics/penstock.hpp"

namespace hydro {

// Where a turbine works: the gross head and the flow, with the friction loss of the penstock
// at that flow and the net head it leaves.
struct OperatingPoint {
  Single grossHeadM = 0;
  Single flowLps = 0;
  Single frictionLossM = 0;  // 0 without a penstock
  Single netHeadM = 0;
};

// The operating point at `grossHeadM` and `flowLps` through `penstock`; without one the net
// head is the gross head.
OperatingPoint operatingPointAt(const std::optional<Penstock>& penstock, Single grossHeadM,
                                Single flowLps);

}  // namespace hydro
