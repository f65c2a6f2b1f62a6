/*
 * Builds and searches the values of a record. Each factory picks the variant alternative whose
 * index kind() later reads back. set and append keep the order of the calls, and throw
 * std::bad_variant_access on a value that is not an object or a list respectively.
 */
#include "calc/record_value.hpp"

namespace hydro::calc {
namespace {

// Room for the members of most objects before the first one is added.
constexpr std::size_t kMembersAtFirst = 16;

}  // namespace

RecordValue::RecordValue(Value value) : value_(std::move(value)) {}

RecordValue RecordValue::null() {
  return RecordValue(std::monostate{});
}
RecordValue RecordValue::number(Single value) {
  return RecordValue(value);
}
RecordValue RecordValue::decimal(double value) {
  return RecordValue(value);
}
RecordValue RecordValue::whole(long long value) {
  return RecordValue(value);
}
RecordValue RecordValue::boolean(bool value) {
  return RecordValue(value);
}
RecordValue RecordValue::text(std::string value) {
  return RecordValue(std::move(value));
}
RecordValue RecordValue::object() {
  return RecordValue(Members{});
}
RecordValue RecordValue::list() {
  return RecordValue(Items{});
}

// Inside the body *this is an lvalue, so this calls the & overload below, not itself.
RecordValue&& RecordValue::set(std::string_view key, RecordValue value) && {
  return std::move(set(key, std::move(value)));
}

RecordValue& RecordValue::set(std::string_view key, RecordValue value) & {
  auto& members = std::get<Members>(value_);
  if (members.empty()) members.reserve(kMembersAtFirst);
  members.push_back({key, std::move(value)});
  return *this;
}

RecordValue& RecordValue::append(RecordValue value) {
  std::get<Items>(value_).push_back(std::move(value));
  return *this;
}

// set does not look for an existing key, so of two members with the same key the first is found.
const RecordValue* RecordValue::find(std::string_view key) const {
  for (const Member& m : members())
    if (m.key == key) return &m.value;
  return nullptr;
}

}  // namespace hydro::calc
