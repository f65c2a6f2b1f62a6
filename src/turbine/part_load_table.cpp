/*
 * Builds part-load rows, taking the flow share, efficiency and power limit from a fixed rule for
 * the row number. The rows share one DesignWork and must be built once each in the order
 * partLoadRowsFor gives: row 6 halves turbineFlowLps in the record, and rows 7 to 9 take their
 * shares of that half. The rated and runaway speeds are written to the same record along the way.
 */
#include "turbine/detail/part_load_table.hpp"

#include "hydraulics/net_head.hpp"
#include "turbine/detail/sizing_steps.hpp"
#include "turbine/detail/turbine_math.hpp"

namespace hydro {
namespace {

struct RowRule {
  double flowFactor;  // of turbineFlowLps (of the half flow for rows 6 to 9)
  double turbineEfficiency;
  double lowPowerLimitKw;
};

RowRule ruleFor(int row) {
  switch (row) {
    case 1:
      return {1, k(0.77), 20};
    case 2:
      return {k(0.75), k(0.82), 20};
    case 3:
      return {k(0.5), k(0.76), 20};
    case 4:
      return {k(0.4), k(0.68), 20};
    case 5:
      return {k(0.3), k(0.55), 12};
    case 6:
      return {k(0.75), k(0.82), 20};
    case 7:
      return {k(0.5), k(0.76), 20};
    case 8:
      return {k(0.4), k(0.68), 20};
    case 9:
      return {k(0.3), k(0.55), 12};
    default:
      throw RuntimeFault("Subscript out of range");
  }
}

}  // namespace

std::vector<int> partLoadRowsFor(Integer minFlowDivisor) {
  if (minFlowDivisor == 4) return {1, 2, 3, 6, 7, 8, 9};
  return {1, 2, 3, 4, 5};
}

bool rowShowsHeadLabel(int row) {
  return row != 4 && row != 5;
}

Single generatorEfficiency(int row, Single shaftKw) {
  Single efficiency = 86;
  // Both tests are strict, so a power exactly at a limit keeps 86; 15 kW gives 80 in row 4 but 86
  // in row 5.
  if (shaftKw < ruleFor(row).lowPowerLimitKw) efficiency = 80;
  if (shaftKw > 60) efficiency = 89;
  return efficiency;
}

PartLoadRow buildPartLoadRow(int row, DesignWork& design, const std::optional<Penstock>& penstock,
                             const TurbineSettings& settings) {
  const RowRule rule = ruleFor(row);
  const OperatingPoint& operatingPoint = design.operatingPoint;
  Single flowLps = operatingPoint.flowLps;
  Single netHeadM = operatingPoint.netHeadM;
  if (row >= 2) {
    // From 400 l/s, row 6 leaves 200 in the record and itself runs at 150.
    if (row == 6) design.turbineFlowLps = store(double(design.turbineFlowLps) / 2);
    flowLps = store(rule.flowFactor * double(design.turbineFlowLps));
    netHeadM = operatingPointAt(penstock, operatingPoint.grossHeadM, flowLps).netHeadM;
  }
  PartLoadRow r;
  r.number = row;
  // Cut down to tenths of a kW: 20 m and 200 l/s in row 1 give 302 tenths, so 30.2 kW.
  r.shaftKw = store(
      intFloor(double(netHeadM) * k(9.81) * double(flowLps) * rule.turbineEfficiency / 100) / 10);
  if (row == 4 || row == 8)
    design.runawaySpeedRpm = store(intFloor(double(design.runnerSpeedRpm) * k(1.8)));
  const Single efficiency = generatorEfficiency(row, r.shaftKw);
  r.electricKw = store(intFloor(double(r.shaftKw) * double(efficiency)) / 100);
  r.netHeadM = netHeadM;
  // From row 2 on the flow is shown in whole l/s, though the power above used the uncut flow.
  r.flowLps = row == 1 ? design.turbineFlowLps : store(intFloor(double(flowLps)));
  // For a divided runner, row 6 overwrites the speed taken in row 2.
  if (row == 2 || row == 6) design.ratedSpeedRpm = runnerSpeedAt(netHeadM, settings);
  return r;
}

}  // namespace hydro
