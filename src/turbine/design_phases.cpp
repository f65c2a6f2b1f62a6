/*
 * Takes a turbine design through its phases on one shared DesignWork: a runner width is proposed,
 * the runner is sized at the chosen width, then completed. Later phases build on what earlier ones
 * left there, so the order is fixed, and the first refusal ends the phase. designFromFlow runs the
 * three in one go with given answers, and designOf copies the result out.
 */
#include "turbine/detail/design_phases.hpp"

#include "turbine/detail/designation.hpp"
#include "turbine/detail/part_load_table.hpp"
#include "turbine/detail/price_estimate.hpp"
#include "turbine/detail/sizing_steps.hpp"

namespace hydro {
namespace {

bool refused(TurbineRefusal r) {
  return r != TurbineRefusal::None;
}

}  // namespace

TurbineRefusal proposeRunnerWidth(DesignWork& design, const std::optional<Penstock>& penstock,
                                  const TurbineSettings& settings) {
  if (TurbineRefusal r = estimateFirstPower(design, penstock, settings); refused(r)) return r;
  if (TurbineRefusal r = proposeWidth(design, settings); refused(r)) return r;
  // Kept apart because runnerWidthCm is overwritten by the chosen width later; it is set even when
  // a check below refuses.
  design.proposedWidthCm = design.runnerWidthCm;
  if (TurbineRefusal r = checkTypedFlow(design); refused(r)) return r;
  return checkProposedWidth(design, settings);
}

RunnerSizing sizeRunnerAtWidth(DesignWork& design, const std::optional<Penstock>& penstock,
                               const TurbineSettings& settings) {
  // runnerWidthCm must hold the chosen width on entry; it is saved here, before adjustWidth can
  // change it.
  design.typedWidthCm = design.runnerWidthCm;
  design.dividedAnswer = false;
  if (TurbineRefusal r = checkTypedWidth(design, settings); refused(r)) return {r, false};
  adjustWidth(design);
  computeTurbineFlow(design, penstock, settings);
  // From here on the second member is true: the turbine flow has been computed even if the power
  // is refused.
  if (TurbineRefusal r = checkTurbinePower(design, settings); refused(r)) return {r, true};
  computeSmallestFlow(design);
  design.dividedQuestionAsked = asksDividedRunner(design);
  return {TurbineRefusal::None, true};
}

TurbineRefusal completeRunner(DesignWork& design, const std::optional<Penstock>& penstock,
                              const TurbineSettings& settings) {
  if (TurbineRefusal r = computeSpeedAndShaft(design, penstock, settings); refused(r)) return r;
  countCompartments(design);
  computeRunnerLength(design);
  countSpans(design);
  adjustSpans(design);
  buildModelName(design);
  countRotors(design);
  countSpacers(design);
  computeGateTorque(design);
  estimatePrice(design, settings);
  // Scaled in place after the other steps, which therefore work with the unscaled figure.
  design.kwPerRpm = store(double(design.kwPerRpm) * 10);
  return TurbineRefusal::None;
}

TurbineRefusal designFromFlow(DesignWork& design, const std::optional<Penstock>& penstock,
                              const TurbineSettings& settings, const DesignAnswers& answers) {
  if (TurbineRefusal r = proposeRunnerWidth(design, penstock, settings); refused(r)) return r;
  design.runnerWidthCm = answers.runnerWidthCm.value_or(design.proposedWidthCm);
  if (TurbineRefusal r = sizeRunnerAtWidth(design, penstock, settings).refusal; refused(r))
    return r;
  // The answer counts only when this width raised the question.
  if (design.dividedQuestionAsked && answers.dividedRunner) divideRunner(design);
  return completeRunner(design, penstock, settings);
}

void retakeTurbineFlow(DesignWork& design, const std::optional<Penstock>& penstock,
                       const TurbineSettings& settings) {
  // A single pass: net head at the old flow, then the flow at that head; operatingPoint stays that
  // of the old flow.
  design.operatingPoint = operatingPointAt(penstock, design.enteredHeadM, design.turbineFlowLps);
  design.turbineFlowLps =
      turbineFlowAt(design.runnerWidthCm, design.operatingPoint.netHeadM, settings);
}

TurbineRefusal buildPartLoadTable(DesignWork& design, const std::optional<Penstock>& penstock,
                                  const TurbineSettings& settings) {
  design.operatingPoint = operatingPointAt(penstock, design.enteredHeadM, design.turbineFlowLps);
  // A penstock sized again on the result screen may lose the whole head: such a design is
  // refused like the others that leave no net head.
  if (design.operatingPoint.netHeadM <= 0) return TurbineRefusal::NoNetHead;
  // Cleared after the refusal above, which leaves the earlier rows in place.
  design.partLoadRows.clear();
  for (int row : partLoadRowsFor(design.minFlowDivisor))
    design.partLoadRows.push_back(buildPartLoadRow(row, design, penstock, settings));
  return TurbineRefusal::None;
}

TurbineDesign designOf(const DesignWork& d, const std::optional<Penstock>& penstock,
                       const TurbineSettings& settings) {
  TurbineDesign design;
  design.inputs = {d.enteredHeadM, d.designFlowLps, d.typedWidthCm, d.dividedAnswer, penstock};
  design.turbine = d;
  // Has to come after the copy of d, which brings its own turbineFlowLps.
  design.turbine.turbineFlowLps = d.ratedFlowLps;  // as the width screen showed it
  design.operatingPoint = d.operatingPoint;
  // The point at the rated flow, beside operatingPoint, which may belong to a flow retaken since.
  design.ratedPoint = operatingPointAt(penstock, d.enteredHeadM, d.ratedFlowLps);
  design.partLoadRows = d.partLoadRows;
  design.price = {d.turbinePrice, turbinePriceEur(d, settings), d.rotorPrice, spareRotorPrice(d)};
  return design;
}

}  // namespace hydro
