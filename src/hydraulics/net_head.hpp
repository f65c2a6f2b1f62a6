// The net head: the gross head less the penstock friction loss at a flow.
#pragma once

#include "hydraulics/hydraulic_values.hpp"

namespace hydro {

// Where a turbine works: the gross head and the flow, with the friction loss of the penstock
// in use at that flow and the net head it leaves.
struct OperatingPoint {
  Single grossHeadM = 0;
  Single flowLps = 0;
  Single frictionLossM = 0;  // 0 without penstock losses
  Single netHeadM = 0;
};

// The operating point at `grossHeadM` and `flowLps` through the penstock of `penstock`: its
// loss counts only while its status is InUse.
OperatingPoint operatingPointAt(const HydraulicValues& penstock, Single grossHeadM, Single flowLps);

}  // namespace hydro
