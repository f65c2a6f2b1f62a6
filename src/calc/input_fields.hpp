// The fields a calculation takes, and the check of a case against them: each value of its
// kind and within the range the dialogue accepts, every required field given, no unknown key.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "calc/case_source.hpp"
#include "calc/record_value.hpp"
#include "platform/base/numbers.hpp"
#include "platform/console/answers.hpp"
#include "texts/figure_words.hpp"
#include "texts/text_slots.hpp"

namespace hydro::calc {

enum class FieldKind {
  Number,       // a single
  WholeNumber,  // a 16-bit integer: a fraction is taken to the nearest, halves to even
  YesNo,        // true or false
  Code,         // one of a few texts
  Text,         // any text: a file name, a file's content
};

struct InputField {
  std::string_view key;
  FieldKind kind = FieldKind::Number;
  bool required = true;
  // The range the dialogue accepts; any number when none.
  std::optional<Bounds> bounds = std::nullopt;
  // Or the dialogue's own rule, and what it asks for ("1 or 3").
  bool (*accepts)(Single value) = nullptr;
  std::string_view acceptedValues = {};
  // The object of a JSON case that holds the field ("penstock"); in CSV and options the field
  // is a column of its own.
  std::string_view group = {};
  // The texts a code takes, each with what it means.
  std::vector<std::pair<std::string_view, std::string_view>> codes = {};
  // False for an input too large to repeat in the record (a whole file's text).
  bool echoed = true;
  // A number kept as the double typed, not stored as a single (the energy options, which the
  // energy figures take in double): its bounds are held as doubles too.
  bool decimal = false;
  // Its unit ("l/s"), none for a count, a code or a text.
  std::string_view unit = {};
  // The value a case that leaves the field out takes, as a CSV cell writes it ("0", "false");
  // none when there is none, or when the calculation works it out (the proposed width).
  std::string_view defaultText = {};
};

// A case's checked values, by field; the calculation's adapter fills in the defaults.
class CaseInputs {
 public:
  // `texts` must outlive the inputs: an adapter's error says what is wrong in their language.
  CaseInputs(const std::vector<InputField>& fields, const TextSlots& texts)
      : fields_(&fields), texts_(&texts) {}

  // The figures' words in the language of the case.
  FigureWords words() const { return FigureWords(*texts_, texts_->language()); }

  bool has(std::string_view key) const { return find(key) != nullptr; }
  // Whether the calculation has the field at all.
  bool takes(std::string_view key) const;
  // The value of a given field (the field must be given).
  Single number(std::string_view key) const;
  double decimal(std::string_view key) const;
  Integer whole(std::string_view key) const;
  bool yesNo(std::string_view key) const;
  const std::string& code(std::string_view key) const;
  const std::string& text(std::string_view key) const;

  // Sets a field of the calculation.
  void setNumber(std::string_view key, Single value);
  void setDecimal(std::string_view key, double value);
  void setWhole(std::string_view key, Integer value);
  void setYesNo(std::string_view key, bool value);
  void setCode(std::string_view key, std::string value);
  void setText(std::string_view key, std::string value);

  // The given fields in the calculation's order, groups as objects of their own (JSON's shape).
  RecordValue echo() const;

  // The record the case was given already read, if any (RawCase::keptFlowRecord).
  const std::shared_ptr<const FlowRecord>& keptFlowRecord() const { return keptFlowRecord_; }
  void keepFlowRecord(std::shared_ptr<const FlowRecord> record) {
    keptFlowRecord_ = std::move(record);
  }

  // The folder a file named by a field is relative to ("" for the current one).
  void setFolder(std::string folder) { folder_ = std::move(folder); }
  const std::string& folder() const { return folder_; }

 private:
  struct Value {
    const InputField* field = nullptr;
    Single number = 0;
    double decimal = 0;
    Integer whole = 0;
    bool yesNo = false;
    std::string code;  // a code, or a text
  };
  const Value* find(std::string_view key) const;
  Value& slot(std::string_view key);

  const std::vector<InputField>* fields_;
  const TextSlots* texts_;
  std::vector<Value> values_;
  std::shared_ptr<const FlowRecord> keptFlowRecord_;
  std::string folder_;
};

// The checked inputs, or the first fault found, said in the language of `texts` (the message
// begins with the line number when the case came from a file).
std::variant<CaseInputs, CaseError> checkInputs(const std::vector<InputField>& fields,
                                                const RawCase& rawCase, const TextSlots& texts);

// The value of a field as written in a record.
RecordValue fieldValue(const InputField& field, const CaseInputs& inputs);

// The key as an option: grossHeadM is --gross-head-m.
std::string optionName(std::string_view key);

}  // namespace hydro::calc
