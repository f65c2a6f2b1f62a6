/*
 * Runs the sizing steps in the order they depend on one another, with the design as the shared
 * state that each step reads and extends. The first three phases follow one another, and a refusal
 * ends a phase at once, leaving in the design what earlier steps wrote. designFromFlow chains them
 * without a screen. The remaining functions work on the flows and heads of a sized design.
 */
#include "turbine/design_phases.hpp"

#include "turbine/designation.hpp"
#include "turbine/part_load_table.hpp"
#include "turbine/price_estimate.hpp"
#include "turbine/sizing_steps.hpp"

namespace hydro {
namespace {

bool refused(TurbineRefusal r) {
  return r != TurbineRefusal::None;
}

}  // namespace

TurbineRefusal proposeRunnerWidth(TurbineDesign& design, const HydraulicValues& penstock,
                                  const TurbineSettings& settings) {
  if (TurbineRefusal r = estimateFirstPower(design, penstock, settings); refused(r)) return r;
  if (TurbineRefusal r = proposeWidth(design, settings); refused(r)) return r;
  // Kept apart because the typed width later replaces runnerWidthCm, while designFromFlow still
  // needs the proposal as its default.
  design.proposedWidthCm = design.runnerWidthCm;
  if (TurbineRefusal r = checkTypedFlow(design); refused(r)) return r;
  return checkProposedWidth(design, settings);
}

RunnerSizing sizeRunnerAtWidth(TurbineDesign& design, const HydraulicValues& penstock,
                               const TurbineSettings& settings) {
  // False here: the width is refused before a turbine flow exists.
  if (TurbineRefusal r = checkTypedWidth(design, settings); refused(r)) return {r, false};
  adjustWidth(design);
  computeTurbineFlow(design, penstock, settings);
  // True even on refusal, since the flow was computed just above and the caller can still print
  // it.
  if (TurbineRefusal r = checkTurbinePower(design, settings); refused(r)) return {r, true};
  computeSmallestFlow(design);
  return {TurbineRefusal::None, true};
}

TurbineRefusal completeRunner(TurbineDesign& design, const HydraulicValues& penstock,
                              const TurbineSettings& settings) {
  if (TurbineRefusal r = computeSpeedAndShaft(design, penstock, settings); refused(r)) return r;
  // Compartments, length and spans are settled before buildModelName, which takes its letter from
  // the final span count.
  countCompartments(design);
  computeRunnerLength(design);
  countSpans(design);
  adjustSpans(design);
  buildModelName(design);
  countRotors(design);
  countSpacers(design);
  computeGateTorque(design);
  estimatePrice(design, settings);
  // Scaled last, so the steps above, price included, work with the unscaled figure.
  design.kwPerRpm = store(double(design.kwPerRpm) * 10);
  return TurbineRefusal::None;
}

DesignOutcome designFromFlow(TurbineDesign& design, const HydraulicValues& penstock,
                             const TurbineSettings& settings, const DesignAnswers& answers) {
  if (TurbineRefusal r = proposeRunnerWidth(design, penstock, settings); refused(r))
    return {r, false};
  design.runnerWidthCm = answers.runnerWidthCm.value_or(design.proposedWidthCm);
  if (TurbineRefusal r = sizeRunnerAtWidth(design, penstock, settings).refusal; refused(r))
    return {r, false};
  // Saved before divideRunner changes the design, so the outcome tells whether the question
  // applied at that point.
  const bool asked = asksDividedRunner(design);
  if (asked && answers.dividedRunner) divideRunner(design);
  return {completeRunner(design, penstock, settings), asked};
}

// Makes a single correction, not a loop to convergence: the old flow gives the net head, and that
// head gives the new flow. The operating point therefore still belongs to the old flow.
void retakeTurbineFlow(TurbineDesign& design, const HydraulicValues& penstock,
                       const TurbineSettings& settings) {
  design.operatingPoint = operatingPointAt(penstock, design.enteredHeadM, design.turbineFlowLps);
  design.turbineFlowLps =
      turbineFlowAt(design.runnerWidthCm, design.operatingPoint.netHeadM, settings);
}

TurbineRefusal buildPartLoadTable(TurbineDesign& design, const HydraulicValues& penstock,
                                  const TurbineSettings& settings) {
  // Worked out again because retakeTurbineFlow may have changed the flow since the last point.
  design.operatingPoint = operatingPointAt(penstock, design.enteredHeadM, design.turbineFlowLps);
  // A penstock sized again on the result screen may lose the whole head: such a design is
  // refused like the others that leave no net head.
  if (design.operatingPoint.netHeadM <= 0) return TurbineRefusal::NoNetHead;
  for (int row : partLoadRowsFor(design.minFlowDivisor))
    buildPartLoadRow(row, design, penstock, settings);
  return TurbineRefusal::None;
}

// Returns the point without storing it, so design.operatingPoint stays as the displays left it.
OperatingPoint ratedOperatingPoint(const TurbineDesign& design, const HydraulicValues& penstock) {
  return operatingPointAt(penstock, design.enteredHeadM, design.ratedFlowLps);
}

}  // namespace hydro
