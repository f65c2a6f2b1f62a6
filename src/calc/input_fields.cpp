/*
 * Checks a raw case against a calculation's fields and keeps the values under their keys.
 * checkInputs runs a Checker, which reads either a JSON object or a list of texts; both paths turn
 * their numbers into a double and meet in setNumberField, so they share the same ranges. Nearly
 * every refusal is a FieldProblem that the Checker turns into a message with the field and, where
 * known, the line. Defaults are filled in last, after the search for missing fields. The resulting
 * CaseInputs serves the getters and can echo its values in the order of the fields.
 */
#include "calc/input_fields.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "calc/field_faults.hpp"
#include "calc/shortest_number.hpp"
#include "platform/base/decimal_text.hpp"
#include "platform/base/text_excerpt.hpp"

namespace hydro::calc {
namespace {

using Fault = FieldProblem;

// Compared with the double before it is narrowed, so that a number too large is refused instead of
// being converted. Decimal fields are kept as doubles and are not held to it.
constexpr double kLargestSingle = std::numeric_limits<float>::max();

// A number written as text (a CSV cell, an option value): blanks around it are allowed;
// inside them, the one decimal reading of every number the program takes.
std::variant<double, Fault> numberOfText(std::string_view text) {
  // Only the blank character is trimmed; a tab stays in the text. An empty or blank text is not a
  // number, and the message then quotes it untrimmed.
  std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return Fault{FieldFault::NotANumber, std::string(text)};
  std::size_t last = text.find_last_not_of(' ');
  std::string_view t = text.substr(first, last - first + 1);
  // A lower-case copy without its sign lets "NaN", "-Inf" and "+infinity" be recognised, so they
  // are called not finite instead of not a number. The cast to unsigned char is needed because
  // tolower is undefined for negative char values.
  std::string lower(t);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (!lower.empty() && (lower[0] == '+' || lower[0] == '-')) lower.erase(0, 1);
  if (lower == "nan" || lower == "inf" || lower == "infinity")
    return Fault{FieldFault::NotFinite, std::string(t)};
  std::optional<double> value = readDecimalText(t);
  if (!value) return Fault{FieldFault::NotANumber, std::string(text)};
  // The words for infinity were caught above, so an infinite result here is reported as a number
  // too large.
  if (!std::isfinite(*value)) return Fault{FieldFault::BeyondSingle, std::string(t)};
  return *value;
}

std::variant<double, Fault> numberOfJson(const nlohmann::json& value) {
  if (value.is_number()) return value.get<double>();
  // A number in quotes is refused in JSON, even one such as "12", whereas the same characters in a
  // text case are read as a number.
  if (value.is_string())
    return Fault{FieldFault::TextNotNumber, value.get_ref<const std::string&>()};
  return Fault{FieldFault::NotANumber, value.dump()};
}

Fault outOfRange(std::string value, const Bounds& bounds) {
  // The limits are shown as singles, in the form in which the value was compared.
  std::string high = shortestText(store(k(bounds.high)));
  // kAboveZero marks a range open at 0. The sentence for it has no slot for a lower limit, so low
  // is left empty and the marker itself is not shown.
  if (bounds.low == kAboveZero) return {FieldFault::NotAboveZero, std::move(value), {}, high};
  return {FieldFault::OutOfRange, std::move(value), shortestText(store(k(bounds.low))), high};
}

// A number of the field's kind and range, read from a JSON value or a text.
std::optional<Fault> setNumberField(const InputField& field, std::variant<double, Fault> read,
                                    CaseInputs& inputs, Language language) {
  // A fault from either reader passes straight through, so the caller needs to check one result.
  if (auto* fault = std::get_if<Fault>(&read)) return *fault;
  // A negative zero is a zero.
  double value = std::get<double>(read) + 0.0;
  // numberOfJson passes a number on without looking at it, so NaN and infinities are stopped here,
  // before the comparisons and conversions below.
  if (std::isnan(value) || std::isinf(value))
    return Fault{FieldFault::NotFinite, shortestDecimalText(value)};
  if (field.decimal) {
    // Decimal fields compare and store the double itself, and return before the steps for singles.
    // The field's accepts rule is not consulted for them.
    if (field.bounds && !(value >= field.bounds->low && value <= field.bounds->high))
      return Fault{FieldFault::OutOfRange, shortestDecimalText(value),
                   shortestDecimalText(field.bounds->low), shortestDecimalText(field.bounds->high)};
    inputs.setDecimal(field.key, value);
    return std::nullopt;
  }
  if (std::fabs(value) > kLargestSingle)
    return Fault{FieldFault::BeyondSingle, shortestDecimalText(value)};
  if (field.kind == FieldKind::WholeNumber) {
    // The fit is tested before toInteger, which then receives only a value that a whole number can
    // hold.
    if (!fitsInteger(value)) return Fault{FieldFault::BeyondWhole, shortestDecimalText(value)};
    Integer whole = toInteger(value);
    // The range is tested on the whole number that will be stored, and the message quotes that
    // number.
    if (field.bounds && !field.bounds->contains(whole))
      return outOfRange(std::to_string(whole), *field.bounds);
    inputs.setWhole(field.key, whole);
    return std::nullopt;
  }
  // The value is narrowed first and then checked, so the range and the accepts rule judge exactly
  // what the calculation will receive. Checking the double could let through a value that rounding
  // moves past a limit.
  Single single = store(value);
  if (field.bounds && !field.bounds->contains(single))
    return outOfRange(shortestText(single), *field.bounds);
  // The field's own rule comes after the range, so a value that breaks both is reported as out of
  // range.
  if (field.accepts && !field.accepts(single))
    return Fault{FieldFault::NotAccepted, shortestText(single),
                 acceptedInWords(field.acceptedValues, language)};
  inputs.setNumber(field.key, single);
  return std::nullopt;
}

// The codes a field takes, each with its meaning in words: "0" (aluminium) or "1" (copper).
std::string codeList(const InputField& field, const FigureWords& words) {
  static const InEachLanguage kOr{" ou ", " or ", " o "};
  std::string list;
  for (const auto& [code, meaning] : field.codes) {
    if (!list.empty()) list += kOr.in(words.language());
    // A code without words of its own comes back unchanged; the field's built-in meaning then
    // takes its place, to avoid a text like "1" (1).
    std::string word = words.codeWord(field.key, code);
    if (word == code) word = meaning;  // a code without words of the vocabulary
    list += "\"" + std::string(code) + "\" (" + word + ")";
  }
  return list;
}

std::optional<Fault> setCodeField(const InputField& field, std::string_view code,
                                  CaseInputs& inputs, const FigureWords& words) {
  // The match is exact: a code with a blank around it or in another letter case is refused, with
  // the list of known codes.
  for (const auto& [known, meaning] : field.codes) {
    if (code == known) {
      inputs.setCode(field.key, std::string(code));
      return std::nullopt;
    }
  }
  return Fault{FieldFault::NotCode, "\"" + std::string(code) + "\"", codeList(field, words)};
}

std::optional<Fault> setFromJson(const InputField& field, const nlohmann::json& value,
                                 CaseInputs& inputs, const FigureWords& words) {
  switch (field.kind) {
    case FieldKind::Number:
    case FieldKind::WholeNumber:
      return setNumberField(field, numberOfJson(value), inputs, words.language());
    case FieldKind::YesNo:
      // A boolean must be a JSON true or false; 1, 0 and "true" in quotes are refused.
      if (!value.is_boolean()) return Fault{FieldFault::NotYesNo, value.dump()};
      inputs.setYesNo(field.key, value.get<bool>());
      return std::nullopt;
    case FieldKind::Code:
      // Codes are texts even when they look like numbers: "1" can match, the bare number 1 cannot.
      // It is shown without quotes, which makes the difference visible beside the quoted codes.
      if (!value.is_string())
        return Fault{FieldFault::NotCode, value.dump(), codeList(field, words)};
      return setCodeField(field, value.get_ref<const std::string&>(), inputs, words);
    case FieldKind::Text:
      if (!value.is_string()) return Fault{FieldFault::NotText, value.dump()};
      inputs.setText(field.key, value.get<std::string>());
      return std::nullopt;
  }
  return std::nullopt;
}

std::optional<Fault> setFromText(const InputField& field, std::string_view text, CaseInputs& inputs,
                                 const FigureWords& words) {
  switch (field.kind) {
    case FieldKind::Number:
    case FieldKind::WholeNumber:
      return setNumberField(field, numberOfText(text), inputs, words.language());
    case FieldKind::YesNo:
      // The spelling must be exactly "true" or "false"; "True" or "1" is refused.
      if (text != "true" && text != "false")
        return Fault{FieldFault::NotYesNo, "\"" + std::string(text) + "\""};
      inputs.setYesNo(field.key, text == "true");
      return std::nullopt;
    case FieldKind::Code:
      return setCodeField(field, text, inputs, words);
    case FieldKind::Text:
      inputs.setText(field.key, std::string(text));
      return std::nullopt;
  }
  return std::nullopt;
}

const InputField* fieldNamed(const std::vector<InputField>& fields, std::string_view key,
                             std::string_view group) {
  // Key and group must both match, so a group's member is not found at the top level. An empty
  // group stands for the top level.
  for (const InputField& f : fields)
    if (f.key == key && f.group == group) return &f;
  return nullptr;
}

bool isGroup(const std::vector<InputField>& fields, std::string_view key) {
  // Fields of the top level have an empty group and are passed over; otherwise an empty key would
  // count as a group.
  for (const InputField& f : fields)
    if (!f.group.empty() && f.group == key) return true;
  return false;
}

// Checks one case, once: run moves the collected inputs out at the end. It holds references to the
// fields and the raw case, which must outlive it. words_ is built from inputs_, so inputs_ has to
// stay declared before it.
class Checker {
 public:
  Checker(const std::vector<InputField>& fields, const RawCase& rawCase, const TextSlots& texts)
      : fields_(fields), rawCase_(rawCase), inputs_(fields, texts), words_(inputs_.words()) {}

  std::variant<CaseInputs, CaseError> run() {
    // A fault of the case as a whole names no field. It and a repeated key are reported before any
    // value is read.
    if (!rawCase_.fault.empty()) return CaseError{std::nullopt, rawCase_.fault};
    if (rawCase_.repeatedKey) return errorOf(*rawCase_.repeatedKey, {FieldFault::GivenTwice});
    std::optional<CaseError> error = rawCase_.object ? readObject() : readTexts();
    // The header is read first, so an unknown or repeated column is reported in preference to the
    // lack of a case below it.
    if (!error && rawCase_.headerOnly)
      error = CaseError{std::nullopt, onLine(rawCase_.line, noCaseText(words_.language(), true),
                                             words_.language())};
    // Runs before the defaults are filled in, so a default does not satisfy a required field.
    if (!error) error = findMissing();
    if (error) return *error;
    // A default takes the same path as a text typed by the user, and it does not replace a value
    // already given.
    for (const InputField& f : fields_)
      if (!f.defaultText.empty() && !inputs_.has(f.key))
        setFromText(f, f.defaultText, inputs_, words_);
    inputs_.keepFlowRecord(rawCase_.keptFlowRecord);
    // The member is moved explicitly; returned by name into the variant, it would be copied.
    return std::move(inputs_);
  }

 private:
  // Whatever a case holds, its message quotes at most an excerpt of it: the key (unless it is
  // one of the calculation's own) and the value.
  CaseError errorOf(std::string field, Fault fault) const {
    // Shortening comes before the message is built, so the message and the error's field both
    // carry the excerpt.
    field = textExcerpt(field);
    fault.value = textExcerpt(fault.value);
    std::string message = fieldProblemText(field, fault, words_);
    // A line of 0 means there is none to name, and the message stays without a prefix.
    if (rawCase_.line > 0) message = onLine(rawCase_.line, message, words_.language());
    return CaseError{std::move(field), std::move(message)};
  }

  std::optional<CaseError> unknownKey(const std::string& key, std::string_view group) const {
    // A group's member written at the top level gets a more helpful message: penstockLengthM alone
    // is told that it belongs inside its group.
    if (group.empty()) {
      for (const InputField& f : fields_)
        if (f.key == key && !f.group.empty())
          return errorOf(key, {FieldFault::BelongsInside, key, std::string(f.group)});
    }
    std::string name = group.empty() ? key : std::string(group) + "." + key;
    return errorOf(name, {FieldFault::NotAKey, name});
  }

  std::optional<CaseError> readMember(const std::string& key, const nlohmann::json& value,
                                      std::string_view group) {
    const InputField* field = fieldNamed(fields_, key, group);
    // The key is judged before the value, so a misspelt key is reported even when it holds null.
    // Under a known key, null counts as not given, and a required field is then found missing.
    if (!field) return unknownKey(key, group);
    if (value.is_null()) return std::nullopt;
    if (auto fault = setFromJson(*field, value, inputs_, words_)) return errorOf(key, *fault);
    return std::nullopt;
  }

  std::optional<CaseError> readObject() {
    for (const auto& [key, value] : rawCase_.object->items()) {
      // A group set to null is skipped like a field set to null. Any other value must be an
      // object, whose members are looked up under this group.
      if (isGroup(fields_, key)) {
        if (value.is_null()) continue;
        if (!value.is_object()) return errorOf(key, {FieldFault::NotObject});
        for (const auto& [member, memberValue] : value.items())
          if (auto error = readMember(member, memberValue, key)) return error;
        continue;
      }
      if (auto error = readMember(key, value, {})) return error;
    }
    return std::nullopt;
  }

  std::optional<CaseError> readTexts() {
    // Texts have flat keys, so a group's member is found by its key alone, whatever its group.
    for (const auto& [key, text] : rawCase_.texts) {
      const InputField* field = nullptr;
      for (const InputField& f : fields_)
        if (f.key == key) field = &f;
      if (!field) return errorOf(key, {FieldFault::NotAKey, key});
      // Repeats are looked for before empty texts are skipped, so a key given twice is refused
      // even if one of the two is empty.
      if (std::find(seen_.begin(), seen_.end(), key) != seen_.end())
        return errorOf(key, {FieldFault::GivenTwice});
      seen_.push_back(key);
      // An empty text means not given: the field takes its default or, if required, is reported as
      // missing.
      if (text.empty()) continue;
      if (auto fault = setFromText(*field, text, inputs_, words_)) return errorOf(key, *fault);
    }
    return std::nullopt;
  }

  std::optional<CaseError> findMissing() const {
    for (const InputField& f : fields_)
      if (f.required && !inputs_.has(f.key))
        return errorOf(std::string(f.key), {FieldFault::Missing});
    return std::nullopt;
  }

  const std::vector<InputField>& fields_;
  const RawCase& rawCase_;
  CaseInputs inputs_;
  FigureWords words_;
  // Views of the keys in rawCase_, which has to stay in place while the Checker works.
  std::vector<std::string_view> seen_;
};

}  // namespace

// Null means that the key has no value, which is how an omitted field is told from one given as 0.
const CaseInputs::Value* CaseInputs::find(std::string_view key) const {
  for (const Value& v : values_)
    if (v.field->key == key) return &v;
  return nullptr;
}

// Setting a key again overwrites its value instead of adding a second one. A new value is tied to
// its field, through which find and this function recognise the key later.
CaseInputs::Value& CaseInputs::slot(std::string_view key) {
  for (Value& v : values_)
    if (v.field->key == key) return v;
  Value& added = values_.emplace_back();
  for (const InputField& f : *fields_)
    if (f.key == key) added.field = &f;
  return added;
}

bool CaseInputs::takes(std::string_view key) const {
  for (const InputField& f : *fields_)
    if (f.key == key) return true;
  return false;
}

// This getter and those after it need a key that has a value, as find gives null otherwise.
// Callers ask has first, or rely on the field being required or having a default. The getter must
// also fit the field's kind, since each kind of value has a member of its own.
Single CaseInputs::number(std::string_view key) const {
  return find(key)->number;
}
double CaseInputs::decimal(std::string_view key) const {
  return find(key)->decimal;
}
Integer CaseInputs::whole(std::string_view key) const {
  return find(key)->whole;
}
bool CaseInputs::yesNo(std::string_view key) const {
  return find(key)->yesNo;
}
const std::string& CaseInputs::code(std::string_view key) const {
  return find(key)->code;
}
// Texts and codes share one member, which is why fieldValue can read both through code.
const std::string& CaseInputs::text(std::string_view key) const {
  return find(key)->code;
}

void CaseInputs::setNumber(std::string_view key, Single value) {
  slot(key).number = value;
}
void CaseInputs::setDecimal(std::string_view key, double value) {
  slot(key).decimal = value;
}
void CaseInputs::setWhole(std::string_view key, Integer value) {
  slot(key).whole = value;
}
void CaseInputs::setYesNo(std::string_view key, bool value) {
  slot(key).yesNo = value;
}
void CaseInputs::setCode(std::string_view key, std::string value) {
  slot(key).code = std::move(value);
}
void CaseInputs::setText(std::string_view key, std::string value) {
  slot(key).code = std::move(value);
}

// Needs a field that has a value; echo makes sure of that before calling.
RecordValue fieldValue(const InputField& field, const CaseInputs& inputs) {
  switch (field.kind) {
    case FieldKind::Number:
      if (field.decimal) return RecordValue::decimal(inputs.decimal(field.key));
      return RecordValue::number(inputs.number(field.key));
    case FieldKind::WholeNumber:
      return RecordValue::whole(inputs.whole(field.key));
    case FieldKind::YesNo:
      return RecordValue::boolean(inputs.yesNo(field.key));
    case FieldKind::Code:
    case FieldKind::Text:
      return RecordValue::text(inputs.code(field.key));
  }
  return RecordValue::null();
}

RecordValue CaseInputs::echo() const {
  const std::vector<InputField>& fields = *fields_;
  RecordValue record = RecordValue::object();
  std::vector<std::string_view> groupsDone;
  for (const InputField& f : fields) {
    // Fields without a value are left out rather than written as null. Defaults have been filled
    // in by then, so they appear like given values.
    if (!has(f.key) || !f.echoed) continue;
    if (f.group.empty()) {
      record.set(f.key, fieldValue(f, *this));
      continue;
    }
    // A group is written whole at the place of its first member to be echoed, and its later
    // members are skipped here. Reaching this point takes one such member, so no empty group is
    // written.
    if (std::find(groupsDone.begin(), groupsDone.end(), f.group) != groupsDone.end()) continue;
    groupsDone.push_back(f.group);
    RecordValue group = RecordValue::object();
    for (const InputField& member : fields)
      if (member.group == f.group && has(member.key) && member.echoed)
        group.set(member.key, fieldValue(member, *this));
    record.set(f.group, std::move(group));
  }
  return record;
}

std::variant<CaseInputs, CaseError> checkInputs(const std::vector<InputField>& fields,
                                                const RawCase& rawCase, const TextSlots& texts) {
  return Checker(fields, rawCase, texts).run();
}

std::string optionName(std::string_view key) {
  std::string name;
  for (char c : key) {
    // Each capital letter becomes a dash and its small letter: "penstockLengthM" gives
    // "penstock-length-m". Capitals in a row are split one by one, and digits stay as they are.
    if (c >= 'A' && c <= 'Z') {
      name += '-';
      name += static_cast<char>(c - 'A' + 'a');
    } else {
      name += c;
    }
  }
  return name;
}

}  // namespace hydro::calc
