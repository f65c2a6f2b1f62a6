// The weir flow: the crest length and the head over the crest.
#include "calc/adapters.hpp"
#include "hydraulics/answer_bounds.hpp"
#include "hydraulics/weir_calculation.hpp"

namespace hydro::calc {
namespace {

CaseOutcome runWeir(CaseInputs& inputs, const TextSlots&) {
  WeirResult r = computeWeirFlow({inputs.number("weirCrestLengthM"), inputs.number("weirHeadM")});
  CaseOutcome outcome;
  outcome.results = RecordValue::object()
                        .set("weirFlowLps", RecordValue::number(r.weirFlowLps))
                        .set("shownWeirFlowLps", RecordValue::number(r.shownWeirFlowLps));
  return outcome;
}

}  // namespace

Calculation weirCalculation() {
  return {
      .name = "weir",
      .summary = "the flow over a rectangular measuring weir",
      .inputs = {{.key = "weirCrestLengthM", .bounds = kWeirCrestLengthM},
                 {.key = "weirHeadM", .bounds = kWeirHeadM}},
      .resultColumns = {"weirFlowLps", "shownWeirFlowLps"},
      .labels = {{"shownWeirFlowLps", Text::WeirFlowLabel}},
      .run = runWeir,
  };
}

}  // namespace hydro::calc
