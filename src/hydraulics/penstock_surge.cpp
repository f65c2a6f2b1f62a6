#include "hydraulics/penstock_surge.hpp"

#include <cmath>
#include <numbers>

namespace hydro {
namespace {

constexpr double kMmPerM = 1000;
constexpr double kLpsPerM3s = 1000;
constexpr double kPaPerMpa = 1e6;

// The head whose hoop stress is `stressMpa` in a pipe of inner diameter D and wall e (m):
// sigma = rho g H D / (2 e).
double headOfStressM(double stressMpa, double diameterM, double wallM) {
  return stressMpa * kPaPerMpa * 2 * wallM / (kWaterDensityKgPerM3 * kSurgeGravityMps2 * diameterM);
}

double stressOfHeadMpa(double headM, double diameterM, double wallM) {
  return kWaterDensityKgPerM3 * kSurgeGravityMps2 * headM * diameterM / (2 * wallM) / kPaPerMpa;
}

}  // namespace

std::optional<PenstockSurge> penstockSurge(const SurgeInputs& in) {
  const double wallM = double{in.wallThicknessMm} / kMmPerM;
  if (!(wallM > 0)) return std::nullopt;
  const double flowM3s = double{in.designFlowLps} / kLpsPerM3s;
  const double diameterM = double{in.penstockDiameterMm} / kMmPerM;
  const double lengthM = in.penstockLengthM;
  const double grossHeadM = in.grossHeadM;
  const double g = kSurgeGravityMps2;

  PenstockSurge s;
  s.velocityMps = flowM3s / (std::numbers::pi * diameterM * diameterM / 4);
  s.waveSpeedMps =
      1 / std::sqrt(kWaterDensityKgPerM3 *
                    (1 / kWaterBulkModulusPa + diameterM / (kSteelElasticModulusPa * wallM)));
  s.criticalTimeS = 2 * lengthM / s.waveSpeedMps;
  // A closing within the wave's way up and back meets the full surge; a slower one less.
  const double fastSurgeHeadM = s.waveSpeedMps * s.velocityMps / g;
  const bool fast = !in.gateClosingTimeS || double{*in.gateClosingTimeS} <= s.criticalTimeS;
  s.surgeHeadM =
      fast ? fastSurgeHeadM : 2 * lengthM * s.velocityMps / (g * double{*in.gateClosingTimeS});
  s.highestHeadM = grossHeadM + s.surgeHeadM;
  s.hoopStressMpa = stressOfHeadMpa(s.highestHeadM, diameterM, wallM);
  if (!in.allowableStressMpa) return s;

  const double allowableMpa = *in.allowableStressMpa;
  s.stressHolds = s.hoopStressMpa <= allowableMpa;
  // The surge the wall may take beside the gross head; a slow closing's surge falls as 1/T
  // towards 0 but never reaches it.
  const double allowedSurgeM = headOfStressM(allowableMpa, diameterM, wallM) - grossHeadM;
  if (stressOfHeadMpa(grossHeadM + fastSurgeHeadM, diameterM, wallM) <= allowableMpa)
    s.shortestClosingTimeS = 0.0;
  else if (allowedSurgeM > 0)
    s.shortestClosingTimeS = 2 * lengthM * s.velocityMps / (g * allowedSurgeM);
  return s;
}

}  // namespace hydro
