/*
 * Turns the keyword arguments of a Python call into cases that the calculations can run. casesOf
 * takes each value out of its Python object once, as one cell for a scalar or one per case for an
 * array-like, and checks that the lengths and the Series' indexes agree. rawCase then puts
 * together the JSON object of one case from those cells, without touching Python. A pandas flow
 * record goes another way: it is written out as the text of a record file and shared by all the
 * cases.
 */
#include "python/python_cases.hpp"

#include <pybind11/numpy.h>
#include <pybind11/stl.h>

#include <cmath>

#include "calc/case_runner.hpp"
#include "calc/input_fields.hpp"
#include "calc/shortest_number.hpp"

namespace hydro::python {
namespace {

using namespace pybind11::literals;

// A pandas record is passed on under the second and third key, as text and name; a path keeps the
// first.
constexpr const char* kFlowRecord = "flowRecord";
constexpr const char* kFlowRecordText = "flowRecordText";
constexpr const char* kFlowRecordName = "flowRecordName";

[[noreturn]] void refuse(const std::string& message) {
  throw py::value_error(message);
}

// Whether the value is of the module's type; the module (numpy, pandas) is imported only for a
// value whose own type comes from it, so that scalars need neither.
bool isInstance(const py::handle& value, const char* module, const char* type) {
  const std::string typeModule = py::type::of(value).attr("__module__").cast<std::string>();
  if (typeModule.rfind(module, 0) != 0) return false;
  return py::isinstance(value, py::module_::import(module).attr(type));
}

bool isPandas(const py::handle& value, const char* type) {
  return isInstance(value, "pandas", type);
}

// Told by the type's name, so that pandas is not imported just to compare with its NA and NaT.
bool isMissing(const py::handle& value) {
  if (value.is_none()) return true;
  std::string type = py::type::of(value).attr("__name__").cast<std::string>();
  return type == "NAType" || type == "NaTType";
}

// One Python value as a cell; in an array, a NaN is a value left out, as an empty CSV cell.
Cell cellOf(const py::handle& value, const std::string& key, bool inArray) {
  if (isMissing(value)) return std::monostate{};
  // Booleans must be tested before whole numbers, because Python's bool is a subclass of int and
  // True would otherwise become 1.
  if (py::isinstance<py::bool_>(value) || isInstance(value, "numpy", "bool_"))
    return value.cast<bool>();
  if (py::isinstance<py::int_>(value) || isInstance(value, "numpy", "integer"))
    return value.cast<long long>();
  if (py::isinstance<py::float_>(value) || isInstance(value, "numpy", "floating")) {
    double number = value.cast<double>();
    // A NaN given as a scalar stays a number, and is left to the calculation to judge.
    if (inArray && std::isnan(number)) return std::monostate{};
    return number;
  }
  if (py::isinstance<py::str>(value)) return value.cast<std::string>();
  if (py::isinstance(value, py::module_::import("os").attr("PathLike")))
    return py::module_::import("os").attr("fspath")(value).cast<std::string>();
  refuse(key + " cannot be a " + py::type::of(value).attr("__name__").cast<std::string>());
}

// Text has a length and can be iterated, but counts as one value, so it is ruled out first. A
// DataFrame passes the last test, and cellsOf then refuses it for its two dimensions.
bool isArrayLike(const py::handle& value) {
  if (py::isinstance<py::str>(value) || py::isinstance<py::bytes>(value)) return false;
  if (py::isinstance<py::list>(value) || py::isinstance<py::tuple>(value)) return true;
  if (isInstance(value, "numpy", "ndarray")) return py::cast<py::array>(value).ndim() > 0;
  // A pandas Series, Index or array of its own kinds (Int64 with its NA).
  return py::hasattr(value, "__array__") && py::hasattr(value, "__len__") &&
         py::hasattr(value, "to_numpy");
}

// The cells of an array-like: numbers straight from a numeric array, other values one by one.
std::vector<Cell> cellsOf(const py::handle& value, const std::string& key) {
  py::object items = py::reinterpret_borrow<py::object>(value);
  if (!isInstance(value, "numpy", "ndarray") && py::hasattr(value, "to_numpy"))
    items = items.attr("to_numpy")();
  std::vector<Cell> cells;
  if (isInstance(items, "numpy", "ndarray")) {
    py::array array = py::cast<py::array>(items);
    if (array.ndim() != 1) refuse(key + " must be of one dimension");
    char kind = array.dtype().kind();
    // Numeric arrays are read through one view of doubles, which spares a Python object per value.
    // Whole numbers go back to long long, so that a 3 reaches the case as 3 and not as 3.0.
    if (kind == 'f' || kind == 'i' || kind == 'u') {
      auto numbers = py::cast<py::array_t<double, py::array::forcecast>>(array);
      auto view = numbers.unchecked<1>();
      cells.reserve(static_cast<std::size_t>(view.shape(0)));
      for (py::ssize_t i = 0; i < view.shape(0); ++i) {
        double number = view(i);
        if (std::isnan(number))
          cells.emplace_back(std::monostate{});
        else if (kind == 'f')
          cells.emplace_back(number);
        else
          cells.emplace_back(static_cast<long long>(number));
      }
      return cells;
    }
    // Other kinds, such as booleans, text or objects, become plain Python values that cellOf can
    // sort one by one.
    items = array.attr("tolist")();
  }
  for (py::handle item : items) cells.push_back(cellOf(item, key, true));
  return cells;
}

// A flow record given as a pandas object, as the text of a record file.
std::string recordText(const py::handle& value) {
  py::object pandas = py::module_::import("pandas");
  std::string text;
  // A missing number leaves its field empty but keeps the row, so that a gap in the record is
  // still seen as a gap.
  auto appendNumber = [&](double number) {
    if (!std::isnan(number)) text += calc::shortestDecimalText(number);
  };
  if (isPandas(value, "Series")) {
    py::object index = value.attr("index");
    if (!py::isinstance(index, pandas.attr("DatetimeIndex")))
      refuse("flow_record: a Series of daily flows in l/s needs a DatetimeIndex");
    // The format keeps the day and drops any time of day.
    auto days =
        index.attr("strftime")("%Y-%m-%d").attr("tolist")().cast<std::vector<std::string>>();
    // The na_value turns the NA of pandas' own number types into NaN, which float64 can hold.
    auto flows = py::cast<py::array_t<double, py::array::forcecast>>(
        value.attr("to_numpy")("dtype"_a = "float64", "na_value"_a = NAN));
    auto view = flows.unchecked<1>();
    text = "date,flowLps\n";
    for (std::size_t i = 0; i < days.size(); ++i) {
      text += days[i] + ",";
      appendNumber(view(static_cast<py::ssize_t>(i)));
      text += '\n';
    }
    return text;
  }
  py::object columns = value.attr("columns");
  // Checked before the columns are read, so that the caller gets a refusal naming the missing
  // column and not a KeyError. Further columns are ignored.
  for (const char* column : {"exceedancePercent", "flowLps"})
    if (!columns.attr("__contains__")(column).cast<bool>())
      refuse(std::string("flow_record: a flow-duration table needs the column ") + column);
  text = "exceedancePercent,flowLps\n";
  auto column = [&](const char* name) {
    return py::cast<py::array_t<double, py::array::forcecast>>(
        value[name].attr("to_numpy")("dtype"_a = "float64", "na_value"_a = NAN));
  };
  auto exceedance = column("exceedancePercent"), flows = column("flowLps");
  // Both views have the same length, coming from one table. They point into the two arrays above,
  // which must stay alive through the loop.
  auto e = exceedance.unchecked<1>(), f = flows.unchecked<1>();
  for (py::ssize_t i = 0; i < e.shape(0); ++i) {
    appendNumber(e(i));
    text += ',';
    appendNumber(f(i));
    text += '\n';
  }
  return text;
}

// Null for a key that is no input. casesOf still puts such an argument into the case.
const calc::InputField* fieldOf(const calc::Calculation& calculation, const std::string& key) {
  for (const calc::InputField& field : calculation.inputs)
    if (field.key == key) return &field;
  return nullptr;
}

bool isGroup(const calc::Calculation& calculation, const std::string& key) {
  for (const calc::InputField& field : calculation.inputs)
    if (field.group == key) return true;
  return false;
}

}  // namespace

// "gross_head_m" is read letter by letter: each underscore is dropped and raises the next letter,
// giving "grossHeadM". Leading underscores raise nothing, so "_id" is "id", and a digit stays as
// it is: "q_95" is "q95".
std::string camelCase(const std::string& snake) {
  std::string camel;
  bool upper = false;
  for (char c : snake) {
    if (c == '_') {
      upper = !camel.empty();
      continue;
    }
    camel += upper && c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    upper = false;
  }
  return camel;
}

std::string snakeCase(std::string_view camel) {
  // The option's name, its words joined as Python joins them.
  std::string snake = calc::optionName(camel);
  for (char& c : snake)
    if (c == '-') c = '_';
  return snake;
}

Cases casesOf(const calc::Calculation& calculation, const py::dict& kwargs) {
  Cases cases;
  // The first array-like argument, whose length the later ones must match. It is named in the
  // refusal: "flowLps has 3 values, grossHeadM 4".
  std::optional<std::string> sized;
  auto add = [&](const std::string& key, const std::string& group, const py::handle& value) {
    Argument argument{key, group, {}, false};
    const calc::InputField* field = group.empty() ? fieldOf(calculation, key) : nullptr;
    const bool record = field && key == kFlowRecord;
    // Must come before the array-like test, which would take a Series of daily flows for one value
    // per case.
    if (record && (isPandas(value, "Series") || isPandas(value, "DataFrame"))) {
      // A record of the caller's own, for every case.
      py::object name = py::getattr(value, "name", py::none());
      cases.arguments.push_back({kFlowRecordText, {}, {recordText(value)}, false});
      std::string recordName = name.is_none() ? "flow_record" : py::str(name).cast<std::string>();
      cases.arguments.push_back({kFlowRecordName, {}, {recordName}, false});
      return;
    }
    if (isArrayLike(value)) {
      argument.cells = cellsOf(value, key);
      argument.perCase = true;
      if (isPandas(value, "Series")) {
        py::object index = value.attr("index");
        // The first Series gives the data frame its index, and later ones must have an equal one.
        // Lists and numpy arrays are matched by length alone.
        if (!cases.index)
          cases.index = index;
        else if (!cases.index->attr("equals")(index).cast<bool>())
          refuse(key + ": the Series have different indexes");
      }
      if (!cases.vectorised) {
        // A list of one value also makes the call vectorised, so it gives a data frame of one row
        // and not a dict. An empty list gives no cases at all.
        cases.count = argument.cells.size();
        sized = key;
      } else if (argument.cells.size() != cases.count) {
        refuse(key + " has " + std::to_string(argument.cells.size()) + " values, " + *sized + " " +
               std::to_string(cases.count));
      }
      cases.vectorised = true;
    } else {
      argument.cells.push_back(cellOf(value, key, false));
    }
    cases.arguments.push_back(std::move(argument));
  };
  for (auto [name, value] : kwargs) {
    std::string key = camelCase(name.cast<std::string>());
    // The members of a group are added singly under its name, so each can be a scalar or an
    // array-like. An empty dict adds nothing.
    if (isGroup(calculation, key) && py::isinstance<py::dict>(value)) {
      for (auto [member, memberValue] : value.cast<py::dict>())
        add(camelCase(member.cast<std::string>()), key, memberValue);
      continue;
    }
    add(key, {}, value);
  }
  return cases;
}

// Uses C++ values only and leaves the index alone, because the caller runs it with the
// interpreter's lock released. The number i must be below count.
calc::RawCase Cases::rawCase(std::size_t i) const {
  calc::RawCase raw;
  nlohmann::json object = nlohmann::json::object();
  for (const Argument& argument : arguments) {
    const Cell& cell = argument.perCase ? argument.cells[i] : argument.cells.front();
    nlohmann::json value;
    // A value not given leaves its key out of the object altogether, instead of writing a null.
    if (std::holds_alternative<std::monostate>(cell)) continue;
    // The cell holds one alternative, so one of these four lines applies. The types are kept apart
    // so that true is written as true and not as 1.
    if (auto* number = std::get_if<double>(&cell)) value = *number;
    if (auto* whole = std::get_if<long long>(&cell)) value = *whole;
    if (auto* yes = std::get_if<bool>(&cell)) value = *yes;
    if (auto* text = std::get_if<std::string>(&cell)) value = *text;
    // The group's object comes into being with its first member that has a value; a group with
    // none does not appear.
    if (argument.group.empty())
      object[argument.key] = std::move(value);
    else
      object[argument.group][argument.key] = std::move(value);
  }
  raw.object = std::move(object);
  return raw;
}

}  // namespace hydro::python
