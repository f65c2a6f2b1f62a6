// The weir flow: the crest length and the head over the crest.
#include "calc/adapters.hpp"
#include "calc/result_fields.hpp"
#include "hydraulics/answer_bounds.hpp"
#include "hydraulics/weir_calculation.hpp"

namespace hydro::calc {
namespace {

// Used for both the record and the column list, so the two keep the same keys and order.
const ResultField<WeirResult> kResults[] = {
    {"weirFlowLps", &WeirResult::weirFlowLps},
    {"shownWeirFlowLps", &WeirResult::shownWeirFlowLps},
};

// The crest length comes first and the head second, by position. No range is tested here and no
// refusal is made: the limits stand in the field list of weirCalculation.
CaseOutcome runWeir(CaseInputs& inputs, const TextSlots&) {
  WeirResult r = computeWeirFlow({inputs.number("weirCrestLengthM"), inputs.number("weirHeadM")});
  CaseOutcome outcome;
  outcome.results = resultRecord<WeirResult>(r, kResults);
  return outcome;
}

}  // namespace

// The keys must match those runWeir reads.
Calculation weirCalculation() {
  return {
      .name = "weir",
      .summary = "the flow over a rectangular measuring weir",
      .inputs = {{.key = "weirCrestLengthM", .bounds = kWeirCrestLengthM, .unit = "m"},
                 {.key = "weirHeadM", .bounds = kWeirHeadM, .unit = "m"}},
      .resultColumns = columnsOf<WeirResult>(kResults),
      .run = runWeir,
  };
}

}  // namespace hydro::calc
