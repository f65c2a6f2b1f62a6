/*
 * Takes one raw case to a finished record. The identifier and the kept values are moved out first,
 * so the check of the fields sees only what is left; the checked inputs then go through the
 * calculation's function, and its outcome is moved into the record. Each stage can end the case
 * with an error in the record. A RuntimeFault from the run becomes such an error too, so a batch
 * can go on to its next case.
 */
#include "calc/case_runner.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "calc/field_faults.hpp"
#include "platform/base/fault.hpp"

namespace hydro::calc {
namespace {

std::string onLineOf(const RawCase& rawCase, std::string message, Language language) {
  // A line of 0 or less means the case has no place in a file, and the message stays as it is.
  if (rawCase.line > 0) message = onLine(rawCase.line, message, language);
  return message;
}

bool isKept(const KeptNames& kept, std::string_view name) {
  return std::find(kept.begin(), kept.end(), name) != kept.end();
}

// The identifier of a JSON case: a text or a number as given.
std::optional<RecordValue> idOfJson(const nlohmann::json& value) {
  if (value.is_string()) return RecordValue::text(value.get<std::string>());
  // An unsigned value above the largest long long, such as 9223372036854775808, would not survive
  // the conversion, so it falls through to the decimal below.
  if (value.is_number_integer() &&
      !(value.is_number_unsigned() &&
        value.get<std::uint64_t>() > std::uint64_t(std::numeric_limits<long long>::max())))
    return RecordValue::whole(value.get<long long>());
  if (value.is_number()) return RecordValue::decimal(value.get<double>());
  return std::nullopt;
}

// Moves the identifier and the kept values of the case into the record; an error for an
// identifier that is neither a text nor a number.
std::optional<CaseError> takeTags(RawCase& rawCase, const KeptNames& kept, CaseRecord& record,
                                  const FigureWords& words) {
  const Language language = words.language();
  if (rawCase.object) {
    nlohmann::json& object = *rawCase.object;
    if (auto id = object.find(kIdKey); id != object.end()) {
      // A null id counts as no id, yet it is still erased with the others.
      if (!id->is_null()) {
        record.id = idOfJson(*id);
        if (!record.id)
          return CaseError{
              kIdKey,
              onLineOf(rawCase,
                       fieldProblemText(kIdKey, {FieldFault::NotTextOrNumber, id->dump()}, words),
                       language)};
      }
      object.erase(id);
    }
    // JSON values are recorded in the order of the --keep names, and an absent member is skipped;
    // CSV values below follow the order of the columns.
    for (const std::string& name : kept) {
      if (auto member = object.find(name); member != object.end()) {
        record.kept.push_back({name, std::move(*member)});
        object.erase(member);
      }
    }
    return std::nullopt;
  }
  auto& texts = rawCase.texts;
  // Holds views of the keys inside texts, so nothing may be erased from texts until the loop is
  // over. That is why the removal is a separate step after it.
  std::vector<std::string_view> taken;
  for (auto& [key, text] : texts) {
    const bool id = key == kIdKey;
    if (!id && !isKept(kept, key)) continue;
    if (std::find(taken.begin(), taken.end(), key) != taken.end())
      return CaseError{
          key, onLineOf(rawCase, fieldProblemText(key, {FieldFault::GivenTwice}, words), language)};
    taken.push_back(key);
    // An empty id cell leaves the record without an identifier.
    if (id && !text.empty()) record.id = RecordValue::text(text);
    if (!id) record.kept.push_back({key, nlohmann::json(std::move(text))});
  }
  std::erase_if(texts,
                [&](const auto& cell) { return cell.first == kIdKey || isKept(kept, cell.first); });
  return std::nullopt;
}

}  // namespace

CaseRecord runCase(const Calculation& calculation, RawCase& rawCase, long caseNumber,
                   const TextSlots& texts, const BatchSettings& batch) {
  CaseRecord record;
  record.caseNumber = caseNumber;
  // A case that already carries a fault has nothing to take out and goes straight to checkInputs.
  if (rawCase.fault.empty()) {
    if (auto error = takeTags(rawCase, batch.kept, record, FigureWords(texts, texts.language()))) {
      record.error = std::move(error);
      return record;
    }
  }
  auto checked = checkInputs(calculation.inputs, rawCase, texts);
  if (auto* error = std::get_if<CaseError>(&checked)) {
    record.error = std::move(*error);
    return record;
  }
  try {
    CaseInputs& inputs = std::get<CaseInputs>(checked);
    inputs.setFolder(batch.folder);
    CaseOutcome outcome = calculation.run(inputs, texts);
    // The function's message knows nothing of the input, so the line is added here.
    if (outcome.error) {
      record.error = std::move(outcome.error);
      record.error->message = onLineOf(rawCase, std::move(record.error->message), texts.language());
      return record;
    }
    // Echoed after the run because the run may fill worked-out defaults into the inputs.
    record.inputs = inputs.echo();
    record.results = std::move(outcome.results);
    record.refusal = std::move(outcome.refusal);
    record.designed = std::move(outcome.designed);
    record.sheetPages = std::move(outcome.sheetPages);
  } catch (const RuntimeFault& fault) {
    // A fault the dialogue would end its run with ("Overflow"): this case alone stops.
    record.inputs.reset();
    record.results.reset();
    record.refusal.reset();
    record.designed.reset();
    static const InEachLanguage kStopped{
        "le calcul s'est arrêté : ", "the calculation stopped: ", "el cálculo se detuvo: "};
    record.error = CaseError{
        std::nullopt,
        onLineOf(rawCase, kStopped.in(texts.language()) + fault.describe(), texts.language())};
  }
  return record;
}

}  // namespace hydro::calc
