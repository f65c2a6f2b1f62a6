// A penstock as the turbine design and the net head take it: the pipe's diameter, length and
// roughness.
#pragma once

#include "platform/base/numbers.hpp"

namespace hydro {

struct Penstock {
  Single diameterMm = 0;
  Single lengthM = 0;
  Single stricklerK = 0;  // the pipe's roughness as a Strickler coefficient
};

}  // namespace hydro
