#include "turbine/turbine_calculation.hpp"

#include "turbine/detail/design_phases.hpp"
#include "turbine/detail/sizing_steps.hpp"  // checkEnteredHead
#include "turbine/part_load_table.hpp"
#include "turbine/price_estimate.hpp"

namespace hydro {

HydraulicValues penstockOf(const TurbineInputs& inputs) {
  HydraulicValues penstock;
  if (!inputs.penstock) return penstock;
  penstock.penstockStatus = PenstockStatus::InUse;
  penstock.penstockDiameterMm = inputs.penstock->penstockDiameterMm;
  penstock.penstockLengthM = inputs.penstock->penstockLengthM;
  penstock.penstockStricklerK = inputs.penstock->penstockStricklerK;
  return penstock;
}

namespace {

// The figures the design reached; the part-load rows, the result screen's operating point and
// the prices only once the table is built.
TurbineResult resultOf(const TurbineDesign& d, const HydraulicValues& penstock,
                       const TurbineSettings& settings, TurbineRefusal refusal, bool tableBuilt) {
  TurbineResult r;
  r.refusal = refusal;
  r.reachedLimit = reachedLimit(refusal, d);
  r.proposedWidthCm = d.proposedWidthCm;
  r.runnerWidthCm = d.runnerWidthCm;
  r.minFlowDivisor = d.minFlowDivisor;
  r.modelName = d.modelName;
  r.turbineFlowLps = d.ratedFlowLps;  // the later halving of a divided table leaves it alone
  r.ratedFlowLps = d.ratedFlowLps;
  r.minFlowLps = d.minFlowLps;
  r.runnerSpeedRpm = d.runnerSpeedRpm;
  r.kwPerRpm = d.kwPerRpm;
  r.minShaftDiameterMm = d.minShaftDiameterMm;
  r.torqueClass = d.torqueClass;
  r.compartments = d.compartments;
  r.runnerLengthMm = d.runnerLengthMm;
  r.spans = d.spans;
  r.bladeBending = d.bladeBending;
  r.rotors = d.rotors;
  r.spacers = d.spacers;
  r.gateTorqueNm = d.gateTorqueNm;
  if (!tableBuilt) return r;
  r.ratedSpeedRpm = d.ratedSpeedRpm;
  r.runawaySpeedRpm = d.runawaySpeedRpm;
  r.operatingPoint = d.operatingPoint;
  r.ratedPoint = ratedOperatingPoint(d, penstock);
  for (int row : partLoadRowsFor(d.minFlowDivisor))
    r.partLoadRows.push_back({row, d.rows.at(static_cast<std::size_t>(row))});
  r.turbinePrice = d.turbinePrice;
  r.turbinePriceEur = turbinePriceEur(d, settings);
  r.rotorPrice = d.rotorPrice;
  r.spareRotorPrice = spareRotorPrice(d);
  return r;
}

}  // namespace

TurbineResult designTurbine(const TurbineInputs& inputs) {
  const TurbineSettings settings;
  const HydraulicValues penstock = penstockOf(inputs);
  TurbineDesign d;
  d.modelDigit = "5";
  d.enteredHeadM = inputs.grossHeadM;
  d.designFlowLps = inputs.designFlowLps;
  if (TurbineRefusal r = checkEnteredHead(d); r != TurbineRefusal::None)
    return resultOf(d, penstock, settings, r, false);
  const DesignOutcome outcome =
      designFromFlow(d, penstock, settings, {inputs.runnerWidthCm, inputs.dividedRunner});
  TurbineRefusal r = outcome.refusal;
  if (r == TurbineRefusal::None) {
    retakeTurbineFlow(d, penstock, settings);
    r = buildPartLoadTable(d, penstock, settings);
  }
  TurbineResult result = resultOf(d, penstock, settings, r, r == TurbineRefusal::None);
  result.dividedQuestionAsked = outcome.dividedQuestionAsked;
  return result;
}

}  // namespace hydro
