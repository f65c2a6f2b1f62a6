/*
 * Turns the records of the calculations into Python values: a nested dict for a single case, a
 * pandas DataFrame for many. FrameColumns takes the records row by row with add and holds them in
 * C++ columns, each of which settles its kind at its first value that is not null. Python objects
 * are made only at the end, in frame, so the rows can be filled while the interpreter's lock is
 * released. The list results follow the CSV columns, under their own names.
 */
#include "python/python_records.hpp"

#include <pybind11/numpy.h>

#include <cmath>
#include <limits>

namespace hydro::python {
namespace {

using namespace pybind11::literals;

// Marks an empty row in a column of numbers. Booleans use -1 for this, and mixed columns an unset
// value.
constexpr double kNone = std::numeric_limits<double>::quiet_NaN();

bool isNumber(calc::RecordValue::Kind kind) {
  using Kind = calc::RecordValue::Kind;
  return kind == Kind::Number || kind == Kind::Decimal || kind == Kind::Whole;
}

// The value must be of one of the kinds isNumber accepts; whatever is neither Number nor Decimal
// is read as whole.
double numberOf(const calc::RecordValue& value) {
  using Kind = calc::RecordValue::Kind;
  if (value.kind() == Kind::Number) return value.asNumber();
  if (value.kind() == Kind::Decimal) return value.asDecimal();
  return static_cast<double>(value.asWhole());
}

}  // namespace

// Calls itself for the members of objects and the items of lists, so the nesting of the record is
// kept, as is the order of the members.
py::object pythonValue(const calc::RecordValue& value) {
  using Kind = calc::RecordValue::Kind;
  switch (value.kind()) {
    case Kind::Null:
      return py::none();
    case Kind::Number:
      return py::float_(static_cast<double>(value.asNumber()));
    case Kind::Decimal:
      return py::float_(value.asDecimal());
    case Kind::Whole:
      return py::int_(value.asWhole());
    case Kind::Boolean:
      return py::bool_(value.asBoolean());
    case Kind::Text:
      return py::str(value.asText());
    case Kind::Object: {
      py::dict object;
      for (const calc::RecordValue::Member& m : value.members())
        object[py::str(std::string(m.key))] = pythonValue(m.value);
      return object;
    }
    case Kind::List: {
      py::list list;
      for (const calc::RecordValue& item : value.items()) list.append(pythonValue(item));
      return list;
    }
  }
  return py::none();
}

// Parts the record does not have are left out, not set to None. An error is not written here: the
// caller raises it as an exception beforehand.
py::dict recordDict(const calc::CaseRecord& record) {
  py::dict dict;
  if (record.id) dict["id"] = pythonValue(*record.id);
  dict["case"] = record.caseNumber;
  if (record.inputs) dict["inputs"] = pythonValue(*record.inputs);
  if (record.results) dict["results"] = pythonValue(*record.results);
  if (record.refusal) {
    py::dict refusal;
    refusal["code"] = record.refusal->code;
    refusal["message"] = record.refusal->message;
    // The figures stand beside the code and the message, not in a dict of their own.
    for (const calc::RecordValue::Member& m : record.refusal->figures.members())
      refusal[py::str(std::string(m.key))] = pythonValue(m.value);
    dict["refusal"] = refusal;
  }
  return dict;
}

FrameColumns::FrameColumns(const calc::Calculation& calculation, std::size_t cases)
    : csv_(calculation, {}), rows_(cases) {
  for (const calc::CsvRowList& list : calculation.csvRows) listNames_.emplace_back(list.key);
  // With 20 CSV columns and 2 lists, the lists are columns 20 and 21; add and frame both count on
  // this order.
  columns_.resize(csv_.names().size() + listNames_.size());
}

void FrameColumns::set(std::size_t column, std::size_t row, const calc::RecordValue& value) {
  using Kind = Column::Kind;
  Column& c = columns_[column];
  const auto kind = value.kind();
  // The row keeps its empty mark. A column that gets nothing but nulls stays Empty.
  if (kind == calc::RecordValue::Kind::Null) return;
  // The first value decides the kind, and all the rows are laid out as empty at once, so that rows
  // before and after it need no filling in.
  if (c.kind == Kind::Empty) {
    if (isNumber(kind)) {
      c.kind = Kind::Numbers;
      c.numbers.assign(rows_, kNone);
    } else if (kind == calc::RecordValue::Kind::Boolean) {
      c.kind = Kind::Booleans;
      c.booleans.assign(rows_, -1);
    } else {
      c.kind = Kind::Values;
      c.values.resize(rows_);
    }
  }
  if (c.kind == Kind::Numbers && isNumber(kind)) {
    c.numbers[row] = numberOf(value);
    return;
  }
  if (c.kind == Kind::Booleans && kind == calc::RecordValue::Kind::Boolean) {
    c.booleans[row] = value.asBoolean() ? 1 : 0;
    return;
  }
  if (c.kind != Kind::Values) {
    // A column of mixed kinds keeps each value as it is.
    c.values.resize(rows_);
    // Moves the earlier rows over when a value of another kind arrives. If row 0 holds 2.5 and row
    // 1 brings a text, row 0 becomes the decimal 2.5 and the text is stored below. Whole numbers
    // moved this way become decimals, since the column held them as doubles.
    for (std::size_t r = 0; r < rows_; ++r) {
      if (c.kind == Kind::Numbers && !std::isnan(c.numbers[r]))
        c.values[r] = calc::RecordValue::decimal(c.numbers[r]);
      if (c.kind == Kind::Booleans && c.booleans[r] >= 0)
        c.values[r] = calc::RecordValue::boolean(c.booleans[r] == 1);
    }
    c.kind = Kind::Values;
  }
  c.values[row] = value;
}

// The row must be below the number of cases given to the constructor. No Python object may be
// touched here or in set, as the caller has released the lock.
void FrameColumns::add(std::size_t row, const calc::CaseRecord& record) {
  if (record.id) set(calc::CsvColumns::kIdColumn, row, *record.id);
  set(calc::CsvColumns::kCaseColumn, row, calc::RecordValue::whole(record.caseNumber));
  auto into = [&](std::size_t column, const calc::RecordValue& value) { set(column, row, value); };
  if (record.inputs) csv_.visitInputs(*record.inputs, into);
  if (record.results) {
    csv_.visitResults(*record.results, into);
    // Each list is kept whole in one cell, where it becomes a Python list.
    for (std::size_t i = 0; i < listNames_.size(); ++i)
      if (const calc::RecordValue* list = record.results->find(listNames_[i]))
        set(csv_.names().size() + i, row, *list);
  }
  if (record.refusal) {
    set(csv_.refusalCodeColumn(), row, calc::RecordValue::text(record.refusal->code));
    set(csv_.refusalMessageColumn(), row, calc::RecordValue::text(record.refusal->message));
    csv_.visitRefusalFigures(record.refusal->figures, into);
  }
}

// Makes Python objects throughout, so the caller must hold the interpreter's lock.
py::object FrameColumns::frame(const std::optional<py::object>& index) const {
  using Kind = Column::Kind;
  py::object pandas = py::module_::import("pandas");
  py::dict data;
  py::list order;
  for (std::size_t i = 0; i < columns_.size(); ++i) {
    // Errors are raised as exceptions and never reach a row, so their columns would be empty. The
    // skipped columns still count in i, which the list names below depend on.
    if (i == csv_.rowColumn() || i == csv_.errorFieldColumn() || i == csv_.errorMessageColumn())
      continue;
    const Column& c = columns_[i];
    const std::string name =
        i < csv_.names().size() ? csv_.names()[i] : listNames_[i - csv_.names().size()];
    py::object values;
    if (c.kind == Kind::Numbers) {
      // Given no owner for the data, the array copies it, so the frame can outlive this object.
      values = py::array_t<double>(static_cast<py::ssize_t>(rows_), c.numbers.data());
    } else if (c.kind == Kind::Empty) {
      values = py::array_t<double>(static_cast<py::ssize_t>(rows_));
      std::fill_n(static_cast<double*>(py::cast<py::array_t<double>>(values).mutable_data()), rows_,
                  kNone);
    } else {
      // The list starts with unset slots, so each row must be given an item, None included.
      py::list list(rows_);
      // The same text again is the same Python string.
      std::string last;
      py::object lastText;
      for (std::size_t r = 0; r < rows_; ++r) {
        py::object item = py::none();
        if (c.kind == Kind::Booleans && c.booleans[r] >= 0) {
          item = py::bool_(c.booleans[r] == 1);
        } else if (c.kind == Kind::Values && c.values[r]) {
          const calc::RecordValue& value = *c.values[r];
          if (value.kind() == calc::RecordValue::Kind::Text) {
            // The null test matters for a first text that is empty, since it equals the initial
            // value of last.
            if (!lastText || value.asText() != last) {
              last = value.asText();
              lastText = py::str(last);
            }
            item = lastText;
          } else {
            item = pythonValue(value);
          }
        }
        list[r] = item;
      }
      values = std::move(list);
      if (c.kind == Kind::Booleans) {
        bool complete = true;
        for (signed char b : c.booleans) complete = complete && b >= 0;
        // With a row missing, the column stays a list of True, False and None, because a numpy
        // bool has no way to say missing.
        if (complete)
          values = py::module_::import("numpy").attr("array")(values, "dtype"_a = "bool");
      }
    }
    data[py::str(name)] = values;
    order.append(name);
  }
  // The columns are the frame's own new arrays: taken as they are, not copied into one block.
  py::object frame = pandas.attr("DataFrame")(data, "columns"_a = order, "copy"_a = false);
  // The lengths agree: the index comes from a Series whose length casesOf matched to the number of
  // cases.
  if (index) frame.attr("index") = *index;
  return frame;
}

}  // namespace hydro::python
