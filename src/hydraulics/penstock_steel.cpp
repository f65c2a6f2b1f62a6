/*
 * Weighs the pipe as a ring of mean diameter D + e, which is the exact steel section for an inner
 * diameter D.
 */
#include "hydraulics/penstock_steel.hpp"

#include <numbers>

namespace hydro {

double penstockSteelKg(Single diameterMm, Single wallThicknessTotalMm, Single lengthM) {
  constexpr double kMmPerM = 1000;
  const double diameterM = double{diameterMm} / kMmPerM;
  const double wallM = double{wallThicknessTotalMm} / kMmPerM;
  return std::numbers::pi * (diameterM + wallM) * wallM * double{lengthM} * kSteelDensityKgPerM3;
}

}  // namespace hydro
