/*
 * Sorts pointers to a design's part-load rows by flow and answers what power a flow gives.
 * electricKwAt interpolates between neighbouring rows, and bestOperatingPoint uses it to weigh the
 * fully opened flow against the smaller rows. The pointers lead into the design's own rows, so
 * those must not be changed or moved while the view is in use.
 */
#include "energy/energy_turbine.hpp"

#include <algorithm>

namespace hydro {

EnergyTurbine::EnergyTurbine(const TurbineDesign& design) : design_(&design) {
  for (const PartLoadRow& row : design.partLoadRows) byFlow_.push_back(&row);
  // Rows of equal flow keep the greater power, which the sort leaves last.
  std::sort(byFlow_.begin(), byFlow_.end(), [](const PartLoadRow* a, const PartLoadRow* b) {
    if (a->flowLps != b->flowLps) return a->flowLps < b->flowLps;
    return a->electricKw < b->electricKw;
  });
  for (const PartLoadRow* row : byFlow_)
    if (double(row->electricKw) > installedKw_) {
      // The strict comparison over rising flows keeps the least flow among rows of equal greatest
      // power.
      installedKw_ = double(row->electricKw);
      installedFlowLps_ = double(row->flowLps);
    }
}

double EnergyTurbine::turbineFlowLps() const {
  return design_->partLoadRows.empty() ? 0 : double(design_->partLoadRows.front().flowLps);
}

double electricKwAt(const EnergyTurbine& turbine, double turbineFlowLps) {
  const std::vector<const PartLoadRow*>& rows = turbine.rowsByFlow();
  if (rows.empty() || turbineFlowLps < double(rows.front()->flowLps)) return 0;
  // The first row whose flow is above this one; the flow lies between it and the row before.
  auto above = std::upper_bound(
      rows.begin(), rows.end(), turbineFlowLps,
      [](double flowLps, const PartLoadRow* row) { return flowLps < double(row->flowLps); });
  if (above == rows.end()) return double(rows.back()->electricKw);
  const PartLoadRow& low = **(above - 1);
  // upper_bound makes this row's flow greater than the low row's, so the division below is never
  // by zero. Between 100 l/s at 10 kW and 200 l/s at 30 kW, 150 l/s gives share 0.5 and 20 kW.
  const PartLoadRow& high = **above;
  const double lowLps = double(low.flowLps), lowKw = double(low.electricKw);
  double share = (turbineFlowLps - lowLps) / (double(high.flowLps) - lowLps);
  return lowKw + share * (double(high.electricKw) - lowKw);
}

TurbineAtFlow bestOperatingPoint(const EnergyTurbine& turbine, double availableFlowLps) {
  const double openedLps = std::min(std::max(availableFlowLps, 0.0), turbine.turbineFlowLps());
  TurbineAtFlow best{openedLps, electricKwAt(turbine, openedLps)};
  // Power is linear between rows, so its peak lies at a row or at the opened flow. With a further
  // row of 300 l/s at 25 kW, 250 l/s gives 27.5 kW, and the 200 l/s row wins with 30.
  for (const PartLoadRow* row : turbine.rowsByFlow())
    if (double(row->flowLps) <= openedLps && double(row->electricKw) > best.electricKw)
      best = {double(row->flowLps), double(row->electricKw)};
  if (best.electricKw <= 0) return {};
  return best;
}

}  // namespace hydro
