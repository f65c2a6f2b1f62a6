// What the command writes for a case: values built by the calculations' adapters and written
// as JSON, CSV or labelled text.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "energy/designed_turbine.hpp"
#include "platform/base/numbers.hpp"
#include "sheet/design_sheet.hpp"

namespace hydro::calc {

// A stored number (a single), a figure computed in double (a decimal), a whole number, a
// yes/no, a text, no value, or an object (named members in order) or a list of values. Members
// are named by the calculations' own keys, string literals that outlive every record.
class RecordValue {
 public:
  enum class Kind { Null, Number, Decimal, Whole, Boolean, Text, Object, List };
  struct Member;

  // Made out of line, where Member is complete, as the variant's alternatives must be.
  static RecordValue null();
  static RecordValue number(Single value);
  static RecordValue decimal(double value);
  static RecordValue whole(long long value);
  static RecordValue boolean(bool value);
  static RecordValue text(std::string value);
  static RecordValue object();
  static RecordValue list();

  // Adds a member to an object; returns the object, so that members chain (a temporary's chain
  // moves, never copies).
  RecordValue& set(std::string_view key, RecordValue value) &;
  RecordValue&& set(std::string_view key, RecordValue value) &&;
  // Adds an item to a list.
  RecordValue& append(RecordValue value);

  Kind kind() const { return static_cast<Kind>(value_.index()); }
  Single asNumber() const { return std::get<Single>(value_); }
  double asDecimal() const { return std::get<double>(value_); }
  long long asWhole() const { return std::get<long long>(value_); }
  bool asBoolean() const { return std::get<bool>(value_); }
  const std::string& asText() const { return std::get<std::string>(value_); }
  const std::vector<Member>& members() const { return std::get<Members>(value_); }
  const std::vector<RecordValue>& items() const { return std::get<Items>(value_); }
  // The member of an object with this key, or null.
  const RecordValue* find(std::string_view key) const;

 private:
  using Members = std::vector<Member>;
  using Items = std::vector<RecordValue>;
  // In the order of Kind.
  using Value =
      std::variant<std::monostate, Single, double, long long, bool, std::string, Members, Items>;

  explicit RecordValue(Value value);

  Value value_;
};

struct RecordValue::Member {
  std::string_view key;
  RecordValue value;
};

// A calculation's refusal: its stable code and its message in the chosen language.
struct Refusal {
  std::string code;
  std::string message;
  // Figures that say what would pass (the turbine's largestDesignFlowLps), written beside the
  // code and the message; an object, empty for most refusals.
  RecordValue figures = RecordValue::object();
};

// An input that could not be used: the field it concerns (none for a line that cannot be read
// at all) and why.
struct CaseError {
  std::optional<std::string> field;
  std::string message;
};

// A value a batch carries through to the case's record unchanged (--keep): a CSV cell as a
// JSON text, a JSON line's member as it is.
struct KeptValue {
  std::string name;
  nlohmann::json value;
};

// One case as written: its number, and its inputs with the defaults filled in and its results
// or refusal, or the error that stopped it before the calculation.
struct CaseRecord {
  // The case's own identifier, a text or a number, written first.
  std::optional<RecordValue> id;
  long caseNumber = 0;
  std::vector<KeptValue> kept;
  std::optional<RecordValue> inputs;
  std::optional<RecordValue> results;
  std::optional<Refusal> refusal;
  std::optional<CaseError> error;
  // A designed turbine, for its sheet (--pdf).
  std::optional<DesignedTurbine> designed{};
  SheetPages sheetPages{};  // the pages its sheet adds after the performance page

  bool computed() const { return results.has_value(); }
};

}  // namespace hydro::calc
