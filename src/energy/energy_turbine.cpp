#include "energy/energy_turbine.hpp"

#include <algorithm>

namespace hydro {

EnergyTurbine energyTurbineOf(const TurbineDesign& design) {
  const std::vector<PartLoadRow>& rows = design.partLoadRows;
  EnergyTurbine turbine;
  for (const PartLoadRow& row : rows)
    turbine.rows.push_back({double(row.flowLps), double(row.electricKw)});
  if (!rows.empty()) {
    turbine.ratedElectricKw = double(rows.front().electricKw);
    turbine.turbineFlowLps = double(rows.front().flowLps);
  }
  // Rows of equal flow keep the greater power, which the sort leaves last.
  std::sort(turbine.rows.begin(), turbine.rows.end(), [](const PowerPoint& a, const PowerPoint& b) {
    if (a.flowLps != b.flowLps) return a.flowLps < b.flowLps;
    return a.electricKw < b.electricKw;
  });
  turbine.turbinePriceEur = double(design.price.turbinePriceEur);
  return turbine;
}

double electricKwAt(const EnergyTurbine& turbine, double turbineFlowLps) {
  const std::vector<PowerPoint>& rows = turbine.rows;
  if (rows.empty() || turbineFlowLps < rows.front().flowLps) return 0;
  // The first row whose flow is above this one; the flow lies between it and the row before.
  auto above =
      std::upper_bound(rows.begin(), rows.end(), turbineFlowLps,
                       [](double flowLps, const PowerPoint& row) { return flowLps < row.flowLps; });
  if (above == rows.end()) return rows.back().electricKw;
  const PowerPoint& low = *(above - 1);
  const PowerPoint& high = *above;
  double share = (turbineFlowLps - low.flowLps) / (high.flowLps - low.flowLps);
  return low.electricKw + share * (high.electricKw - low.electricKw);
}

}  // namespace hydro
