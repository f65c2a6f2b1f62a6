// A design made of part-load rows alone, as the energy figures read it: each row's flow and
// electric power, row 1 first, and the euro price.
#pragma once

#include <initializer_list>
#include <utility>

#include "turbine/turbine_design.hpp"

namespace hydro::test {

inline TurbineDesign designOfRows(std::initializer_list<std::pair<Single, Single>> flowLpsAndKw,
                                  Single turbinePriceEur = 0) {
  TurbineDesign design;
  int number = 0;
  for (const auto& [flowLps, electricKw] : flowLpsAndKw)
    design.partLoadRows.push_back({++number, flowLps, 0, electricKw, 0});
  design.price.turbinePriceEur = turbinePriceEur;
  return design;
}

}  // namespace hydro::test
