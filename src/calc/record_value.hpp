// What the command writes for a case: values built by the calculations' adapters and written
// as JSON, CSV or labelled text.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/console/numbers.hpp"

namespace hydro::calc {

// A stored number (a single), a whole number, a yes/no, a text, no value, or an object (named
// members in order) or a list of values.
class RecordValue {
 public:
  enum class Kind { Null, Number, Whole, Boolean, Text, Object, List };
  struct Member;

  static RecordValue null() { return RecordValue(Kind::Null); }
  static RecordValue number(Single value);
  static RecordValue whole(long long value);
  static RecordValue boolean(bool value);
  static RecordValue text(std::string value);
  static RecordValue object() { return RecordValue(Kind::Object); }
  static RecordValue list() { return RecordValue(Kind::List); }

  // Adds a member to an object; returns the object, so that members chain.
  RecordValue& set(std::string key, RecordValue value);
  // Adds an item to a list.
  RecordValue& append(RecordValue value);

  Kind kind() const { return kind_; }
  Single asNumber() const { return number_; }
  long long asWhole() const { return whole_; }
  bool asBoolean() const { return whole_ != 0; }
  const std::string& asText() const { return text_; }
  const std::vector<Member>& members() const { return members_; }
  const std::vector<RecordValue>& items() const { return items_; }
  // The member of an object with this key, or null.
  const RecordValue* find(std::string_view key) const;

 private:
  explicit RecordValue(Kind kind) : kind_(kind) {}

  Kind kind_;
  Single number_ = 0;
  long long whole_ = 0;
  std::string text_;
  std::vector<Member> members_;
  std::vector<RecordValue> items_;
};

struct RecordValue::Member {
  std::string key;
  RecordValue value;
};

// A calculation's refusal: its stable code and its message in the chosen language.
struct Refusal {
  std::string code;
  std::string message;
};

// An input that could not be used: the field it concerns (none for a line that cannot be read
// at all) and why.
struct CaseError {
  std::optional<std::string> field;
  std::string message;
};

// One case as written: its number, and its inputs with the defaults filled in and its results
// or refusal, or the error that stopped it before the calculation.
struct CaseRecord {
  long caseNumber = 0;
  std::optional<RecordValue> inputs;
  std::optional<RecordValue> results;
  std::optional<Refusal> refusal;
  std::optional<CaseError> error;

  bool computed() const { return results.has_value(); }
};

}  // namespace hydro::calc
