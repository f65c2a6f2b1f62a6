// The net head: the gross head less the penstock friction loss at a flow.
#pragma once

#include "hydraulics/hydraulic_values.hpp"

namespace hydro {

struct NetHead {
  Single frictionLossM;  // 0 without penstock losses
  Single netHeadM;
};

// The head the penstock in use leaves of `grossHeadM` at `flowLps`.
NetHead netHeadAt(const HydraulicValues& penstock, Single grossHeadM, Single flowLps);

// The operating point the design's later steps, its screens and its report read: the gross
// head and the flow, with their friction loss and net head, kept in the shared values.
void setOperatingPoint(HydraulicValues& shared, Single grossHeadM, Single flowLps);

}  // namespace hydro
