// Everything the hydraulic screens keep for the run. Each calculation overwrites its own
// values on every run; nothing here is reset on entry except where a screen says so.
#pragma once

#include "hydraulics/hydraulic_values.hpp"
#include "platform/base/numbers.hpp"

namespace hydro {

// The rectangular measuring weir (menu choice 1).
struct WeirMeasurement {
  Single weirCrestLengthM = 0;
  Single weirHeadM = 0;
  Single weirFlowLps = 0;
};

// The headrace channel (menu choice 2).
struct ChannelSection {
  Single channelStricklerK = 0;
  Single guideVelocityDmps = 0;
  Single channelFlowLps = 0;
  Single channelFlowM3s = 0;
  Single channelLengthM = 0;
  Single estimatedAreaM2 = 0;
  Single waterDepthM = 0;
  Single bottomWidthM = 0;
  Single topWidthM = 0;
  Single wetAreaM2 = 0;
  Single meanVelocityMps = 0;
  Single wetPerimeterM = 0;
  Single slopeTimes1e5 = 0;
};

// The penstock's derived values; its data (flow, head, D, L, K, loss) live in `shared`.
struct PenstockWorking {
  Single minDiameterDm = 0;
  Single maxDiameterDm = 0;
  Single lowestDiameterMm = 0;
  Integer highestDiameterMm = 0;
  Single wallThicknessMm = 0;
  Single wallThicknessTotalMm = 0;
};

struct HydraulicsState {
  HydraulicValues shared;
  WeirMeasurement weir;
  ChannelSection channel;
  PenstockWorking penstock;
};

}  // namespace hydro
