// The net head: the gross head less the penstock friction loss at the design flow.
#pragma once

#include "hydraulics/hydraulic_values.hpp"

namespace hydro {

// Sets frictionLossM (0 without penstock losses) and netHeadM from designFlowLps, grossHeadM
// and the penstock data.
void computeNetHead(HydraulicValues& values);

}  // namespace hydro
