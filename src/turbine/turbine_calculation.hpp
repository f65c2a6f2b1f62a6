// The turbine design as one calculation, as the dialogue runs it in normal mode: the site's
// head and flow, the runner width the user confirms or types, the divided-runner answer and
// the penstock in use give the designation, the sizing, the part-load table and the price.
#pragma once

#include "turbine/turbine_design.hpp"

namespace hydro {

// Normal mode with the start-up settings.
TurbineOutcome designTurbine(const TurbineInputs& inputs);

}  // namespace hydro
