// Everything the hydraulic screens keep for the run.
#pragma once

#include "hydraulics/hydraulic_values.hpp"

namespace hydro {

struct HydraulicsState {
  HydraulicValues shared;
};

}  // namespace hydro
