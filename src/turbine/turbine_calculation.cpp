/*
 * Runs a whole design in one pass over its own fresh working record: the head check, the sizing
 * from the flow, then the part-load table, with the first refusal ending the chain.
 */
#include "turbine/turbine_calculation.hpp"

#include "turbine/detail/design_phases.hpp"
#include "turbine/detail/limit_reached.hpp"
#include "turbine/detail/sizing_steps.hpp"  // checkEnteredHead

namespace hydro {

TurbineOutcome designTurbine(const TurbineInputs& inputs) {
  const TurbineSettings settings;
  DesignWork work;
  work.modelDigit = "5";
  work.enteredHeadM = inputs.grossHeadM;
  work.designFlowLps = inputs.designFlowLps;
  TurbineOutcome outcome;
  outcome.refusal = checkEnteredHead(work);
  if (outcome.refusal != TurbineRefusal::None) return outcome;
  outcome.refusal =
      designFromFlow(work, inputs.penstock, settings, {inputs.runnerWidthCm, inputs.dividedRunner});
  // Copied before the refusal is looked at, so a sizing that stopped later still reports its
  // proposal.
  outcome.proposedWidthCm = work.proposedWidthCm;
  if (outcome.refusal == TurbineRefusal::None) {
    retakeTurbineFlow(work, inputs.penstock, settings);
    outcome.refusal = buildPartLoadTable(work, inputs.penstock, settings);
  }
  // Reads the figures from the working record, which is gone once this returns.
  outcome.reachedLimit = reachedLimit(outcome.refusal, work);
  if (outcome.refusal != TurbineRefusal::None) return outcome;
  outcome.design = designOf(work, inputs.penstock, settings);
  outcome.design->inputs = inputs;
  return outcome;
}

}  // namespace hydro
