// What the energy figures read of a designed turbine: the design's own part-load rows, in
// order of rising flow, and its price.
#pragma once

#include <vector>

#include "turbine/turbine_design.hpp"

namespace hydro {

// A view of a design for the energy figures; the design must outlive it.
class EnergyTurbine {
 public:
  explicit EnergyTurbine(const TurbineDesign& design);
  explicit EnergyTurbine(TurbineDesign&&) = delete;

  const TurbineDesign& design() const { return *design_; }
  // The design's rows (1 to 5, or 1 to 3 and 6 to 9 for a divided runner) by rising flow; of
  // rows of equal flow the one of greater power comes last.
  const std::vector<const PartLoadRow*>& rowsByFlow() const { return byFlow_; }
  // Row 1's flow, the most the turbine passes; 0 for a design without rows.
  double turbineFlowLps() const;
  // The largest electric power among the rows, and the least flow that gives it: where a
  // penstock loses much head, row 1 can give less than a row of smaller flow.
  double installedKw() const { return installedKw_; }
  double installedFlowLps() const { return installedFlowLps_; }
  // The price in whole euros, by the price rule of the report.
  double turbinePriceEur() const { return double(design_->price.turbinePriceEur); }

 private:
  const TurbineDesign* design_;
  std::vector<const PartLoadRow*> byFlow_;
  double installedKw_ = 0;
  double installedFlowLps_ = 0;
};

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
