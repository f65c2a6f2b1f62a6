#include "calc/input_fields.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "calc/shortest_number.hpp"
#include "platform/base/decimal_text.hpp"
#include "platform/base/text_excerpt.hpp"

namespace hydro::calc {
namespace {

// Why a value cannot be used, for the error of its field.
struct Fault {
  std::string why;
};

constexpr double kLargestSingle = std::numeric_limits<float>::max();

std::string quoted(std::string_view text) {
  return "\"" + std::string(text) + "\"";
}

// A value a message quotes, as short as an excerpt.
std::string quotedExcerpt(std::string_view text) {
  return "\"" + textExcerpt(text) + "\"";
}

// A number written as text (a CSV cell, an option value): blanks around it are allowed;
// inside them, the one decimal reading of every number the program takes.
std::variant<double, Fault> numberOfText(std::string_view text) {
  std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return Fault{"is not a number: " + quotedExcerpt(text)};
  std::size_t last = text.find_last_not_of(' ');
  std::string_view t = text.substr(first, last - first + 1);
  std::string lower(t);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (!lower.empty() && (lower[0] == '+' || lower[0] == '-')) lower.erase(0, 1);
  if (lower == "nan" || lower == "inf" || lower == "infinity")
    return std::numeric_limits<double>::quiet_NaN();
  std::optional<double> value = readDecimalText(t);
  if (!value) return Fault{"is not a number: " + quotedExcerpt(text)};
  if (!std::isfinite(*value)) return Fault{"is out of range: " + quotedExcerpt(text)};
  return *value;
}

std::variant<double, Fault> numberOfJson(const nlohmann::json& value) {
  if (value.is_number()) return value.get<double>();
  if (value.is_string()) {
    nlohmann::json shown = textExcerpt(value.get_ref<const std::string&>());
    return Fault{"is not a number but a text: " + shown.dump()};
  }
  return Fault{"is not a number: " + textExcerpt(value.dump())};
}

std::string rangeText(const Bounds& bounds) {
  std::string high = shortestText(store(k(bounds.high)));
  if (bounds.low == kAboveZero) return "above 0 and at most " + high;
  return "within " + shortestText(store(k(bounds.low))) + " to " + high;
}

// A number of the field's kind and range, read from a JSON value or a text.
std::optional<Fault> setNumberField(const InputField& field, std::variant<double, Fault> read,
                                    CaseInputs& inputs) {
  if (auto* fault = std::get_if<Fault>(&read)) return *fault;
  // A negative zero is a zero.
  double value = std::get<double>(read) + 0.0;
  if (std::isnan(value) || std::isinf(value)) return Fault{"is NaN or infinite"};
  if (field.decimal) {
    if (field.bounds && !(value >= field.bounds->low && value <= field.bounds->high))
      return Fault{"is out of range: " + shortestDecimalText(value) + " is not within " +
                   shortestDecimalText(field.bounds->low) + " to " +
                   shortestDecimalText(field.bounds->high)};
    inputs.setDecimal(field.key, value);
    return std::nullopt;
  }
  if (std::fabs(value) > kLargestSingle) return Fault{"is out of range for a single"};
  if (field.kind == FieldKind::WholeNumber) {
    if (!fitsInteger(value)) return Fault{"is out of range for a 16-bit whole number"};
    Integer whole = toInteger(value);
    if (field.bounds && !field.bounds->contains(whole))
      return Fault{"is out of range: " + std::to_string(whole) + " is not " +
                   rangeText(*field.bounds)};
    inputs.setWhole(field.key, whole);
    return std::nullopt;
  }
  Single single = store(value);
  if (field.bounds && !field.bounds->contains(single))
    return Fault{"is out of range: " + shortestText(single) + " is not " +
                 rangeText(*field.bounds)};
  if (field.accepts && !field.accepts(single))
    return Fault{"is out of range: " + shortestText(single) + " is not " +
                 std::string(field.acceptedValues)};
  inputs.setNumber(field.key, single);
  return std::nullopt;
}

std::string codeList(const InputField& field) {
  std::string list;
  for (const auto& [code, meaning] : field.codes) {
    if (!list.empty()) list += " or ";
    list += quoted(code) + " (" + std::string(meaning) + ")";
  }
  return list;
}

std::optional<Fault> setCodeField(const InputField& field, std::string_view code,
                                  CaseInputs& inputs) {
  for (const auto& [known, meaning] : field.codes) {
    if (code == known) {
      inputs.setCode(field.key, std::string(code));
      return std::nullopt;
    }
  }
  return Fault{"must be " + codeList(field)};
}

std::optional<Fault> setFromJson(const InputField& field, const nlohmann::json& value,
                                 CaseInputs& inputs) {
  switch (field.kind) {
    case FieldKind::Number:
    case FieldKind::WholeNumber:
      return setNumberField(field, numberOfJson(value), inputs);
    case FieldKind::YesNo:
      if (!value.is_boolean()) return Fault{"must be true or false"};
      inputs.setYesNo(field.key, value.get<bool>());
      return std::nullopt;
    case FieldKind::Code:
      if (!value.is_string()) return Fault{"must be the text " + codeList(field)};
      return setCodeField(field, value.get_ref<const std::string&>(), inputs);
    case FieldKind::Text:
      if (!value.is_string()) return Fault{"must be a text"};
      inputs.setText(field.key, value.get<std::string>());
      return std::nullopt;
  }
  return std::nullopt;
}

std::optional<Fault> setFromText(const InputField& field, std::string_view text,
                                 CaseInputs& inputs) {
  switch (field.kind) {
    case FieldKind::Number:
    case FieldKind::WholeNumber:
      return setNumberField(field, numberOfText(text), inputs);
    case FieldKind::YesNo:
      if (text != "true" && text != "false") return Fault{"must be true or false"};
      inputs.setYesNo(field.key, text == "true");
      return std::nullopt;
    case FieldKind::Code:
      return setCodeField(field, text, inputs);
    case FieldKind::Text:
      inputs.setText(field.key, std::string(text));
      return std::nullopt;
  }
  return std::nullopt;
}

const InputField* fieldNamed(const std::vector<InputField>& fields, std::string_view key,
                             std::string_view group) {
  for (const InputField& f : fields)
    if (f.key == key && f.group == group) return &f;
  return nullptr;
}

bool isGroup(const std::vector<InputField>& fields, std::string_view key) {
  for (const InputField& f : fields)
    if (!f.group.empty() && f.group == key) return true;
  return false;
}

class Checker {
 public:
  Checker(const std::vector<InputField>& fields, const RawCase& rawCase)
      : fields_(fields), rawCase_(rawCase), inputs_(fields) {}

  std::variant<CaseInputs, CaseError> run() {
    if (!rawCase_.fault.empty()) return CaseError{std::nullopt, rawCase_.fault};
    if (rawCase_.repeatedKey) return errorOf(*rawCase_.repeatedKey, "is given twice");
    std::optional<CaseError> error = rawCase_.object ? readObject() : readTexts();
    if (!error && rawCase_.headerOnly) error = CaseError{std::nullopt, onLine(kNoCaseAfterHeader)};
    if (!error) error = findMissing();
    if (error) return *error;
    for (const InputField& f : fields_)
      if (!f.defaultText.empty() && !inputs_.has(f.key)) setFromText(f, f.defaultText, inputs_);
    return std::move(inputs_);
  }

 private:
  // The field is named in full unless it is a key of the input's own too long to repeat.
  CaseError errorOf(std::string field, const std::string& why) const {
    field = textExcerpt(field);
    std::string message = onLine(field + " " + why);
    return CaseError{std::move(field), std::move(message)};
  }

  // The message with the line of a file's case before it.
  std::string onLine(std::string message) const {
    if (rawCase_.line > 0) message = "line " + std::to_string(rawCase_.line) + ": " + message;
    return message;
  }

  std::optional<CaseError> unknownKey(const std::string& key, std::string_view group) const {
    if (group.empty()) {
      for (const InputField& f : fields_)
        if (f.key == key && !f.group.empty())
          return errorOf(
              key, "is not a key of a case: it belongs inside \"" + std::string(f.group) + "\"");
    }
    std::string name = group.empty() ? key : std::string(group) + "." + key;
    return errorOf(name, "is not a key of this calculation");
  }

  std::optional<CaseError> readMember(const std::string& key, const nlohmann::json& value,
                                      std::string_view group) {
    const InputField* field = fieldNamed(fields_, key, group);
    if (!field) return unknownKey(key, group);
    if (value.is_null()) return std::nullopt;
    if (auto fault = setFromJson(*field, value, inputs_)) return errorOf(key, fault->why);
    return std::nullopt;
  }

  std::optional<CaseError> readObject() {
    for (const auto& [key, value] : rawCase_.object->items()) {
      if (isGroup(fields_, key)) {
        if (value.is_null()) continue;
        if (!value.is_object()) return errorOf(key, "must be an object, {\"key\": value, ...}");
        for (const auto& [member, memberValue] : value.items())
          if (auto error = readMember(member, memberValue, key)) return error;
        continue;
      }
      if (auto error = readMember(key, value, {})) return error;
    }
    return std::nullopt;
  }

  std::optional<CaseError> readTexts() {
    for (const auto& [key, text] : rawCase_.texts) {
      const InputField* field = nullptr;
      for (const InputField& f : fields_)
        if (f.key == key) field = &f;
      if (!field) return errorOf(key, "is not a key of this calculation");
      if (std::find(seen_.begin(), seen_.end(), key) != seen_.end())
        return errorOf(key, "is given twice");
      seen_.push_back(key);
      if (text.empty()) continue;
      if (auto fault = setFromText(*field, text, inputs_)) return errorOf(key, fault->why);
    }
    return std::nullopt;
  }

  std::optional<CaseError> findMissing() const {
    for (const InputField& f : fields_)
      if (f.required && !inputs_.has(f.key)) return errorOf(std::string(f.key), "is missing");
    return std::nullopt;
  }

  const std::vector<InputField>& fields_;
  const RawCase& rawCase_;
  CaseInputs inputs_;
  std::vector<std::string_view> seen_;
};

}  // namespace

const CaseInputs::Value* CaseInputs::find(std::string_view key) const {
  for (const Value& v : values_)
    if (v.field->key == key) return &v;
  return nullptr;
}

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
    if (!has(f.key) || !f.echoed) continue;
    if (f.group.empty()) {
      record.set(f.key, fieldValue(f, *this));
      continue;
    }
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
                                                const RawCase& rawCase) {
  return Checker(fields, rawCase).run();
}

std::string optionName(std::string_view key) {
  std::string name;
  for (char c : key) {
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
