// The figures of a core result record as a calculation writes them: each key beside the field
// of the record it comes from, so that one table gives both the record and its CSV columns.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "calc/record_value.hpp"

namespace hydro::calc {

template <class Result>
struct ResultField {
  std::string_view key;
  std::variant<Single Result::*, Integer Result::*, bool Result::*, std::string Result::*> field;
};

// Adds the table's figures of `result` to the object `record`, but for the key `left` (a
// figure that does not apply to this case).
template <class Result>
void addResults(RecordValue& record, const Result& result,
                std::span<const ResultField<Result>> fields, std::string_view left = {}) {
  for (const ResultField<Result>& f : fields) {
    if (f.key == left) continue;
    std::visit(
        [&](auto member) {
          const auto& value = result.*member;
          using Value = std::decay_t<decltype(value)>;
          if constexpr (std::is_same_v<Value, Single>)
            record.set(f.key, RecordValue::number(value));
          else if constexpr (std::is_same_v<Value, Integer>)
            record.set(f.key, RecordValue::whole(value));
          else if constexpr (std::is_same_v<Value, bool>)
            record.set(f.key, RecordValue::boolean(value));
          else
            record.set(f.key, RecordValue::text(value));
        },
        f.field);
  }
}

template <class Result>
RecordValue resultRecord(const Result& result, std::span<const ResultField<Result>> fields,
                         std::string_view left = {}) {
  RecordValue record = RecordValue::object();
  addResults(record, result, fields, left);
  return record;
}

// The table's keys, for the CSV header.
template <class Result>
void appendColumns(std::vector<std::string>& columns, std::span<const ResultField<Result>> fields) {
  for (const ResultField<Result>& f : fields) columns.emplace_back(f.key);
}

template <class Result>
std::vector<std::string> columnsOf(std::span<const ResultField<Result>> fields) {
  std::vector<std::string> columns;
  appendColumns(columns, fields);
  return columns;
}

}  // namespace hydro::calc
