// The steel of a penstock: its mass from the inner diameter, the wall with its allowance and the
// length, computed in double from the stored figures.
#pragma once

#include "platform/base/numbers.hpp"

namespace hydro {

inline constexpr double kSteelDensityKgPerM3 = 7850;

// pi (D + e) e L x 7850 kg/m3, D the inner diameter and e the wall in m, L in m.
double penstockSteelKg(Single diameterMm, Single wallThicknessTotalMm, Single lengthM);

}  // namespace hydro
