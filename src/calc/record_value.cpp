#include "calc/record_value.hpp"

namespace hydro::calc {

RecordValue RecordValue::number(Single value) {
  RecordValue v(Kind::Number);
  v.number_ = value;
  return v;
}

RecordValue RecordValue::whole(long long value) {
  RecordValue v(Kind::Whole);
  v.whole_ = value;
  return v;
}

RecordValue RecordValue::boolean(bool value) {
  RecordValue v(Kind::Boolean);
  v.whole_ = value ? 1 : 0;
  return v;
}

RecordValue RecordValue::text(std::string value) {
  RecordValue v(Kind::Text);
  v.text_ = std::move(value);
  return v;
}

RecordValue& RecordValue::set(std::string key, RecordValue value) {
  members_.push_back({std::move(key), std::move(value)});
  return *this;
}

RecordValue& RecordValue::append(RecordValue value) {
  items_.push_back(std::move(value));
  return *this;
}

const RecordValue* RecordValue::find(std::string_view key) const {
  for (const Member& m : members_)
    if (m.key == key) return &m.value;
  return nullptr;
}

}  // namespace hydro::calc
