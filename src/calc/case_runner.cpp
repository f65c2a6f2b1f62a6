#include "calc/case_runner.hpp"

#include "platform/base/fault.hpp"

namespace hydro::calc {

CaseRecord runCase(const Calculation& calculation, const RawCase& rawCase, long caseNumber,
                   const TextSlots& texts) {
  CaseRecord record;
  record.caseNumber = caseNumber;
  auto checked = checkInputs(calculation.inputs, rawCase);
  if (auto* error = std::get_if<CaseError>(&checked)) {
    record.error = std::move(*error);
    return record;
  }
  try {
    CaseInputs& inputs = std::get<CaseInputs>(checked);
    CaseOutcome outcome = calculation.run(inputs, texts);
    if (outcome.error) {
      record.error = std::move(outcome.error);
      if (rawCase.line > 0)
        record.error->message =
            "line " + std::to_string(rawCase.line) + ": " + record.error->message;
      return record;
    }
    record.inputs = inputs.echo();
    record.results = std::move(outcome.results);
    record.refusal = std::move(outcome.refusal);
    record.designed = std::move(outcome.designed);
  } catch (const RuntimeFault& fault) {
    // A fault the dialogue would end its run with ("Overflow"): this case alone stops.
    record = CaseRecord{};
    record.caseNumber = caseNumber;
    std::string message = "the calculation stopped: " + fault.describe();
    if (rawCase.line > 0) message = "line " + std::to_string(rawCase.line) + ": " + message;
    record.error = CaseError{std::nullopt, message};
  }
  return record;
}

}  // namespace hydro::calc
