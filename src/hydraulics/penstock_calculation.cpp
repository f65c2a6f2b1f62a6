#include "hydraulics/penstock_calculation.hpp"

#include "hydraulics/detail/penstock_formulas.hpp"
#include "hydraulics/net_head.hpp"

namespace hydro {

void advisePenstockDiameters(const PenstockInputs& inputs, PenstockResult& result) {
  result.minDiameterDm = minDiameterDm(inputs.designFlowLps);
  result.maxDiameterDm = maxDiameterDm(inputs.designFlowLps);
  result.minAdvisedDiameterMm = shownAdvisedDiameterMm(result.minDiameterDm);
  result.maxAdvisedDiameterMm = shownAdvisedDiameterMm(result.maxDiameterDm);
  result.lowestDiameterMm = lowestDiameterMm(result.minDiameterDm);
  result.highestDiameterMm = highestDiameterMm(result.maxDiameterDm);
}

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
}

PenstockResult computePenstock(const PenstockInputs& inputs) {
  PenstockResult result;
  advisePenstockDiameters(inputs, result);
  checkPenstockDiameter(inputs, result);
  if (result.refusal == PenstockRefusal::None) computePenstockLosses(inputs, result);
  return result;
}

std::string_view refusalCode(PenstockRefusal refusal) {
  return refusal == PenstockRefusal::DiameterOutOfRange ? "diameterOutOfRange" : "";
}

std::optional<Text> refusalText(PenstockRefusal refusal) {
  if (refusal == PenstockRefusal::DiameterOutOfRange) return Text::DiameterQuestion;
  return std::nullopt;
}

}  // namespace hydro
