// The penstock screen's values, kept between menu choices: the turbine design and its report
// take the net head through the penstock they describe while its status is InUse.
#pragma once

#include "platform/console/numbers.hpp"

namespace hydro {

// Whether the turbine design takes the penstock's friction loss off its head.
enum class PenstockStatus : Integer {
  NoLosses = 4,  // no penstock data handed on: the net head is the gross head
  InUse = 5,     // the penstock screen's data are in use
};

struct HydraulicValues {
  Single designFlowLps = 0;
  Single grossHeadM = 0;
  Single netHeadM = 0;
  Single frictionLossM = 0;
  Single penstockDiameterMm = 0;
  Single penstockLengthM = 0;
  Single penstockStricklerK = 0;
  PenstockStatus penstockStatus = PenstockStatus::NoLosses;
};

}  // namespace hydro
