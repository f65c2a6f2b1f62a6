// The constants of the turbine range and its price list, and the expert mode, for the run.
#pragma once

#include "platform/base/numbers.hpp"

namespace hydro {

// The date of the price list the prices follow; the start-up banner gives it as the version.
inline constexpr const char* kPriceListDate = "2/2000";

struct TurbineSettings {
  Single eurRate = 40.3399f;    // local currency units to the euro
  Single priceDisplayFlag = 1;  // 1: the price block stays hidden
  Integer expertMode = 0;       // 1: no range checks, the internal values instead of drawings
  Single turbinePriceFactor = 1.18f;
  Single widthCoefficient = 2.38f;  // turbine flow in l/s per cm of width and root metre of head
  Single speedCoefficient = 127;    // runner speed in rpm per root metre of head
};

}  // namespace hydro
