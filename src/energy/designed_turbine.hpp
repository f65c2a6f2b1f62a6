// A designed turbine with its energy over a flow record where one was given: what a design
// sheet is made of, as calc and the studio keep it beside a case's record.
#pragma once

#include <optional>

#include "energy/energy_options.hpp"
#include "energy/energy_result.hpp"
#include "turbine/turbine_design.hpp"

namespace hydro {

// The energy of the design over a record, with the options it was computed with.
struct DesignEnergy {
  EnergyResult result;
  EnergyOptions options;
};

struct DesignedTurbine {
  TurbineDesign design;
  std::optional<DesignEnergy> energy;
};

}  // namespace hydro
