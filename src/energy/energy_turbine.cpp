#include "energy/energy_turbine.hpp"

#include <algorithm>

#include "turbine/part_load_table.hpp"
#include "turbine/price_estimate.hpp"

namespace hydro {

EnergyTurbine energyTurbineOf(const TurbineDesign& design, const TurbineSettings& settings) {
  EnergyTurbine turbine;
  for (int row : partLoadRowsFor(design.minFlowDivisor)) {
    const PartLoadRow& stored = design.rows[row];
    turbine.rows.push_back({double(stored.flowLps), double(stored.electricKw)});
  }
  const PartLoadRow& first = design.rows[1];
  turbine.ratedElectricKw = double(first.electricKw);
  turbine.turbineFlowLps = double(first.flowLps);
  // Rows of equal flow keep the greater power, which the stable sort leaves last.
  std::stable_sort(turbine.rows.begin(), turbine.rows.end(),
                   [](const PowerPoint& a, const PowerPoint& b) {
                     if (a.flowLps != b.flowLps) return a.flowLps < b.flowLps;
                     return a.electricKw < b.electricKw;
                   });
  turbine.turbinePriceEur = double(turbinePriceEur(design, settings));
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
