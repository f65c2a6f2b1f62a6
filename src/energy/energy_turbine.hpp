// What the energy figures need of a designed turbine: its part-load rows and its price.
#pragma once

#include <vector>

#include "turbine/turbine_design.hpp"

namespace hydro {

// One part-load row as the design stored it: the turbine flow and the electric power at it
// (already at the row's own net head).
struct PowerPoint {
  double flowLps = 0;
  double electricKw = 0;
};

struct EnergyTurbine {
  // The rows of this design's table (1 to 5, or 1 to 3 and 6 to 9 for a divided runner), by
  // rising flow; the last is row 1, the turbine flow.
  std::vector<PowerPoint> rows;
  double ratedElectricKw = 0;  // row 1's electric power
  // The largest electric power among the rows, and the least flow that gives it: where a
  // penstock loses much head, row 1 can give less than a row of smaller flow.
  double installedKw = 0;
  double installedFlowLps = 0;
  double turbineFlowLps = 0;   // row 1's flow
  double turbinePriceEur = 0;  // the price in whole euros, by the price rule of the report
};

// The turbine of these rows (row 1 first, as the table lists them) and this price.
EnergyTurbine energyTurbineOf(std::vector<PowerPoint> rows, double turbinePriceEur);
// The rows and price of a design.
EnergyTurbine energyTurbineOf(const TurbineDesign& design);

// The electric power, kW, at a turbine flow: 0 below the smallest row's flow, else linear in
// flow between the two neighbouring rows; the flow is at most row 1's.
double electricKwAt(const EnergyTurbine& turbine, double turbineFlowLps);

// Where the turbine runs when `availableFlowLps` reaches it.
struct TurbineAtFlow {
  double turbineFlowLps = 0;  // 0 when the turbine stands still
  double electricKw = 0;
};

// The flow, up to the available flow and row 1's, that gives the most power: the gate is not
// opened further where that loses power. Of equal powers the larger flow is kept.
TurbineAtFlow bestOperatingPoint(const EnergyTurbine& turbine, double availableFlowLps);

}  // namespace hydro
