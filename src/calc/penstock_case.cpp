// The penstock sizing: the flow, the head and the pipe.
#include "calc/adapters.hpp"
#include "hydraulics/answer_bounds.hpp"
#include "hydraulics/penstock_calculation.hpp"

namespace hydro::calc {
namespace {

CaseOutcome runPenstock(CaseInputs& inputs, const TextSlots& texts) {
  PenstockResult r =
      computePenstock({inputs.number("designFlowLps"), inputs.number("grossHeadM"),
                       inputs.number("penstockDiameterMm"), inputs.number("penstockLengthM"),
                       inputs.number("penstockStricklerK")});
  CaseOutcome outcome;
  if (r.refusal != PenstockRefusal::None) {
    outcome.refusal = refusalOf(refusalCode(r.refusal), *refusalText(r.refusal), texts);
    return outcome;
  }
  auto number = RecordValue::number;
  outcome.results = RecordValue::object()
                        .set("minDiameterDm", number(r.minDiameterDm))
                        .set("maxDiameterDm", number(r.maxDiameterDm))
                        .set("minAdvisedDiameterMm", number(r.minAdvisedDiameterMm))
                        .set("maxAdvisedDiameterMm", number(r.maxAdvisedDiameterMm))
                        .set("lowestDiameterMm", number(r.lowestDiameterMm))
                        .set("highestDiameterMm", RecordValue::whole(r.highestDiameterMm))
                        .set("frictionLossM", number(r.frictionLossM))
                        .set("netHeadM", number(r.netHeadM))
                        .set("wallThicknessMm", number(r.wallThicknessMm))
                        .set("wallThicknessTotalMm", number(r.wallThicknessTotalMm));
  return outcome;
}

}  // namespace

Calculation penstockCalculation() {
  return {
      .name = "penstock",
      .summary = "the penstock: advised diameters, friction head loss, wall thickness",
      .inputs = {{.key = "designFlowLps", .bounds = kPenstockFlowLps},
                 {.key = "grossHeadM",
                  .accepts = penstockHeadAccepted,
                  .acceptedValues = "above 0"},
                 {.key = "penstockDiameterMm"},
                 {.key = "penstockLengthM", .bounds = kPenstockLengthM},
                 {.key = "penstockStricklerK", .bounds = kPipeStricklerK}},
      .resultColumns = {"minDiameterDm", "maxDiameterDm", "minAdvisedDiameterMm",
                        "maxAdvisedDiameterMm", "lowestDiameterMm", "highestDiameterMm",
                        "frictionLossM", "netHeadM", "wallThicknessMm", "wallThicknessTotalMm"},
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
