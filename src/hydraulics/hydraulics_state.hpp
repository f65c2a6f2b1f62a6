// Everything the hydraulic screens keep for the run. Each calculation overwrites its own
// values on every run; nothing here is reset on entry except where a screen says so.
#pragma once

#include "hydraulics/channel_calculation.hpp"
#include "hydraulics/hydraulic_values.hpp"
#include "hydraulics/penstock_calculation.hpp"
#include "platform/console/numbers.hpp"

namespace hydro {

// The rectangular measuring weir (menu choice 1).
struct WeirMeasurement {
  Single weirCrestLengthM = 0;
  Single weirHeadM = 0;
  Single weirFlowLps = 0;
};

struct HydraulicsState {
  HydraulicValues shared;
  WeirMeasurement weir;
  ChannelInputs channelInputs;  // the headrace channel (menu choice 2)
  ChannelResult channel;
  PenstockResult penstock;  // the penstock's derived values; its data live in `shared`
};

}  // namespace hydro
