// The keyword arguments of a module function as the calc command's cases: each argument a
// calc key in snake case, a scalar or an array-like of one length (scalars broadcast), nested
// inputs as dicts. The values are taken out of the Python objects at once, so that the cases
// are made and run without the interpreter's lock.
#pragma once

#include <pybind11/pybind11.h>

#include <cstddef>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "calc/calculation.hpp"
#include "calc/case_source.hpp"

namespace hydro::python {

namespace py = pybind11;

// One value of a case: not given, a number, a whole number, a yes/no or a text.
using Cell = std::variant<std::monostate, double, long long, bool, std::string>;

// One argument: its key (in its group, if any), and one cell, or a cell per case.
struct Argument {
  std::string key;
  std::string group;
  std::vector<Cell> cells;
  bool perCase = false;
};

struct Cases {
  std::vector<Argument> arguments;
  std::size_t count = 1;
  bool vectorised = false;
  // The index of the first pandas Series given, for the data frame.
  std::optional<py::object> index;

  // Case `i` as the calc command reads a JSON line.
  calc::RawCase rawCase(std::size_t i) const;
};

// "gross_head_m" is "grossHeadM"; a calc key itself is taken as it is.
std::string camelCase(const std::string& snake);
// "grossHeadM" is "gross_head_m", "width-study" is "width_study".
std::string snakeCase(std::string_view camel);

// The cases of the keyword arguments; throws ValueError for arguments of unequal lengths or of a
// kind no input takes.
Cases casesOf(const calc::Calculation& calculation, const py::dict& kwargs);

}  // namespace hydro::python
