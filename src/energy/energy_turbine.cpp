#include "energy/energy_turbine.hpp"

#include <algorithm>

namespace hydro {

EnergyTurbine energyTurbineOf(std::vector<PowerPoint> rows, double turbinePriceEur) {
  EnergyTurbine turbine;
  if (!rows.empty()) {
    turbine.ratedElectricKw = rows.front().electricKw;
    turbine.turbineFlowLps = rows.front().flowLps;
  }
  turbine.rows = std::move(rows);
  // Rows of equal flow keep the greater power, which the sort leaves last.
  std::sort(turbine.rows.begin(), turbine.rows.end(), [](const PowerPoint& a, const PowerPoint& b) {
    if (a.flowLps != b.flowLps) return a.flowLps < b.flowLps;
    return a.electricKw < b.electricKw;
  });
  for (const PowerPoint& row : turbine.rows)
    if (row.electricKw > turbine.installedKw) {
      turbine.installedKw = row.electricKw;
      turbine.installedFlowLps = row.flowLps;
    }
  turbine.turbinePriceEur = turbinePriceEur;
  return turbine;
}

namespace {

std::vector<PowerPoint> powerPointsOf(const std::vector<PartLoadRow>& rows) {
  std::vector<PowerPoint> points;
  for (const PartLoadRow& row : rows)
    points.push_back({double(row.flowLps), double(row.electricKw)});
  return points;
}

}  // namespace

EnergyTurbine energyTurbineOf(const TurbineDesign& design) {
  return energyTurbineOf(powerPointsOf(design.partLoadRows), double(design.price.turbinePriceEur));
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

TurbineAtFlow bestOperatingPoint(const EnergyTurbine& turbine, double availableFlowLps) {
  const double openedLps = std::min(std::max(availableFlowLps, 0.0), turbine.turbineFlowLps);
  TurbineAtFlow best{openedLps, electricKwAt(turbine, openedLps)};
  for (const PowerPoint& row : turbine.rows)
    if (row.flowLps <= openedLps && row.electricKw > best.electricKw)
      best = {row.flowLps, row.electricKw};
  if (best.electricKw <= 0) return {};
  return best;
}

}  // namespace hydro
