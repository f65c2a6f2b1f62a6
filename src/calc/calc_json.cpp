/*
 * Answers one JSON request with one record: the request is checked, its calculation and language
 * are picked, the case is run as case 1 and the record is written as JSON or CSV. An unusable
 * request or unavailable texts become the error of a record, so both writers work from the same
 * kind of answer. Which pointers of the answer are set tells the CSV writer whether it can lay out
 * the calculation's own columns.
 */
#include "calc/calc_json.hpp"

#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>
#include <variant>

#include "calc/calc_options.hpp"
#include "calc/case_runner.hpp"
#include "calc/json_record.hpp"
#include "calc/record_writers.hpp"
#include "platform/base/text_excerpt.hpp"
#include "texts/refusal_words.hpp"

namespace hydro::calc {
namespace {

// A request read: the calculation, the language and the case, or the error record's error.
struct Request {
  // Set in every request that readRequest returns, so answer dereferences it without a test.
  const Calculation* calculation = nullptr;
  Language language = Language::English;
  RawCase rawCase;
};

const char* const kKnownKeys[] = {"calculation", "language", "inputs"};

// What is wrong with a request whose language is read, in that language; {v} is the key or
// the name as given.
enum class RequestFault { KeyTwice, NotAKey, NoCalculation, NotACalculation, NoInputs };

std::string requestFaultText(RequestFault fault, Language language, const std::string& value = {}) {
  using W = InEachLanguage;
  static const W kKeyTwice{"« {v} » est donné deux fois", "{v} is given twice",
                           "«{v}» se da dos veces"};
  static const W kNotAKey{"« {v} » n'est pas une clé d'une requête",
                          "{v} is not a key of a request", "«{v}» no es una clave de una petición"};
  static const W kNoCalculation{"« calculation » doit nommer un calcul",
                                "calculation must name a calculation",
                                "«calculation» debe nombrar un cálculo"};
  static const W kNotACalculation{"« calculation » : {v} n'est pas un calcul",
                                  "calculation {v} is not a calculation",
                                  "«calculation»: {v} no es un cálculo"};
  static const W kNoInputs{"« inputs » doit être un objet, {\"clé\": valeur, ...}",
                           "inputs must be an object, {\"key\": value, ...}",
                           "«inputs» debe ser un objeto, {\"clave\": valor, ...}"};
  // In the order of RequestFault.
  static const W* const kWords[] = {&kKeyTwice, &kNotAKey, &kNoCalculation, &kNotACalculation,
                                    &kNoInputs};
  // The enum value is the index: KeyTwice is 0 and NoInputs is 4. A new fault needs its words at
  // the same place in the table.
  const W* words = kWords[static_cast<int>(fault)];
  return withFigures(words->in(language), {{"v", value}});
}

// Stops at the first fault, so the order of the checks decides which one is reported when a
// request has several.
std::variant<Request, CaseError> readRequest(std::string_view requestJson) {
  JsonReading reading = readJson(requestJson);
  // No field is named, as the fault belongs to the text as a whole and not to one key.
  if (!reading.fault.empty()) return CaseError{std::nullopt, "the request is " + reading.fault};
  nlohmann::json& request = reading.value;
  if (!request.is_object())
    return CaseError{std::nullopt, "the request is a JSON object, {\"calculation\": ..., ...}"};
  // The language first, as the request's other faults are said in it (a request that cannot be
  // read that far is answered in English, the default).
  Request read;
  if (auto language = request.find("language"); language != request.end()) {
    // A request without a language keeps English; one that gives a value of another type or an
    // unknown name is refused rather than answered in the default.
    std::optional<Language> named;
    if (language->is_string()) named = languageNamed(language->get_ref<const std::string&>());
    if (!named) return CaseError{"language", "language must be \"en\", \"fr\" or \"es\""};
    read.language = *named;
  }
  // A key the inputs give twice is the case's error; one of the request's own, the request's.
  const std::string_view inInputs = "inputs.";
  std::optional<std::string>& repeated = reading.repeatedKey;
  // Only the start of the path is compared: "inputs.x" is left for the case to report, while
  // "language", or "inputs" itself given twice, has no such prefix and is refused here.
  if (repeated && repeated->rfind(inInputs, 0) != 0) {
    std::string key = textExcerpt(*repeated);
    return CaseError{key, requestFaultText(RequestFault::KeyTwice, read.language, key)};
  }
  // Done before the calculation is looked for, so a misspelt "calculaton" is reported as an
  // unknown key and not as a missing calculation.
  for (const auto& [key, value] : request.items()) {
    bool known = false;
    for (const char* k : kKnownKeys) known = known || key == k;
    if (known) continue;
    std::string shown = textExcerpt(key);
    return CaseError{shown, requestFaultText(RequestFault::NotAKey, read.language, shown)};
  }
  auto name = request.find("calculation");
  if (name == request.end() || !name->is_string())
    return CaseError{"calculation", requestFaultText(RequestFault::NoCalculation, read.language)};
  const std::string& calculationName = name->get_ref<const std::string&>();
  read.calculation = calculationNamed(calculationName);
  if (!read.calculation) {
    // Held as a JSON value so that dump puts the name in quotes and escapes it: a name x is shown
    // as "x".
    const nlohmann::json shown = textExcerpt(calculationName);
    return CaseError{"calculation",
                     requestFaultText(RequestFault::NotACalculation, read.language, shown.dump())};
  }
  auto inputs = request.find("inputs");
  if (inputs == request.end() || !inputs->is_object())
    return CaseError{"inputs", requestFaultText(RequestFault::NoInputs, read.language)};
  // Moved, not copied: the parsed request no longer holds the inputs after this.
  read.rawCase.object = std::move(*inputs);
  // The case knows its keys without the prefix, so "inputs.x" becomes "x".
  if (repeated) read.rawCase.repeatedKey = repeated->substr(inInputs.size());
  return read;
}

CaseAnswer answer(std::string_view requestJson, CalcTexts& texts) {
  auto read = readRequest(requestJson);
  if (auto* error = std::get_if<CaseError>(&read)) {
    // The calculation and the texts stay null, which sends the CSV form to its error-only columns.
    CaseAnswer a;
    a.record.caseNumber = 1;
    a.record.error = std::move(*error);
    return a;
  }
  Request& request = std::get<Request>(read);
  return answerCase(*request.calculation, request.rawCase, request.language, texts);
}

}  // namespace

CaseAnswer answerCase(const Calculation& calculation, RawCase& rawCase, Language language,
                      CalcTexts& texts) {
  CaseAnswer a;
  a.record.caseNumber = 1;
  // Set before the texts are fetched, so an answer can have a calculation and no texts.
  a.calculation = &calculation;
  try {
    a.texts = &texts.slots(language);
  } catch (const TextsUnavailable& e) {
    a.record.error = CaseError{std::nullopt, e.what()};
    return a;
  }
  a.record = runCase(calculation, rawCase, 1, *a.texts);
  return a;
}

std::string csvOf(const CaseAnswer& a) {
  // Either one missing means that the case was not run, and the answers built above then always
  // carry an error; the lines below dereference it on that ground.
  if (!a.calculation || !a.texts) {
    // Without a calculation there are no input or result columns: only the error's.
    std::string csv = "case,error.field,error.message\n1,";
    // An error without a field leaves the cell empty, so the row reads "1,,message" and keeps its
    // three columns.
    appendCsvCell(csv, a.record.error->field.value_or(""));
    csv += ',';
    appendCsvCell(csv, a.record.error->message);
    return csv + "\n";
  }
  auto writer = recordWriter(OutputFormat::Csv, *a.calculation, *a.texts, Language::English);
  return writer->header() + writer->format(a.record);
}

std::string calculateJson(std::string_view requestJson, CalcTexts& texts) {
  return jsonRecord(answer(requestJson, texts).record);
}

std::string calculateCsv(std::string_view requestJson, CalcTexts& texts) {
  return csvOf(answer(requestJson, texts));
}

}  // namespace hydro::calc
