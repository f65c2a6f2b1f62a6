// The penstock screen's values, kept between menu choices: while its status is InUse the
// turbine design takes the penstock they describe.
#pragma once

#include <optional>

#include "hydraulics/penstock.hpp"
#include "platform/base/numbers.hpp"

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

// The penstock the screen's data describe while they are in use; none otherwise.
inline std::optional<Penstock> penstockInUse(const HydraulicValues& values) {
  if (values.penstockStatus != PenstockStatus::InUse) return std::nullopt;
  return Penstock{values.penstockDiameterMm, values.penstockLengthM, values.penstockStricklerK};
}

}  // namespace hydro
