/*
 * Sizes a penstock in phases that share one PenstockResult, each reading what earlier ones wrote
 * there. The flow gives the advised and accepted diameters, the check sets the refusal, the losses
 * give the net head, wall and steel, and the surge phase reads the wall, the loss and the advised
 * diameters. computePenstock stops at the first refusal, while describePenstock runs the same
 * phases without the checks.
 */
#include "hydraulics/penstock_calculation.hpp"

#include "hydraulics/detail/penstock_formulas.hpp"
#include "hydraulics/net_head.hpp"
#include "hydraulics/penstock_steel.hpp"

namespace hydro {

// At 100 L/s the diameters are about 1.785 and 2.914 dm: 178 and 291 mm are advised, and about
// 151.7 to 335 mm accepted, so the accepted range is wider than the advice.
void advisePenstockDiameters(const PenstockInputs& inputs, PenstockResult& result) {
  result.minDiameterDm = minDiameterDm(inputs.designFlowLps);
  result.maxDiameterDm = maxDiameterDm(inputs.designFlowLps);
  result.minAdvisedDiameterMm = shownAdvisedDiameterMm(result.minDiameterDm);
  result.maxAdvisedDiameterMm = shownAdvisedDiameterMm(result.maxDiameterDm);
  result.lowestDiameterMm = lowestDiameterMm(result.minDiameterDm);
  result.highestDiameterMm = highestDiameterMm(result.maxDiameterDm);
}

// Writes the refusal both ways, so a good diameter clears the refusal of an earlier one; the range
// must already be there from advisePenstockDiameters.
void checkPenstockDiameter(const PenstockInputs& inputs, PenstockResult& result) {
  result.refusal =
      diameterAccepted(inputs.penstockDiameterMm, result.lowestDiameterMm, result.highestDiameterMm)
          ? PenstockRefusal::None
          : PenstockRefusal::DiameterOutOfRange;
}

void computePenstockLosses(const PenstockInputs& inputs, PenstockResult& result) {
  const Penstock pipe{inputs.penstockDiameterMm, inputs.penstockLengthM, inputs.penstockStricklerK};
  const OperatingPoint point = operatingPointAt(pipe, inputs.grossHeadM, inputs.designFlowLps);
  result.frictionLossM = point.frictionLossM;
  result.netHeadM = point.netHeadM;
  result.wallThicknessMm = wallThicknessMm(inputs.penstockDiameterMm, inputs.grossHeadM);
  result.wallThicknessTotalMm = wallThicknessTotalMm(result.wallThicknessMm);
  result.steelKg = penstockSteelKg(inputs.penstockDiameterMm, result.wallThicknessTotalMm,
                                   inputs.penstockLengthM);
}

void computePenstockSurge(const PenstockInputs& inputs, const SurgeOptions& surge,
                          PenstockResult& result) {
  result.surge = penstockSurge({inputs.designFlowLps, inputs.grossHeadM, inputs.penstockDiameterMm,
                                inputs.penstockLengthM, result.wallThicknessMm,
                                surge.gateClosingTimeS, surge.allowableStressMpa});
  // Drops earlier warnings, so running this phase again on the same result does not repeat them.
  result.warnings.clear();
  if (double{result.frictionLossM} > double{inputs.grossHeadM} / 3)
    result.warnings.push_back(PenstockWarning::LosesOneThird);
  if (inputs.penstockDiameterMm < result.minAdvisedDiameterMm ||
      inputs.penstockDiameterMm > result.maxAdvisedDiameterMm)
    result.warnings.push_back(PenstockWarning::DiameterOutsideAdvice);
  // stressHolds is empty without an allowable stress, and an empty optional does not equal false,
  // so only a stress found too high warns.
  if (result.surge && result.surge->stressHolds == false)
    result.warnings.push_back(PenstockWarning::SurgeStressAboveAllowable);
}

PenstockResult computePenstock(const PenstockInputs& inputs, const SurgeOptions& surge) {
  PenstockResult result;
  advisePenstockDiameters(inputs, result);
  checkPenstockDiameter(inputs, result);
  if (result.refusal != PenstockRefusal::None) return result;
  computePenstockLosses(inputs, result);
  // The loss, net head, wall and steel stay in the refused result; its surge and warnings stay
  // empty.
  if (result.netHeadM <= 0) {
    result.refusal = PenstockRefusal::NoNetHead;
    return result;
  }
  computePenstockSurge(inputs, surge, result);
  return result;
}

// The refusal stays None here, even for a pipe that leaves no net head.
PenstockResult describePenstock(const PenstockInputs& inputs, const SurgeOptions& surge) {
  PenstockResult result;
  advisePenstockDiameters(inputs, result);
  computePenstockLosses(inputs, result);
  computePenstockSurge(inputs, surge, result);
  return result;
}

std::string_view refusalCode(PenstockRefusal refusal) {
  switch (refusal) {
    case PenstockRefusal::DiameterOutOfRange:
      return "diameterOutOfRange";
    case PenstockRefusal::NoNetHead:
      return "noNetHead";
    case PenstockRefusal::None:
      break;
  }
  return "";
}

std::optional<Text> refusalText(PenstockRefusal refusal) {
  switch (refusal) {
    case PenstockRefusal::DiameterOutOfRange:
      return Text::DiameterQuestion;
    case PenstockRefusal::NoNetHead:
      return Text::PenstockLossMessage;
    case PenstockRefusal::None:
      break;
  }
  return std::nullopt;
}

}  // namespace hydro
