// The penstock sizing: the flow, the head and the pipe.
#include "calc/adapters.hpp"
#include "calc/calc_texts.hpp"
#include "calc/result_fields.hpp"
#include "calc/shortest_number.hpp"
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

// Why the diameter is refused, in the command's own words (English: the text file has no line
// for the diameters the check accepts, only the two it advises): the diameter, the range this
// flow accepts and the advised diameters.
std::string diameterRefusalMessage(Single diameterMm, const PenstockResult& r) {
  return "D = " + shortestText(diameterMm) + " mm is not within " +
         shortestText(r.lowestDiameterMm) + " to " + std::to_string(r.highestDiameterMm) +
         " mm, the inner diameters this flow accepts (advised: " +
         shortestText(r.minAdvisedDiameterMm) + " to " + shortestText(r.maxAdvisedDiameterMm) +
         " mm)";
}

// The turbine's message for a pipe that eats the head, with the loss against the head.
std::string noNetHeadMessage(Single grossHeadM, const PenstockResult& r, const TextSlots& texts) {
  return messageText(texts, Text::PenstockLossMessage) + " (hf = " + shortestText(r.frictionLossM) +
         " m, H = " + shortestText(grossHeadM) + " m)";
}

}  // namespace

Refusal penstockRefusal(Single diameterMm, Single grossHeadM, const PenstockResult& r,
                        const TextSlots& texts) {
  const std::string message = r.refusal == PenstockRefusal::NoNetHead
                                  ? noNetHeadMessage(grossHeadM, r, texts)
                                  : diameterRefusalMessage(diameterMm, r);
  return Refusal{std::string(refusalCode(r.refusal)), message};
}

RecordValue penstockResults(const PenstockResult& r) {
  return resultRecord<PenstockResult>(r, kResults);
}

std::vector<std::string> penstockColumns() {
  return columnsOf<PenstockResult>(kResults);
}

namespace {

CaseOutcome runPenstock(CaseInputs& inputs, const TextSlots& texts) {
  const Single diameterMm = inputs.number("penstockDiameterMm");
  PenstockResult r =
      computePenstock({inputs.number("designFlowLps"), inputs.number("grossHeadM"), diameterMm,
                       inputs.number("penstockLengthM"), inputs.number("penstockStricklerK")});
  CaseOutcome outcome;
  if (r.refusal != PenstockRefusal::None) {
    outcome.refusal = penstockRefusal(diameterMm, inputs.number("grossHeadM"), r, texts);
    return outcome;
  }
  outcome.results = penstockResults(r);
  return outcome;
}

}  // namespace

Calculation penstockCalculation() {
  return {
      .name = "penstock",
      .summary = "the penstock: advised diameters, friction head loss, wall thickness",
      .inputs = {{.key = "designFlowLps", .bounds = kPenstockFlowLps, .unit = "l/s"},
                 {.key = "grossHeadM", .bounds = kPenstockGrossHeadM, .unit = "m"},
                 {.key = "penstockDiameterMm", .unit = "mm"},
                 {.key = "penstockLengthM", .bounds = kPenstockLengthM, .unit = "m"},
                 {.key = "penstockStricklerK", .bounds = kPipeStricklerK, .unit = "m^(1/3)/s"}},
      .resultColumns = penstockColumns(),
      .run = runPenstock,
  };
}

}  // namespace hydro::calc
