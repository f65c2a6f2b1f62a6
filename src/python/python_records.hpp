// The calc command's records as Python values: one case's record as a dict shaped as its JSON
// record, and the records of many cases as a pandas DataFrame with the CSV columns, filled
// without the interpreter's lock and made into Python objects after.
#pragma once

#include <pybind11/pybind11.h>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "calc/calculation.hpp"
#include "calc/csv_columns.hpp"
#include "calc/record_value.hpp"

namespace hydro::python {

namespace py = pybind11;

// {"id": ..., "case": N, "inputs": {...}, "results": {...}} or "refusal" in place of the
// results.
py::dict recordDict(const calc::CaseRecord& record);
py::object pythonValue(const calc::RecordValue& value);

// The columns of the cases' records, one row a case: calc's CSV columns without the row word
// and the error's (an error is raised), the lists CSV writes as rows as columns of lists.
class FrameColumns {
 public:
  FrameColumns(const calc::Calculation& calculation, std::size_t cases);

  // Case `row`'s record (without the lock).
  void add(std::size_t row, const calc::CaseRecord& record);
  // The DataFrame (with the lock).
  py::object frame(const std::optional<py::object>& index) const;

 private:
  struct Column {
    enum class Kind { Empty, Numbers, Booleans, Values };
    Kind kind = Kind::Empty;
    std::vector<double> numbers;
    std::vector<signed char> booleans;  // -1 for none
    std::vector<std::optional<calc::RecordValue>> values;
  };
  void set(std::size_t column, std::size_t row, const calc::RecordValue& value);

  calc::CsvColumns csv_;
  std::size_t rows_;
  std::vector<Column> columns_;
  // The row lists' values, a column each after the CSV ones.
  std::vector<std::string> listNames_;
};

}  // namespace hydro::python
