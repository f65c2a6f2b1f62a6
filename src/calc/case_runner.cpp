#include "calc/case_runner.hpp"

#include "calc/field_faults.hpp"
#include "platform/base/fault.hpp"

namespace hydro::calc {

CaseRecord runCase(const Calculation& calculation, const RawCase& rawCase, long caseNumber,
                   const TextSlots& texts) {
  CaseRecord record;
  record.caseNumber = caseNumber;
  auto checked = checkInputs(calculation.inputs, rawCase, texts);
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
        record.error->message = onLine(rawCase.line, record.error->message, texts.language());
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
    static const InEachLanguage kStopped{
        "le calcul s'est arrêté : ", "the calculation stopped: ", "el cálculo se detuvo: "};
    std::string message = kStopped.in(texts.language()) + fault.describe();
    if (rawCase.line > 0) message = onLine(rawCase.line, message, texts.language());
    record.error = CaseError{std::nullopt, message};
  }
  return record;
}

}  // namespace hydro::calc
