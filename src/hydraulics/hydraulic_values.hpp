// The values the hydraulic calculations share with the turbine design and its report.
#pragma once

#include "platform/console/numbers.hpp"

namespace hydro {

struct HydraulicValues {
  Single designFlowLps = 0;
  Single grossHeadM = 0;
  Single netHeadM = 0;
  Single frictionLossM = 0;
  Single penstockDiameterMm = 0;
  Single penstockLengthM = 0;
  Single penstockStricklerK = 0;
  Integer penstockStatus = 4;  // 4: no penstock losses; 5: penstock data in use
};

}  // namespace hydro
