// The penstock sizing: the flow, the head and the pipe.
#include "calc/adapters.hpp"
#include "calc/result_fields.hpp"
#include "hydraulics/answer_bounds.hpp"
#include "hydraulics/penstock_calculation.hpp"

namespace hydro::calc {
namespace {

const ResultField<PenstockResult> kResults[] = {
    {"minDiameterDm", &PenstockResult::minDiameterDm},
    {"maxDiameterDm", &PenstockResult::maxDiameterDm},
    {"minAdvisedDiameterMm", &PenstockResult::minAdvisedDiameterMm},
    {"maxAdvisedDiameterMm", &PenstockResult::maxAdvisedDiameterMm},
    {"lowestDiameterMm", &PenstockResult::lowestDiameterMm},
    {"highestDiameterMm", &PenstockResult::highestDiameterMm},
    {"frictionLossM", &PenstockResult::frictionLossM},
    {"netHeadM", &PenstockResult::netHeadM},
    {"wallThicknessMm", &PenstockResult::wallThicknessMm},
    {"wallThicknessTotalMm", &PenstockResult::wallThicknessTotalMm},
};

CaseOutcome runPenstock(CaseInputs& inputs, const TextSlots& texts) {
  PenstockResult r =
      computePenstock({inputs.number("designFlowLps"), inputs.number("grossHeadM"),
                       inputs.number("penstockDiameterMm"), inputs.number("penstockLengthM"),
                       inputs.number("penstockStricklerK")});
  CaseOutcome outcome;
  outcome.refusal = refusalOf(r.refusal, texts);
  if (outcome.refusal) return outcome;
  outcome.results = resultRecord<PenstockResult>(r, kResults);
  return outcome;
}

}  // namespace

Calculation penstockCalculation() {
  return {
      .name = "penstock",
      .summary = "the penstock: advised diameters, friction head loss, wall thickness",
      .inputs = {{.key = "designFlowLps", .bounds = kPenstockFlowLps},
                 {.key = "grossHeadM", .bounds = kPenstockGrossHeadM},
                 {.key = "penstockDiameterMm"},
                 {.key = "penstockLengthM", .bounds = kPenstockLengthM},
                 {.key = "penstockStricklerK", .bounds = kPipeStricklerK}},
      .resultColumns = columnsOf<PenstockResult>(kResults),
      .labels = {{"designFlowLps", Text::FlowQuestion},
                 {"grossHeadM", Text::GrossHeadQuestion},
                 {"penstockDiameterMm", Text::DiameterQuestion},
                 {"penstockLengthM", Text::PenstockLengthQuestion},
                 {"penstockStricklerK", Text::StricklerQuestion},
                 {"minAdvisedDiameterMm", Text::MinDiameterLabel},
                 {"maxAdvisedDiameterMm", Text::MaxDiameterLabel},
                 {"wallThicknessTotalMm", Text::WallThicknessLabel}},
      .run = runPenstock,
  };
}

}  // namespace hydro::calc
