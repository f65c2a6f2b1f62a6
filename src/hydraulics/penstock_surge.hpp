// The pressure surge a gate closing at the foot of the penstock sends up the pipe, and the hoop
// stress the wall carries under the highest head. Computed in double from the penstock's stored
// figures; nothing of it is stored as a single, since no screen shows it.
#pragma once

#include <optional>

#include "platform/base/numbers.hpp"

namespace hydro {

struct SurgeInputs {
  Single designFlowLps = 0;
  Single grossHeadM = 0;
  Single penstockDiameterMm = 0;  // inner
  Single penstockLengthM = 0;
  Single wallThicknessMm = 0;  // the wall that carries the stress, without its allowance
  std::optional<Single> gateClosingTimeS;
  std::optional<Single> allowableStressMpa;
};

struct PenstockSurge {
  double velocityMps = 0;    // at the design flow
  double waveSpeedMps = 0;   // of a pressure wave in the water-filled steel pipe
  double criticalTimeS = 0;  // 2L/a, the wave's way up and back
  double surgeHeadM = 0;
  double highestHeadM = 0;  // the gross head and the surge
  double hoopStressMpa = 0;
  // Only with an allowable stress: whether the stress holds, and the shortest closing time
  // for which it does (0 when even the fastest closing holds; none when no closing does).
  std::optional<bool> stressHolds;
  std::optional<double> shortestClosingTimeS;
};

// The water, the steel and gravity the surge is computed with.
inline constexpr double kWaterDensityKgPerM3 = 1000;
inline constexpr double kWaterBulkModulusPa = 2.19e9;
inline constexpr double kSteelElasticModulusPa = 206e9;
inline constexpr double kSurgeGravityMps2 = 9.81;

// None where the wall rule leaves no wall to carry a stress (a head too low for a tenth of a
// millimetre).
std::optional<PenstockSurge> penstockSurge(const SurgeInputs& inputs);

}  // namespace hydro
